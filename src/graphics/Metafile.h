// Windows metafiles (plain, placeable and enhanced) read from bytes into a list of records
// whose sizes and counts have all been checked against the buffer.
#pragma once

#include "graphics/Surface.h"
#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Function numbers of the plain format's records.
namespace wmf {
enum : std::uint16_t {
    Eof = 0x0000,
    SaveDc = 0x001E,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetPolyFillMode = 0x0106,
    RestoreDc = 0x0127,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePalette = 0x00F7,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    SetDibToDev = 0x0D33,
    StretchDib = 0x0F43,
};
} // namespace wmf

// Record types of the enhanced format.
namespace emf {
enum : std::uint32_t {
    Header = 1,
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExtEx = 9,
    SetWindowOrgEx = 10,
    SetViewportExtEx = 11,
    SetViewportOrgEx = 12,
    Eof = 14,
    SetMapMode = 17,
    SetBkMode = 18,
    SetPolyFillMode = 19,
    SetTextAlign = 22,
    SetTextColor = 24,
    SetBkColor = 25,
    MoveToEx = 27,
    ExcludeClipRect = 29,
    IntersectClipRect = 30,
    ScaleViewportExtEx = 31,
    ScaleWindowExtEx = 32,
    SaveDc = 33,
    RestoreDc = 34,
    SetWorldTransform = 35,
    ModifyWorldTransform = 36,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    Arc = 45,
    Chord = 46,
    Pie = 47,
    LineTo = 54,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    SelectClipPath = 67,
    AbortPath = 68,
    BitBlt = 76,
    StretchBlt = 77,
    SetDibitsToDevice = 80,
    StretchDibits = 81,
    ExtCreateFontIndirectW = 82,
    ExtTextOutA = 83,
    ExtTextOutW = 84,
    PolyBezier16 = 85,
    Polygon16 = 86,
    Polyline16 = 87,
    PolyBezierTo16 = 88,
    PolylineTo16 = 89,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    CreateMonoBrush = 93,
    CreateDibPatternBrushPt = 94,
    ExtCreatePen = 95,
};
} // namespace emf

enum class MetafileFormat : std::uint8_t { Wmf, PlaceableWmf, Emf };

// One record: its function number (plain) or type (enhanced) and where its parameters lie
// in the metafile's bytes, behind the record's own size and type fields.
struct MetafileRecord {
    std::uint32_t type = 0;
    std::size_t offset = 0;
    std::size_t size = 0;
};

// The 22-byte header in front of a placeable metafile: its picture in metafile units.
struct PlaceableHeader {
    Rect bounds; // left, top, right, bottom as stored (top is the smaller y)
    std::uint16_t unitsPerInch = 0;
};

// What the enhanced header says about the picture.
struct EmfHeader {
    Rect bounds;      // device units of the reference device, inclusive
    Rect frame;       // 0.01 mm, inclusive
    Size device;      // reference device in pixels
    Size millimeters; // reference device in millimetres
};

// Little-endian reads at an offset into a record's parameters. Reads beyond the end give 0,
// so even a record that was not checked cannot lead outside its bytes.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> params) : p_(params) {}

    std::size_t Size() const { return p_.size(); }
    bool Has(std::size_t at, std::size_t n) const { return at <= p_.size() && n <= p_.size() - at; }
    std::uint8_t U8(std::size_t at) const { return Has(at, 1) ? p_[at] : 0; }
    std::uint16_t U16(std::size_t at) const;
    std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const;
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    float F32(std::size_t at) const;
    // n bytes from at, or nothing when they are not all there.
    std::span<const std::uint8_t> Bytes(std::size_t at, std::size_t n) const;

private:
    std::span<const std::uint8_t> p_;
};

class Metafile {
public:
    // The metafile in bytes, or nothing with the reason in *error.
    static std::optional<Metafile> Parse(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    MetafileFormat Format() const { return format_; }
    bool IsEnhanced() const { return format_ == MetafileFormat::Emf; }
    // The bytes as they were given, placeable header included.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    const std::vector<MetafileRecord>& Records() const { return records_; }
    RecordReader Params(const MetafileRecord& r) const {
        return RecordReader(std::span(bytes_).subspan(r.offset, r.size));
    }
    // Slots of the object table the header declares.
    std::uint32_t ObjectCount() const { return objects_; }
    const std::optional<PlaceableHeader>& Placeable() const { return placeable_; }
    const std::optional<EmfHeader>& Enhanced() const { return emf_; }

private:
    Metafile() = default;

    MetafileFormat format_ = MetafileFormat::Wmf;
    std::vector<std::uint8_t> bytes_;
    std::vector<MetafileRecord> records_;
    std::uint32_t objects_ = 0;
    std::optional<PlaceableHeader> placeable_;
    std::optional<EmfHeader> emf_;
};
