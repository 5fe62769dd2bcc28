// Reading and converting the metafiles a symbol picture is pasted from.
#include "descriptions/ClipboardPicture.h"

#include "graphics/Metafile.h"
#include "graphics/MetafilePlayer.h"
#include "graphics/MetafileRecorder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

constexpr std::int32_t kAnisotropic = 8;

std::optional<SymbolPicture> FromPlaceable(std::span<const std::uint8_t> bytes) {
    PictureFileResult read = ReadPlaceableMetafile(bytes);
    // A box without width or height, or turned over, gives no size to scale by.
    if (!read.ok || read.picture.xExtent <= 0 || read.picture.yExtent <= 0) return std::nullopt;
    // A pasted picture starts at the clipboard rules' scale, not the file rules'.
    const SymbolPicture& p = read.picture;
    return PastedPicture(p.mappingMode, p.xExtent, p.yExtent, std::move(read.picture.metafile));
}

std::optional<SymbolPicture> FromPlain(const Metafile& mf) {
    // The same window extent the player takes as the picture.
    for (const MetafileRecord& rec : mf.Records()) {
        if (rec.type != wmf::SetWindowExt) continue;
        const RecordReader r = mf.Params(rec);
        const std::int32_t x = std::abs(std::int32_t{r.I16(2)});
        const std::int32_t y = std::abs(std::int32_t{r.I16(0)});
        if (x == 0 || y == 0) continue;
        // The header says where the metafile ends; bytes beyond it are not kept.
        const std::size_t total = 2 * std::size_t{RecordReader(mf.Bytes()).U32(6)};
        const auto& all = mf.Bytes();
        return PastedPicture(kAnisotropic, x, y,
                             {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(total)});
    }
    return std::nullopt;
}

std::optional<SymbolPicture> FromEnhanced(const Metafile& mf) {
    const Rect& frame = mf.Enhanced()->frame;
    const std::int64_t width = std::int64_t{frame.right} - frame.left;
    const std::int64_t height = std::int64_t{frame.bottom} - frame.top;
    constexpr std::int64_t kMaxExtent = std::numeric_limits<std::int32_t>::max();
    if (width <= 0 || height <= 0 || width > kMaxExtent || height > kMaxExtent) return std::nullopt;

    // The plain form has 16-bit co-ordinates: the longer side gets at least enough units to
    // keep a small drawing's detail and no more than the format holds; the window the
    // recorder writes then maps them back onto the extents.
    constexpr std::int64_t kMinSide = 1000, kMaxSide = 32000;
    const std::int64_t longer = std::max(width, height);
    const std::int64_t side = std::clamp(longer, kMinSide, kMaxSide);
    const Size picture{static_cast<std::int32_t>(std::max<std::int64_t>(1, width * side / longer)),
                       static_cast<std::int32_t>(std::max<std::int64_t>(1, height * side / longer))};
    MetafileRecorder recorder(picture);
    PlayMetafile(mf, recorder, Rect{0, picture.cy, picture.cx, 0});
    return PastedPicture(kAnisotropic, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                         recorder.Bytes());
}

} // namespace

std::optional<SymbolPicture> PastedMetafile(std::span<const std::uint8_t> bytes) {
    try {
        const auto mf = Metafile::Parse(bytes);
        if (!mf) return std::nullopt;
        switch (mf->Format()) {
        case MetafileFormat::PlaceableWmf:
            return FromPlaceable(bytes);
        case MetafileFormat::Wmf:
            return FromPlain(*mf);
        case MetafileFormat::Emf:
            return FromEnhanced(*mf);
        }
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}
