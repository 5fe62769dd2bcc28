// Loading the symbol library and the predefined punches for a command.
#include "cli/DataFiles.h"

#include "cards/Punches.h"
#include "descriptions/SymbolLibrary.h"
#include "platform/DataDirectory.h"

namespace cli {

bool LoadLibrary(CSymbolLibrary& library, const std::string& file, std::ostream& err) {
    const SymbolFileResult loaded = file.empty()
                                        ? LoadSymbolLibrary(library, DataDirectories::OfThisProgram())
                                        : LoadSymbolLibraryFile(library, file);
    if (!loaded.ok) err << loaded.message << "\n";
    return loaded.ok;
}

bool LoadPunchSet(PredefinedPunches& punches, const std::string& file, std::ostream& err) {
    const DataFileResult loaded = file.empty() ? LoadPunches(punches, DataDirectories::OfThisProgram())
                                               : LoadPunchesFile(punches, file);
    // No punch file beside the program only means that none were kept yet.
    if (loaded.ok || (file.empty() && loaded.missing)) return true;
    err << loaded.message << "\n";
    return false;
}

} // namespace cli
