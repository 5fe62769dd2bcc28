// orvane-cli symbols: the symbol library's contact sheet as PDF pages or PNG images.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {
// Options: --pdf OUT.pdf, --png DIR (one image per symbol), --library FILE (default: the
// library the program finds beside itself).
int SymbolsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
} // namespace cli
