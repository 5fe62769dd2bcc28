// The bitmap records: where each keeps its destination, its source box, its raster operation
// and its bitmap. A bitmap that does not decode is skipped like an unknown record.
#include "graphics/MetafilePlayerBlt.h"

#include "graphics/Dib.h"

#include <cmath>
#include <optional>
#include <span>

namespace metafile_play {

namespace {

constexpr std::uint32_t kSrcCopy = 0x00CC0020;

DibColors Colors(std::uint32_t usage) {
    return usage == 1 ? DibColors::PaletteIndices : usage == 2 ? DibColors::NoTable : DibColors::Rgb;
}

const DibImage* Ptr(const std::optional<DibImage>& image) {
    return image ? &*image : nullptr;
}

// StretchDIBits and SetDIBitsToDevice measure the source from the bottom-left corner of a
// bitmap stored bottom-up; the player's source boxes run from the top.
PixelBox FromBottom(const std::optional<DibImage>& image, PixelBox src) {
    if (image && !image->topDown) src.y = image->height - src.y - src.cy;
    return src;
}

// SetDIBitsToDevice: the record holds the scan lines from start on, and they go onto the
// destination one pixel to a logical unit.
void SetDibits(MetafileDc& dc, DPoint d, PixelBox src, std::uint32_t start, std::uint32_t scans,
               std::span<const std::uint8_t> info, std::span<const std::uint8_t> bits, std::uint32_t usage) {
    if (scans == 0) return;
    const auto image = DecodeDib(info, bits, {Colors(usage), scans});
    src.y -= start;
    dc.Blt(d, {d.x + double(src.cx), d.y + double(src.cy)}, kSrcCopy, Ptr(image), FromBottom(image, src));
}

// --- Plain records, which store their arguments last to first ------------------------------------

std::span<const std::uint8_t> Rest(const RecordReader& r, std::size_t at) {
    return r.Bytes(at, r.Size() >= at ? r.Size() - at : 0);
}

// DIBBITBLT and DIBSTRETCHBLT copy from a device context holding the bitmap, so their source
// runs from the top. Without a bitmap they have a reserved word after the source position,
// and exactly the size their function number gives.
void PlainBlt(MetafileDc& dc, std::uint16_t fn, const RecordReader& r) {
    const std::uint32_t rop = r.U32(0);
    const bool bare = r.Size() == 2u * (fn >> 8);
    const bool stretch = fn == wmf::DibStretchBlt;
    std::size_t at = 4;
    PixelBox src;
    if (stretch) {
        src.cy = r.I16(at);
        src.cx = r.I16(at + 2);
        at += 4;
    }
    src.y = r.I16(at);
    src.x = r.I16(at + 2);
    at += bare ? 6 : 4;
    const std::int16_t h = r.I16(at), w = r.I16(at + 2);
    const DPoint d{double(r.I16(at + 6)), double(r.I16(at + 4))};
    if (!stretch) {
        src.cx = w;
        src.cy = h;
    }
    std::optional<DibImage> image;
    if (!bare && RopUsesSource(rop)) image = DecodePackedDib(Rest(r, at + 8));
    dc.Blt(d, {d.x + w, d.y + h}, rop, Ptr(image), src);
}

} // namespace

void PlayWmfBlt(MetafileDc& dc, std::uint16_t fn, const RecordReader& r) {
    switch (fn) {
    case wmf::PatBlt: { // operation, height, width, y, x
        const DPoint d{double(r.I16(10)), double(r.I16(8))};
        dc.Blt(d, {d.x + r.I16(6), d.y + r.I16(4)}, r.U32(0), nullptr, {});
        return;
    }
    case wmf::DibBitBlt:
    case wmf::DibStretchBlt:
        return PlainBlt(dc, fn, r);
    case wmf::StretchDib: { // operation, usage, source h, w, y, x, destination h, w, y, x, bitmap
        const std::uint32_t rop = r.U32(0);
        const PixelBox src{r.I16(12), r.I16(10), r.I16(8), r.I16(6)};
        const DPoint d{double(r.I16(20)), double(r.I16(18))};
        std::optional<DibImage> image;
        if (RopUsesSource(rop)) image = DecodePackedDib(Rest(r, 22), {Colors(r.U16(4))});
        dc.Blt(d, {d.x + r.I16(16), d.y + r.I16(14)}, rop, Ptr(image), FromBottom(image, src));
        return;
    }
    case wmf::SetDibToDev: { // usage, scans, first scan, source y, x, h, w, destination y, x, bitmap
        const std::uint16_t usage = r.U16(0);
        const auto packed = Rest(r, 18);
        const auto infoSize = DibInfoSize(packed, Colors(usage));
        if (!infoSize) return;
        const PixelBox src{r.I16(8), r.I16(6), r.I16(12), r.I16(10)};
        SetDibits(dc, {double(r.I16(16)), double(r.I16(14))}, src, r.U16(4), r.U16(2),
                  packed.first(*infoSize), packed.subspan(*infoSize), usage);
        return;
    }
    default:
        return;
    }
}

// --- Enhanced records ---------------------------------------------------------------------------

namespace {

// The header and bits an enhanced record locates by offsets from its start, 8 bytes before
// its parameters; at is where the four offset and size fields begin.
std::span<const std::uint8_t> Located(const RecordReader& r, std::size_t at) {
    const std::uint32_t offset = r.U32(at), size = r.U32(at + 4);
    return offset < 8 ? std::span<const std::uint8_t>{} : r.Bytes(offset - 8, size);
}

std::optional<DibImage> EnhancedImage(const RecordReader& r, std::size_t at, std::uint32_t usage) {
    const auto info = Located(r, at);
    if (info.empty()) return std::nullopt;
    return DecodeDib(info, Located(r, at + 8), {Colors(usage)});
}

// BITBLT and STRETCHBLT copy from a device context whose world transform they keep; one that
// only scales and moves takes the source box into the bitmap's pixels.
void EnhancedBlt(MetafileDc& dc, std::uint32_t type, const RecordReader& r) {
    const DPoint d = P32(r, 16);
    const std::uint32_t rop = r.U32(32);
    PixelBox src{r.I32(36), r.I32(40), r.I32(24), r.I32(28)};
    if (type == emf::StretchBlt) {
        src.cx = r.I32(92);
        src.cy = r.I32(96);
    }
    const float m11 = r.F32(44), m12 = r.F32(48), m21 = r.F32(52), m22 = r.F32(56);
    const float dx = r.F32(60), dy = r.F32(64);
    const bool finite = std::isfinite(m11) && std::isfinite(m22) && std::isfinite(dx) && std::isfinite(dy);
    if (finite && m12 == 0 && m21 == 0 && m11 != 0 && m22 != 0)
        src = {Round(m11 * double(src.x) + dx), Round(m22 * double(src.y) + dy), Round(m11 * double(src.cx)),
               Round(m22 * double(src.cy))};
    std::optional<DibImage> image;
    if (RopUsesSource(rop)) image = EnhancedImage(r, 76, r.U32(72));
    dc.Blt(d, {d.x + r.I32(24), d.y + r.I32(28)}, rop, Ptr(image), src);
}

} // namespace

void PlayEmfBlt(MetafileDc& dc, std::uint32_t type, const RecordReader& r) {
    switch (type) {
    case emf::BitBlt:
    case emf::StretchBlt:
        return EnhancedBlt(dc, type, r);
    case emf::SetDibitsToDevice: { // bounds, destination, source x, y, w, h, bitmap, usage, scans
        const auto info = Located(r, 40);
        if (info.empty()) return;
        const PixelBox src{r.I32(24), r.I32(28), r.I32(32), r.I32(36)};
        SetDibits(dc, P32(r, 16), src, r.U32(60), r.U32(64), info, Located(r, 48), r.U32(56));
        return;
    }
    case emf::StretchDibits: { // bounds, destination, source box, bitmap, usage, operation, size
        const std::uint32_t rop = r.U32(60);
        const PixelBox src{r.I32(24), r.I32(28), r.I32(32), r.I32(36)};
        std::optional<DibImage> image;
        if (RopUsesSource(rop)) image = EnhancedImage(r, 40, r.U32(56));
        const DPoint d = P32(r, 16);
        dc.Blt(d, {d.x + r.I32(64), d.y + r.I32(68)}, rop, Ptr(image), FromBottom(image, src));
        return;
    }
    default:
        return;
    }
}

} // namespace metafile_play
