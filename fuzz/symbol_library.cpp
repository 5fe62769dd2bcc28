// Fuzz target: any bytes offered as a symbol library load or fail cleanly, and whatever loads
// saves and loads again to the same bytes.
#include "descriptions/SymbolLibrary.h"
#include "platform/FileError.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CSymbolLibrary library;
    try {
        library.Load(std::vector<std::uint8_t>(data, data + size));
    } catch (const FileError&) {
        if (!library.empty()) std::abort(); // a failed load must leave no symbols behind
        return 0;
    }
    const auto saved = library.Save();
    CSymbolLibrary again;
    again.Load(saved);
    if (again.Save() != saved) std::abort();
    return 0;
}
