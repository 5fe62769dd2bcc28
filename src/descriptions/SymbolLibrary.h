// The symbol library: the ordered list of symbols, its file "WORVSYMS.DAT" and where it lives.
#pragma once

#include "descriptions/Symbol.h"
#include "model/ConsistencyCheck.h"
#include "platform/FileError.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct DataDirectories;

// The library answers the consistency check's question whether a symbol code exists.
class CSymbolLibrary : public ISymbolLookup {
public:
    static constexpr std::uint32_t kMagic = 0x0000C0DE;
    static constexpr int kCurrentVersion = 6405;
    static constexpr const char* kFileName = "WORVSYMS.DAT";
    // Each symbol takes many times its stored size in memory; no library comes near this.
    static constexpr std::size_t kMaxSymbols = 0xFFFF;

    // Symbols are owned here and keep their addresses while the list is sorted or edited.
    const std::vector<std::unique_ptr<CSymbol>>& Symbols() const { return symbols_; }
    std::size_t size() const { return symbols_.size(); }
    bool empty() const { return symbols_.empty(); }

    // The first symbol with exactly this code, or none.
    CSymbol* Find(std::string_view code) const;
    bool Contains(const std::string& code) const override { return Find(code) != nullptr; }
    CSymbol& Add(std::unique_ptr<CSymbol> symbol);
    // Removes and destroys the symbol; a symbol not in the list is left alone.
    void Remove(const CSymbol* symbol);
    void Clear() { symbols_.clear(); }
    // Ascending by sort key; symbols with equal keys keep their order.
    void Sort();

    // The language identifier of the titles; 0 until the settings have decided.
    std::uint16_t GetLanguage() const { return language_; }
    void SetLanguage(std::uint16_t language) { language_ = language; }
    const std::string& Title(const CSymbol& s) const { return s.GetTitle(language_); }
    std::string DisplayString(const CSymbol& s) const { return s.GetDisplayString(language_); }

    // Replaces the list with the file's symbols, sorted. Throws FileError(Format) on a file
    // that is short or malformed or holds more than kMaxSymbols, and then leaves the library
    // empty.
    void Load(std::span<const std::uint8_t> bytes);
    // The file in the current version, the list in its current order.
    std::vector<std::uint8_t> Save() const;

private:
    std::vector<std::unique_ptr<CSymbol>> symbols_;
    std::uint16_t language_ = 0;
};

// What loading or saving the library file came to; a message is shown with a stop icon.
using SymbolFileResult = DataFileResult;

// The text shown when the library cannot be read at start-up.
std::string CannotReadSymbols(); // "Cannot read symbols from file"

// Loads the library from its data file. When the file is missing or unreadable the library
// is empty and the result carries "Cannot read symbols from file", the file and the reason.
SymbolFileResult LoadSymbolLibrary(CSymbolLibrary& library, const DataDirectories& dirs);
SymbolFileResult LoadSymbolLibraryFile(CSymbolLibrary& library, const std::string& path);

// Writes the whole library, atomically. A file that cannot be created gives message 18, a
// failure while writing the framework's write error, each with the file and the reason. The
// library in memory stays as it is either way.
SymbolFileResult SaveSymbolLibrary(const CSymbolLibrary& library, const DataDirectories& dirs);
SymbolFileResult SaveSymbolLibraryFile(const CSymbolLibrary& library, const std::string& path);
