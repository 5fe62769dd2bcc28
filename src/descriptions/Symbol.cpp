// Symbol titles, sort keys and the placement of a symbol's picture.
#include "descriptions/Symbol.h"

#include "platform/Strings.h"

#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/MulDiv.h"
#include "platform/Utf8.h"

#include <new>

const std::string& CSymbol::GetTitle(std::uint16_t language) const {
    const int primary = language & 0x3FF;
    const int sub = language >> 10;
    switch (primary) {
    case 6:  // Danish
    case 15: // Icelandic
    case 20: // Norwegian
        return danishTitle;
    case 7:
        return germanTitle;
    case 9:
        return sub == 3 ? australianTitle : englishTitle;
    case 12:
        return frenchTitle;
    case 16:
        return italianTitle;
    case 29:
        return swedishTitle;
    default:
        return englishTitle;
    }
}

std::string CSymbol::GetDisplayString(std::uint16_t language) const {
    return code + ' ' + GetTitle(language);
}

std::string CSymbol::GetSortKey() const {
    // Characters, not bytes: a code is at most a few characters of any code page.
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < code.size();) {
        const std::size_t start = i;
        utf8::Next(code, i);
        chars.push_back(code.substr(start, i - start));
    }
    const auto isDigit = [&](std::size_t k) {
        return chars[k].size() == 1 && chars[k][0] >= '0' && chars[k][0] <= '9';
    };
    // "1.1" and "8.1a" take a 0 so that 1.2 sorts before 1.10.
    if (chars.size() == 3 ||
        (chars.size() >= 4 && isDigit(0) && chars[1] == "." && isDigit(2) && !isDigit(3)))
        chars.insert(chars.begin() + 2, "0");
    chars.resize(6, " ");
    std::string key;
    for (const auto& c : chars)
        key += c;
    return key;
}

void CSymbol::SetScale(const SymbolScale& s) {
    scaleX = s.scaleX;
    scaleY = s.scaleY;
    offsetX = s.offsetX;
    offsetY = s.offsetY;
}

void CSymbol::SetPicture(SymbolPicture picture) {
    mappingMode = picture.mappingMode;
    xExtent = picture.xExtent;
    yExtent = picture.yExtent;
    metafile = std::move(picture.metafile);
    SetScale(picture.scale);
}

namespace {

// Pasted and read pictures are centred with a truncating half, the dialog's scales with a
// rounded one; both are kept as they are so that stored symbols look as they always did.
SymbolScale CentredTruncated(std::int32_t scaleX, std::int32_t scaleY) {
    return {scaleX, scaleY, (100 - scaleX) / 2, (100 - scaleY) / 2};
}

std::int32_t I16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

std::uint32_t U16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
}

std::uint32_t U32(const std::uint8_t* p) {
    return U16(p) | (U16(p + 2) << 16);
}

PictureFileResult Failed(std::string text) {
    PictureFileResult r;
    r.error = text;
    return r;
}

} // namespace

SymbolScale PastedScale(std::int32_t xExtent, std::int32_t yExtent) {
    std::int32_t sx, sy;
    if (yExtent < xExtent) {
        sx = 80;
        sy = MulDiv(80, yExtent, xExtent);
    } else {
        sy = 80;
        sx = MulDiv(80, xExtent, yExtent);
    }
    if (xExtent <= 700 && yExtent <= 700) {
        sx = MulDiv(xExtent, 1, 7);
        sy = MulDiv(yExtent, 1, 7);
    }
    return CentredTruncated(sx, sy);
}

SymbolPicture PastedPicture(std::int32_t mappingMode, std::int32_t xExtent, std::int32_t yExtent,
                            std::vector<std::uint8_t> metafile) {
    return {mappingMode, xExtent, yExtent, std::move(metafile), PastedScale(xExtent, yExtent)};
}

SymbolScale AppliedScale(std::int32_t scaleX, std::int32_t scaleY) {
    return {scaleX, scaleY, MulDiv(100 - scaleX, 1, 2), MulDiv(100 - scaleY, 1, 2)};
}

SymbolScale EnlargedScale(const SymbolScale& s) {
    return AppliedScale(MulDiv(s.scaleX, 11, 10), MulDiv(s.scaleY, 11, 10));
}

SymbolScale ShrunkScale(const SymbolScale& s) {
    return AppliedScale(MulDiv(s.scaleX, 9, 10), MulDiv(s.scaleY, 9, 10));
}

PictureFileResult ReadPlaceableMetafile(std::span<const std::uint8_t> file) {
    constexpr std::size_t kPlaceableSize = 22;
    constexpr std::size_t kHeaderSize = 18;
    constexpr std::uint32_t kKey = 0x9AC6CDD7;
    if (file.size() < kPlaceableSize || U32(file.data()) != kKey)
        return Failed(PictureFileError::NotPlaceable());
    const std::uint8_t* h = file.data();
    const std::int32_t width = I16(h + 10) - I16(h + 6);
    const std::int32_t height = I16(h + 12) - I16(h + 8);
    const std::int32_t unitsPerInch = static_cast<std::int32_t>(U16(h + 14));
    // Without units per inch the extents mean nothing.
    if (unitsPerInch == 0) return Failed(PictureFileError::NotPlaceable());

    std::int32_t sx = 80, sy = 80;
    if (width > 799 || height > 799) {
        if (height < width)
            sy = height * 80 / width;
        else
            sx = width * 80 / height;
    } else {
        sx = MulDiv(width, 1, 7);
        sy = MulDiv(height, 1, 7);
    }

    const auto rest = file.subspan(kPlaceableSize);
    if (rest.size() < kHeaderSize) return Failed(PictureFileError::NotPlaceable());
    // The metafile's own header says how long it is; what lies beyond is not part of it, and
    // a metafile that claims more than the file holds cannot be read.
    const std::uint64_t total = std::uint64_t{U32(rest.data() + 6)} * 2;
    if (total < kHeaderSize || total > rest.size()) return Failed(PictureFileError::Unreadable());

    PictureFileResult r;
    try {
        r.picture.metafile.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(total));
    } catch (const std::bad_alloc&) {
        return Failed(PictureFileError::NoMemory());
    }
    r.ok = true;
    r.picture.mappingMode = 8; // anisotropic
    r.picture.xExtent = width * 2540 / unitsPerInch;
    r.picture.yExtent = height * 2540 / unitsPerInch;
    r.picture.scale = CentredTruncated(sx, sy);
    return r;
}

PictureFileResult ReadPlaceableMetafileFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const FileError& e) {
        // The texts of old said only what went wrong; the file and the system's reason follow.
        const std::string headline = e.kind() == FileErrorKind::OutOfMemory ? PictureFileError::NoMemory()
                                     : e.kind() == FileErrorKind::Read      ? PictureFileError::Unreadable()
                                                                            : PictureFileError::NotFound();
        return Failed(headline + "\n" + e.Detail());
    }
    PictureFileResult r = ReadPlaceableMetafile(bytes);
    if (!r.ok) r.error += "\n" + path;
    return r;
}

namespace PictureFileError {
std::string NotPlaceable() {
    return Strings::text(Text::NotPlaceableMetafile);
}
std::string NoMemory() {
    return Strings::text(Text::NoMemoryForMetafile);
}
std::string Unreadable() {
    return Strings::text(Text::CannotReadMetafile);
}
std::string NotFound() {
    return Strings::text(Text::FileNotFound);
}
} // namespace PictureFileError
