// orvane-cli descriptions and allcontrols: control description sheets and the all controls
// sheet as PDF, laid out as the print windows lay them out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {
// EVENT.wcd --pdf OUT.pdf [--item NAME]... [--box MM] [--no-check] [--settings FILE] [--library FILE]
int DescriptionsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// EVENT.wcd --pdf OUT.pdf [--settings FILE] [--library FILE]
int AllControlsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
} // namespace cli
