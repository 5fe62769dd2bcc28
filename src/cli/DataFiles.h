// The data files a command reads besides its event: the symbol library and the predefined
// punches, from the program's place or from a file named on the command line.
#pragma once

#include <ostream>
#include <string>

class CSymbolLibrary;
class PredefinedPunches;

namespace cli {
// The library of file, or the program's own when file is empty. False, with the file and the
// reason on err, when it cannot be read.
bool LoadLibrary(CSymbolLibrary& library, const std::string& file, std::ostream& err);
// The punches of file, which must be there, or the program's own when file is empty, where a
// missing file is an empty set. False, with the file and the reason on err, otherwise.
bool LoadPunchSet(PredefinedPunches& punches, const std::string& file, std::ostream& err);
} // namespace cli
