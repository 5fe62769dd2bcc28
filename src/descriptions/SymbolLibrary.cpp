// The symbol library file: an optional header, then the symbols as tagged objects.
// Writes the current version; reads every older one and the headerless form.
#include "descriptions/SymbolLibrary.h"

#include "platform/Archive.h"
#include "platform/DataDirectory.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/Strings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kHeaderlessVersion = 600;
constexpr int kSwedishVersion = 611;
constexpr int kAustralianVersion = 6105;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kSymbolClassTag = 0x8001; // the first (and only) class of the file
constexpr char kClassName[] = "CSymbol";
constexpr std::size_t kClassNameLength = sizeof kClassName - 1;
constexpr std::size_t kMetafileHeaderSize = 18;
// A tag, six empty strings and the eight words: the least a symbol can take.
constexpr std::size_t kMinSymbolSize = 2 + 6 + 16;
constexpr int kCannotOpenForWrite = 18;

[[noreturn]] void BadFormat() {
    throw FileError::Of(FileErrorKind::Format);
}

void ReadObjectTag(ArchiveReader& ar, bool& classKnown) {
    const std::uint16_t tag = ar.U16();
    if (tag == kSymbolClassTag && classKnown) return;
    if (tag != kNewClassTag || classKnown) BadFormat();
    if (ar.U16() != 0) BadFormat(); // schema
    if (ar.U16() != kClassNameLength) BadFormat();
    char name[kClassNameLength];
    ar.Bytes(reinterpret_cast<std::uint8_t*>(name), kClassNameLength);
    if (std::memcmp(name, kClassName, kClassNameLength) != 0) BadFormat();
    classKnown = true;
}

void WriteObjectTag(ArchiveWriter& ar, bool& classWritten) {
    if (classWritten) {
        ar.U16(kSymbolClassTag);
        return;
    }
    ar.U16(kNewClassTag);
    ar.U16(0);
    ar.U16(static_cast<std::uint16_t>(kClassNameLength));
    ar.Bytes(reinterpret_cast<const std::uint8_t*>(kClassName), kClassNameLength);
    classWritten = true;
}

std::uint32_t MetafileWords(const std::uint8_t* header) {
    return std::uint32_t{header[6]} | (std::uint32_t{header[7]} << 8) | (std::uint32_t{header[8]} << 16) |
           (std::uint32_t{header[9]} << 24);
}

// The metafile header tells its total size in 16-bit words; the records follow it.
std::vector<std::uint8_t> ReadMetafile(ArchiveReader& ar) {
    std::uint8_t header[kMetafileHeaderSize];
    ar.Bytes(header, kMetafileHeaderSize);
    const std::uint64_t total = std::uint64_t{MetafileWords(header)} * 2;
    if (total == 0) return {}; // a picture flag without a picture
    if (total < kMetafileHeaderSize) BadFormat();
    const std::size_t records = ar.CheckCount(total - kMetafileHeaderSize, 1);
    std::vector<std::uint8_t> metafile(header, header + kMetafileHeaderSize);
    metafile.resize(kMetafileHeaderSize + records);
    ar.Bytes(metafile.data() + kMetafileHeaderSize, records);
    return metafile;
}

// A metafile whose header disagrees with its length (one pasted from elsewhere) is stored
// with the length it has, so that the file stays readable.
void WriteMetafile(ArchiveWriter& ar, const std::vector<std::uint8_t>& metafile) {
    const std::size_t words = (metafile.size() + 1) / 2;
    if (words == MetafileWords(metafile.data())) {
        ar.Bytes(metafile.data(), metafile.size());
        if (metafile.size() % 2) ar.U8(0);
        return;
    }
    ar.Bytes(metafile.data(), 6);
    ar.U32(static_cast<std::uint32_t>(words));
    ar.Bytes(metafile.data() + 10, metafile.size() - 10);
    if (metafile.size() % 2) ar.U8(0);
}

std::unique_ptr<CSymbol> ReadSymbol(ArchiveReader& ar, int version) {
    auto s = std::make_unique<CSymbol>();
    s->code = ar.String();
    s->danishTitle = ar.String();
    s->englishTitle = ar.String();
    s->germanTitle = ar.String();
    s->frenchTitle = ar.String();
    s->italianTitle = ar.String();
    if (version >= kSwedishVersion) s->swedishTitle = ar.String();
    s->australianTitle = version >= kAustralianVersion ? ar.String() : s->englishTitle;
    // Read signed: offsets go below zero once a scale passes 100, and no stored scale,
    // extent or mapping mode comes near 32768.
    const auto word = [&] { return std::int32_t{static_cast<std::int16_t>(ar.U16())}; };
    s->scaleX = word();
    s->scaleY = word();
    s->offsetX = word();
    s->offsetY = word();
    s->mappingMode = word();
    s->xExtent = word();
    s->yExtent = word();
    if (ar.U16() != 0) s->metafile = ReadMetafile(ar);
    return s;
}

void WriteSymbol(ArchiveWriter& ar, const CSymbol& s) {
    for (const std::string* text : {&s.code, &s.danishTitle, &s.englishTitle, &s.germanTitle, &s.frenchTitle,
                                    &s.italianTitle, &s.swedishTitle, &s.australianTitle})
        ar.String(*text);
    for (std::int32_t v : {s.scaleX, s.scaleY, s.offsetX, s.offsetY, s.mappingMode, s.xExtent, s.yExtent})
        ar.U16(static_cast<std::uint16_t>(v));
    // Bytes too short to hold a metafile header are no picture.
    const bool picture = s.metafile.size() >= kMetafileHeaderSize;
    ar.U16(picture ? 1 : 0);
    if (picture) WriteMetafile(ar, s.metafile);
}

} // namespace

CSymbol* CSymbolLibrary::Find(std::string_view code) const {
    for (const auto& s : symbols_)
        if (s->code == code) return s.get();
    return nullptr;
}

CSymbol& CSymbolLibrary::Add(std::unique_ptr<CSymbol> symbol) {
    symbols_.push_back(std::move(symbol));
    return *symbols_.back();
}

void CSymbolLibrary::Remove(const CSymbol* symbol) {
    std::erase_if(symbols_, [&](const auto& s) { return s.get() == symbol; });
}

void CSymbolLibrary::Sort() {
    // Keys are made once; comparing them byte for byte is what the file's users expect.
    std::vector<std::pair<std::string, std::unique_ptr<CSymbol>>> keyed;
    keyed.reserve(symbols_.size());
    for (auto& s : symbols_) {
        std::string key = s->GetSortKey();
        keyed.emplace_back(std::move(key), std::move(s));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        symbols_[i] = std::move(keyed[i].second);
}

void CSymbolLibrary::Load(std::span<const std::uint8_t> bytes) {
    symbols_.clear();
    ArchiveReader ar(bytes);
    int version = kHeaderlessVersion;
    if (ar.Remaining() >= 4 && ar.U32() == kMagic)
        version = static_cast<int>(std::min<std::uint32_t>(ar.U32(), 0x7FFFFFFF));
    else
        ar.Seek(0);

    std::vector<std::unique_ptr<CSymbol>> read;
    const std::size_t n = ar.WithinLimit(ar.Count(kMinSymbolSize), kMaxSymbols);
    read.reserve(n);
    bool classKnown = false;
    for (std::size_t i = 0; i < n; ++i) {
        ReadObjectTag(ar, classKnown);
        read.push_back(ReadSymbol(ar, version));
    }
    symbols_ = std::move(read);
    Sort();
}

std::vector<std::uint8_t> CSymbolLibrary::Save() const {
    ArchiveWriter ar;
    ar.U32(kMagic);
    ar.U32(kCurrentVersion);
    ar.Count(symbols_.size());
    bool classWritten = false;
    for (const auto& s : symbols_) {
        WriteObjectTag(ar, classWritten);
        WriteSymbol(ar, *s);
    }
    return ar.Take();
}

SymbolFileResult LoadSymbolLibraryFile(CSymbolLibrary& library, const std::string& path) {
    const auto error = ReadDataFile(path, [&](const auto& bytes) { library.Load(bytes); });
    if (!error) return {true, false, {}};
    library.Clear();
    return {false, error->systemError() == ENOENT, CannotReadSymbols() + "\n" + error->Detail()};
}

SymbolFileResult LoadSymbolLibrary(CSymbolLibrary& library, const DataDirectories& dirs) {
    return LoadSymbolLibraryFile(library, DataFileToRead(dirs, CSymbolLibrary::kFileName));
}

SymbolFileResult SaveSymbolLibraryFile(const CSymbolLibrary& library, const std::string& path) {
    // The file is written beside itself and renamed into place: its folder must take a new file.
    const auto parent = std::filesystem::path(path).parent_path();
    const std::string dir = parent.empty() ? std::string(".") : parent.string();
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        return {false, false, Strings::text(kCannotOpenForWrite) + "\n" + path + ": " + SystemReason(errno)};
    const auto error = WriteDataFile(path, [&] { return library.Save(); });
    return error ? SymbolFileResult{false, false, error->what()} : SymbolFileResult{true, false, {}};
}

SymbolFileResult SaveSymbolLibrary(const CSymbolLibrary& library, const DataDirectories& dirs) {
    return SaveSymbolLibraryFile(library, DataFileToWrite(dirs, CSymbolLibrary::kFileName));
}

std::string CannotReadSymbols() {
    return Strings::text(Text::CannotReadSymbols);
}
