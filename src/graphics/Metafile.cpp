// Reading the three metafile forms. Every size and count a record states is compared with
// the bytes the record really has before anything is kept.
#include "graphics/Metafile.h"

#include <bit>
#include <cstring>

std::uint16_t RecordReader::U16(std::size_t at) const {
    if (!Has(at, 2)) return 0;
    return static_cast<std::uint16_t>(p_[at] | (p_[at + 1] << 8));
}

std::uint32_t RecordReader::U32(std::size_t at) const {
    if (!Has(at, 4)) return 0;
    return static_cast<std::uint32_t>(p_[at]) | (static_cast<std::uint32_t>(p_[at + 1]) << 8) |
           (static_cast<std::uint32_t>(p_[at + 2]) << 16) | (static_cast<std::uint32_t>(p_[at + 3]) << 24);
}

float RecordReader::F32(std::size_t at) const {
    return std::bit_cast<float>(U32(at));
}

std::span<const std::uint8_t> RecordReader::Bytes(std::size_t at, std::size_t n) const {
    if (!Has(at, n)) return {};
    return p_.subspan(at, n);
}

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kWmfHeaderSize = 18;
constexpr std::size_t kEmfHeaderSize = 88;
constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"

// Text output options that put a rectangle in front of the string.
constexpr std::uint16_t kEtoOpaque = 0x0002;
constexpr std::uint16_t kEtoClipped = 0x0004;

bool Fits(const RecordReader& r, std::uint64_t bytes) {
    return bytes <= r.Size();
}

// The parameter bytes each plain record needs at least; records with counts are checked
// further in WmfRecordOk.
std::size_t WmfMinimum(std::uint16_t function) {
    switch (function) {
    case wmf::SetBkMode:
    case wmf::SetMapMode:
    case wmf::SetPolyFillMode:
    case wmf::RestoreDc:
    case wmf::SelectObject:
    case wmf::SetTextAlign:
    case wmf::DeleteObject:
    case wmf::Polygon:
    case wmf::Polyline:
    case wmf::PolyPolygon:
    case wmf::TextOut:
        return 2;
    case wmf::SetBkColor:
    case wmf::SetTextColor:
    case wmf::SetWindowOrg:
    case wmf::SetWindowExt:
    case wmf::SetViewportOrg:
    case wmf::SetViewportExt:
    case wmf::OffsetWindowOrg:
    case wmf::OffsetViewportOrg:
    case wmf::LineTo:
    case wmf::MoveTo:
        return 4;
    case wmf::ScaleWindowExt:
    case wmf::ScaleViewportExt:
    case wmf::IntersectClipRect:
    case wmf::ExcludeClipRect:
    case wmf::Ellipse:
    case wmf::Rectangle:
    case wmf::CreateBrushIndirect:
        return 8;
    case wmf::ExtTextOut:
        return 8;
    case wmf::CreatePenIndirect:
        return 10;
    case wmf::RoundRect:
    case wmf::PatBlt:
        return 12;
    case wmf::Arc:
    case wmf::Pie:
    case wmf::Chord:
        return 16;
    case wmf::CreateFontIndirect:
    case wmf::SetDibToDev:
        return 18;
    // The blits without a bitmap have two bytes more than the fixed part of those with one.
    case wmf::DibBitBlt:
        return 16;
    case wmf::DibStretchBlt:
        return 20;
    case wmf::StretchDib:
        return 22;
    default:
        return 0;
    }
}

bool WmfRecordOk(std::uint16_t function, const RecordReader& r) {
    if (r.Size() < WmfMinimum(function)) return false;
    switch (function) {
    case wmf::Polygon:
    case wmf::Polyline: {
        const std::int16_t n = r.I16(0);
        return n >= 0 && Fits(r, 2 + 4ull * n);
    }
    case wmf::PolyPolygon: {
        const std::uint16_t polygons = r.U16(0);
        if (!Fits(r, 2 + 2ull * polygons)) return false;
        std::uint64_t points = 0;
        for (std::size_t i = 0; i < polygons; ++i)
            points += r.U16(2 + 2 * i);
        return Fits(r, 2 + 2ull * polygons + 4 * points);
    }
    case wmf::TextOut: {
        const std::int16_t length = r.I16(0);
        const std::uint64_t padded = (static_cast<std::uint64_t>(length) + 1) & ~1ull;
        return length >= 0 && Fits(r, 2 + padded + 4);
    }
    case wmf::ExtTextOut: {
        const std::int16_t length = r.I16(4);
        const bool rect = (r.U16(6) & (kEtoOpaque | kEtoClipped)) != 0;
        return length >= 0 && Fits(r, 8 + (rect ? 8 : 0) + static_cast<std::uint64_t>(length));
    }
    default:
        return true;
    }
}

std::size_t EmfMinimum(std::uint32_t type) {
    switch (type) {
    case emf::SetMapMode:
    case emf::SetBkMode:
    case emf::SetPolyFillMode:
    case emf::SetTextAlign:
    case emf::SetTextColor:
    case emf::SetBkColor:
    case emf::RestoreDc:
    case emf::SelectObject:
    case emf::DeleteObject:
    case emf::SelectClipPath:
    case emf::CreateMonoBrush:
    case emf::CreateDibPatternBrushPt:
        return 4;
    case emf::SetWindowExtEx:
    case emf::SetWindowOrgEx:
    case emf::SetViewportExtEx:
    case emf::SetViewportOrgEx:
    case emf::MoveToEx:
    case emf::LineTo:
        return 8;
    case emf::IntersectClipRect:
    case emf::ExcludeClipRect:
    case emf::ScaleViewportExtEx:
    case emf::ScaleWindowExtEx:
    case emf::Ellipse:
    case emf::Rectangle:
    case emf::CreateBrushIndirect:
        return 16;
    case emf::PolyBezier:
    case emf::Polygon:
    case emf::Polyline:
    case emf::PolyBezierTo:
    case emf::PolylineTo:
    case emf::PolyBezier16:
    case emf::Polygon16:
    case emf::Polyline16:
    case emf::PolyBezierTo16:
    case emf::PolylineTo16:
    case emf::CreatePen:
        return 20;
    case emf::PolyPolyline:
    case emf::PolyPolygon:
    case emf::PolyPolyline16:
    case emf::PolyPolygon16:
    case emf::SetWorldTransform:
    case emf::RoundRect:
        return 24;
    case emf::ModifyWorldTransform:
    case emf::Arc:
    case emf::Chord:
    case emf::Pie:
        return 28;
    case emf::ExtCreatePen:
        return 44;
    case emf::ExtTextOutA:
    case emf::ExtTextOutW:
        return 68;
    case emf::ExtCreateFontIndirectW:
        return 96;
    case emf::SetDibitsToDevice:
        return 68;
    case emf::StretchDibits:
        return 72;
    case emf::BitBlt:
        return 92;
    case emf::StretchBlt:
        return 100;
    default:
        return 0;
    }
}

// Offsets of text and bitmaps count from the start of the record, 8 bytes before the parameters.
bool Inside(const RecordReader& r, std::uint64_t offset, std::uint64_t bytes) {
    return bytes == 0 || (offset >= 8 && Fits(r, offset - 8 + bytes));
}

bool EmfRecordOk(std::uint32_t type, const RecordReader& r) {
    if (r.Size() < EmfMinimum(type)) return false;
    switch (type) {
    case emf::PolyBezier:
    case emf::Polygon:
    case emf::Polyline:
    case emf::PolyBezierTo:
    case emf::PolylineTo:
        return Fits(r, 20 + 8ull * r.U32(16));
    case emf::PolyBezier16:
    case emf::Polygon16:
    case emf::Polyline16:
    case emf::PolyBezierTo16:
    case emf::PolylineTo16:
        return Fits(r, 20 + 4ull * r.U32(16));
    case emf::PolyPolyline:
    case emf::PolyPolygon:
    case emf::PolyPolyline16:
    case emf::PolyPolygon16: {
        const std::uint64_t polygons = r.U32(16);
        const std::uint64_t total = r.U32(20);
        const std::uint64_t pointSize = (type == emf::PolyPolyline || type == emf::PolyPolygon) ? 8 : 4;
        if (!Fits(r, 24 + 4 * polygons + pointSize * total)) return false;
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < polygons; ++i)
            sum += r.U32(24 + 4 * i);
        return sum == total;
    }
    case emf::ExtCreatePen:
        return Fits(r, 44 + 4ull * r.U32(40));
    case emf::ExtTextOutA:
    case emf::ExtTextOutW:
        return Inside(r, r.U32(40), std::uint64_t{r.U32(36)} * (type == emf::ExtTextOutW ? 2 : 1));
    case emf::BitBlt:
    case emf::StretchBlt:
        return Inside(r, r.U32(76), r.U32(80)) && Inside(r, r.U32(84), r.U32(88));
    case emf::SetDibitsToDevice:
    case emf::StretchDibits:
        return Inside(r, r.U32(40), r.U32(44)) && Inside(r, r.U32(48), r.U32(52));
    default:
        return true;
    }
}

std::optional<Metafile> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

} // namespace

std::optional<Metafile> Metafile::Parse(std::span<const std::uint8_t> bytes, std::string* error) {
    const RecordReader all(bytes);
    Metafile mf;

    if (all.Size() >= kEmfHeaderSize && all.U32(0) == emf::Header && all.U32(40) == kEmfSignature) {
        const std::uint32_t headerSize = all.U32(4);
        const std::uint32_t total = all.U32(48);
        if (headerSize < kEmfHeaderSize || headerSize > all.Size())
            return Fail(error, "The metafile header has an impossible size");
        if (total < headerSize || total > all.Size()) return Fail(error, "The metafile is truncated");
        const std::uint64_t descriptionChars = all.U32(60);
        if (descriptionChars > 0 && all.U32(64) + 2 * descriptionChars > headerSize)
            return Fail(error, "The metafile description lies outside its header");
        mf.format_ = MetafileFormat::Emf;
        mf.objects_ = all.U16(56);
        EmfHeader h;
        h.bounds = {all.I32(8), all.I32(12), all.I32(16), all.I32(20)};
        h.frame = {all.I32(24), all.I32(28), all.I32(32), all.I32(36)};
        h.device = {all.I32(72), all.I32(76)};
        h.millimeters = {all.I32(80), all.I32(84)};
        mf.emf_ = h;
        for (std::size_t pos = headerSize; pos < total;) {
            if (total - pos < 8) return Fail(error, "A metafile record is truncated");
            const std::uint32_t type = all.U32(pos);
            const std::uint32_t size = all.U32(pos + 4);
            if (size < 8 || size > total - pos)
                return Fail(error, "A metafile record has an impossible size");
            const MetafileRecord rec{type, pos + 8, size - 8};
            if (!EmfRecordOk(type, RecordReader(bytes.subspan(rec.offset, rec.size))))
                return Fail(error, "A metafile record holds more than its size");
            if (type == emf::Eof) break;
            mf.records_.push_back(rec);
            pos += size;
        }
    } else {
        std::size_t start = 0;
        if (all.Size() >= 4 && all.U32(0) == kPlaceableKey) {
            if (all.Size() < kPlaceableSize) return Fail(error, "The placeable header is truncated");
            PlaceableHeader p;
            p.bounds = {all.I16(6), all.I16(8), all.I16(10), all.I16(12)};
            p.unitsPerInch = all.U16(14);
            if (p.unitsPerInch == 0) return Fail(error, "The placeable header has no units per inch");
            mf.placeable_ = p;
            mf.format_ = MetafileFormat::PlaceableWmf;
            start = kPlaceableSize;
        }
        const RecordReader header(bytes.subspan(start));
        if (header.Size() < kWmfHeaderSize) return Fail(error, "Not a metafile");
        const std::uint16_t kind = header.U16(0);
        if ((kind != 1 && kind != 2) || header.U16(2) != kWmfHeaderSize / 2)
            return Fail(error, "Not a metafile");
        const std::uint64_t total = 2ull * header.U32(6);
        if (total < kWmfHeaderSize) return Fail(error, "The metafile header has an impossible size");
        if (total > header.Size()) return Fail(error, "The metafile is truncated");
        mf.objects_ = header.U16(10);
        for (std::size_t pos = kWmfHeaderSize; pos < total;) {
            if (total - pos < 6) return Fail(error, "A metafile record is truncated");
            const std::uint64_t size = 2ull * header.U32(pos);
            const std::uint16_t function = header.U16(pos + 4);
            if (size < 6 || size > total - pos)
                return Fail(error, "A metafile record has an impossible size");
            const MetafileRecord rec{function, start + pos + 6, static_cast<std::size_t>(size - 6)};
            if (!WmfRecordOk(function, RecordReader(bytes.subspan(rec.offset, rec.size))))
                return Fail(error, "A metafile record holds more than its size");
            if (function == wmf::Eof) break;
            mf.records_.push_back(rec);
            pos += static_cast<std::size_t>(size);
        }
    }
    mf.bytes_.assign(bytes.begin(), bytes.end());
    return mf;
}
