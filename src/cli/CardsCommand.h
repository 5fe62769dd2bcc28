// orvane-cli cards: master control cards as PDF, laid out as the print window lays them out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {
// EVENT.wcd --pdf OUT.pdf [--item COURSE[:VARIATION]]... [--settings FILE] [--punches FILE]
int CardsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
} // namespace cli
