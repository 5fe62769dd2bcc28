// A pictorial symbol of the control descriptions, and the rules that size and place its picture.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Where the picture sits in a description box, in percent of the box: its size (scale) and
// its top left corner from the box's top left corner (offset, may be negative).
struct SymbolScale {
    std::int32_t scaleX = 100;
    std::int32_t scaleY = 100;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;

    friend bool operator==(const SymbolScale&, const SymbolScale&) = default;
};

// A picture with its metafile-picture mapping mode and extents, and the scale it starts with.
struct SymbolPicture {
    std::int32_t mappingMode = 0;
    std::int32_t xExtent = 0;
    std::int32_t yExtent = 0;
    std::vector<std::uint8_t> metafile;
    SymbolScale scale;
};

class CSymbol {
public:
    std::string code; // compared byte for byte; not necessarily unique
    std::string danishTitle;
    std::string englishTitle;
    std::string germanTitle;
    std::string frenchTitle;
    std::string italianTitle;
    std::string swedishTitle;
    std::string australianTitle;
    std::int32_t mappingMode = 0;
    std::int32_t xExtent = 0; // in the picture's own units (0.01 mm when read from a file)
    std::int32_t yExtent = 0;
    // The Windows metafile: its 18-byte header and records, byte for byte. Empty: no picture.
    std::vector<std::uint8_t> metafile;
    std::int32_t scaleX = 100;
    std::int32_t scaleY = 100;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;

    bool HasPicture() const { return !metafile.empty(); }

    // The title for a 16-bit Windows language identifier (primary language in the low 10 bits).
    const std::string& GetTitle(std::uint16_t language) const;
    // Code, a blank and the title: how a symbol is named in every list.
    std::string GetDisplayString(std::uint16_t language) const;
    // Six characters that sort 1.2 before 1.10.
    std::string GetSortKey() const;

    SymbolScale GetScale() const { return {scaleX, scaleY, offsetX, offsetY}; }
    void SetScale(const SymbolScale& s);
    // Takes the picture, its extents and its starting scale.
    void SetPicture(SymbolPicture picture);

    friend bool operator==(const CSymbol&, const CSymbol&) = default;
};

// Language identifiers offered for the symbol titles.
namespace SymbolLanguage {
inline constexpr std::uint16_t Default = 0;
inline constexpr std::uint16_t Danish = 0x0406;
inline constexpr std::uint16_t German = 0x0407;
inline constexpr std::uint16_t English = 0x0409;
inline constexpr std::uint16_t EnglishAustralia = 0x0C09;
inline constexpr std::uint16_t French = 0x040C;
inline constexpr std::uint16_t Italian = 0x0410;
inline constexpr std::uint16_t Swedish = 0x041D;
} // namespace SymbolLanguage

// The scale a pasted picture starts with: 80 % along its longer side, or one percent per
// 7 units when it is small, centred in the box.
SymbolScale PastedScale(std::int32_t xExtent, std::int32_t yExtent);

// A clipboard picture with its starting scale.
SymbolPicture PastedPicture(std::int32_t mappingMode, std::int32_t xExtent, std::int32_t yExtent,
                            std::vector<std::uint8_t> metafile);

// The scales typed in the symbol dialog, centred ("Apply scale").
SymbolScale AppliedScale(std::int32_t scaleX, std::int32_t scaleY);
// Both scales by 11/10 or 9/10, centred.
SymbolScale EnlargedScale(const SymbolScale& s);
SymbolScale ShrunkScale(const SymbolScale& s);

// The outcome of reading a picture file: the picture, or the text to show and no picture.
struct PictureFileResult {
    bool ok = false;
    SymbolPicture picture;
    std::string error;
};

// The texts a picture file can fail with.
namespace PictureFileError {
std::string NotPlaceable(); // "File is not an ALDUS Placeable Metafile"
std::string NoMemory();     // "Cannot allocate memory for metafile"
std::string Unreadable();   // "Cannot read metafile"
std::string NotFound();     // "File not found"
} // namespace PictureFileError

// A placeable metafile's bytes: its 22-byte placeable header gives the extents (0.01 mm) and
// the starting scale; the metafile behind it becomes the picture.
PictureFileResult ReadPlaceableMetafile(std::span<const std::uint8_t> file);
// The same from a file; one that cannot be opened gives "File not found". Every text is
// followed by a line with the file's name and, where the system gave one, the reason.
PictureFileResult ReadPlaceableMetafileFile(const std::string& path);
