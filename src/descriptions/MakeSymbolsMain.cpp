// Build tool: turns the symbol source into the library file installed beside the program.
#include "descriptions/ShippedSymbols.h"
#include "descriptions/SymbolLibrary.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: orvane-make-symbols SYMBOLS.txt OUT.DAT\n";
        return 2;
    }
    try {
        const auto bytes = ReadWholeFile(argv[1]);
        const auto sources = ParseSymbolSource(std::string(bytes.begin(), bytes.end()));
        CSymbolLibrary library;
        BuildShippedLibrary(sources, library);
        WriteFileAtomically(argv[2], library.Save());
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
