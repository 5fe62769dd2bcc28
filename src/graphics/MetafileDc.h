// The device context the metafile player keeps: mapping, object table, saved states and
// path, turned into Surface calls in the surface's own co-ordinates. The record dispatchers
// of both metafile kinds drive it.
#pragma once

#include "graphics/Dib.h"
#include "graphics/Metafile.h"
#include "graphics/Surface.h"
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace metafile_play {

enum MapMode {
    MmText = 1,
    MmLoMetric,
    MmHiMetric,
    MmLoEnglish,
    MmHiEnglish,
    MmTwips,
    MmIsotropic,
    MmAnisotropic
};

constexpr std::uint32_t kPsNull = 5;
constexpr std::uint32_t kBsSolid = 0, kBsNull = 1, kBsHatched = 2;
constexpr std::uint32_t kEtoOpaque = 0x0002, kEtoClipped = 0x0004;

struct DPoint {
    double x = 0;
    double y = 0;
};

// x' = a·x + c·y + e, y' = b·x + d·y + f
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    DPoint Apply(DPoint p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    bool AxisAligned() const { return b == 0 && c == 0; }
};

// Surface co-ordinates are whole numbers; what does not fit is pinned, what is not a number is 0.
inline std::int32_t Round(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int32_t>(std::lround(std::clamp(v, -2.0e9, 2.0e9)));
}

inline Point ToPoint(DPoint p) {
    return {Round(p.x), Round(p.y)};
}

inline Color ColorOf(std::uint32_t colorRef) {
    return colorRef & 0x00FFFFFF;
}

// The rectangle with corners a and b, its top the larger y as the surface has it.
inline Rect Spanned(Point a, Point b) {
    return {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

// Whether a raster operation reads its source: the ternary operation's index (bits 16 to 23)
// depends on the source bit.
inline bool RopUsesSource(std::uint32_t rop) {
    const std::uint32_t index = (rop >> 16) & 0xFF;
    return (((index >> 2) ^ index) & 0x33) != 0;
}

// A part of a bitmap in pixels from its top-left corner; a negative extent runs backwards and
// so mirrors the part.
struct PixelBox {
    std::int64_t x = 0, y = 0, cx = 0, cy = 0;
};

// Both kinds of record give points as pairs of 16- or 32-bit integers, x first.
inline DPoint P16(const RecordReader& r, std::size_t at) {
    return {double(r.I16(at)), double(r.I16(at + 2))};
}
inline DPoint P32(const RecordReader& r, std::size_t at) {
    return {double(r.I32(at)), double(r.I32(at + 4))};
}

// Single-byte text as a record stores it, up to its first zero byte.
std::string AnsiToUtf8(std::span<const std::uint8_t> bytes);

struct LogPen {
    std::uint32_t style = 0;
    double width = 0;
    Color color = kBlack;
    bool cosmetic = false;
};
struct LogBrush {
    std::uint32_t style = kBsSolid;
    Color color = kWhite;
    std::uint32_t hatch = 0;
};
struct LogFont {
    std::int32_t height = 0;
    std::int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    std::string face;
    std::int32_t escapement = 0;
};

struct Object {
    enum Kind { PenKind, BrushKind, FontKind, OtherKind };
    explicit Object(Kind k) : kind(k) {}
    Kind kind;
    LogPen pen;
    LogBrush brush;
    LogFont font;
};

struct DcState {
    int mapMode = MmText;
    DPoint winOrg, winExt{1, 1}, vpOrg, vpExt{1, 1};
    Affine world;
    LogPen pen;
    LogBrush brush;
    LogFont font;
    Color textColor = kBlack;
    Color bkColor = kWhite;
    bool opaque = true;
    std::uint32_t align = 0;
    FillMode fill = FillMode::Alternate;
    DPoint current;
    // What the surface was last given, so unchanged state is not sent again. Saved with the
    // rest, because the surface restores its own state at the same moments.
    std::optional<Pen> sentPen;
    std::optional<Brush> sentBrush;
    std::optional<Font> sentFont;
    std::optional<Color> sentTextColor;
    std::optional<std::pair<Color, bool>> sentBackground;
    std::optional<std::uint32_t> sentAlign;
    // What the picture's own clipping has left, as a surface rectangle; nothing while only the
    // caller's clip applies.
    std::optional<Rect> clipBounds;
};

struct Figure {
    std::vector<Point> points;
    bool closed = false;
};

// Shapes drawn from a logical box.
enum class Shape { Rectangle, Ellipse, Arc, Pie, Chord };

class MetafileDc {
public:
    MetafileDc(const Metafile& mf, Surface& surface, const Rect& box, const std::optional<Rect>& window);

    // Around the records: the surface ends with the state it had before Begin, however
    // many saves the file left open.
    void Begin();
    void End();

    // Mapping.
    void SetMapMode(std::uint32_t mode);
    void SetWindowOrg(DPoint p) { SetOrigin(dc_.winOrg, p); }
    void SetViewportOrg(DPoint p) { SetOrigin(dc_.vpOrg, p); }
    void OffsetWindowOrg(DPoint d) { SetOrigin(dc_.winOrg, {dc_.winOrg.x + d.x, dc_.winOrg.y + d.y}); }
    void OffsetViewportOrg(DPoint d) { SetOrigin(dc_.vpOrg, {dc_.vpOrg.x + d.x, dc_.vpOrg.y + d.y}); }
    void SetWindowExt(DPoint e) { SetExtent(dc_.winExt, e); }
    void SetViewportExt(DPoint e) { SetExtent(dc_.vpExt, e); }
    void ScaleWindowExt(double xNum, double xDen, double yNum, double yDen) {
        ScaleExtent(dc_.winExt, xNum, xDen, yNum, yDen);
    }
    void ScaleViewportExt(double xNum, double xDen, double yNum, double yDen) {
        ScaleExtent(dc_.vpExt, xNum, xDen, yNum, yDen);
    }
    // mode: 1 resets the world transform, 2 puts x before it, 3 after it, 4 replaces it.
    void ModifyWorld(const Affine& x, std::uint32_t mode);

    // Attributes that take effect at the next drawing call.
    void SetOpaque(bool opaque) { dc_.opaque = opaque; }
    void SetBkColor(Color c) { dc_.bkColor = c; }
    void SetTextColor(Color c) { dc_.textColor = c; }
    void SetTextAlign(std::uint32_t align) { dc_.align = align; }
    void SetFillMode(FillMode fill) { dc_.fill = fill; }

    // Objects and saved states.
    void Store(std::uint32_t index, Object o) { objects_.insert_or_assign(index, std::move(o)); }
    void StoreInFreeSlot(Object o);
    void Select(std::uint32_t index);
    void Delete(std::uint32_t index);
    void SaveDc();
    void RestoreDc(std::int32_t which);

    // Drawing, in logical co-ordinates.
    void Poly(std::span<const DPoint> pts, bool closed);
    void PolyPoly(std::span<const DPoint> pts, std::span<const std::int32_t> counts);
    void LineTo(DPoint p);
    void MoveTo(DPoint p);
    void BoxShape(Shape shape, DPoint tl, DPoint br, DPoint start = {}, DPoint end = {});
    void RoundRect(DPoint tl, DPoint br, DPoint corner);
    void Bezier(std::span<const DPoint> pts, bool fromCurrent);
    void Text(DPoint at, const std::string& text, std::uint32_t options, const Rect* clip);
    void ClipRect(DPoint tl, DPoint br);
    void ExcludeClipRect(DPoint tl, DPoint br);

    // A block transfer onto the logical box from tl to br. With an image and an operation that
    // reads its source, the part src of the image is stretched over the box, whatever the
    // operation (all are drawn as copies); otherwise the operations that paint by themselves
    // (pattern, black, white) fill the box and the others are skipped.
    void Blt(DPoint tl, DPoint br, std::uint32_t rop, const DibImage* image, const PixelBox& src);

    // Paths: while one is open, drawing adds figures to it instead.
    void BeginPath();
    void EndPath() { inPath_ = false; }
    void AbortPath();
    void CloseFigure();
    void DrawPath(bool fill, bool stroke);
    void SelectClipPath(std::uint32_t mode);

private:
    void SetUpPlain(const std::optional<Rect>& window);
    void SetUpEnhanced();
    Affine PageMap() const;
    Affine BoxMap() const;
    const Affine& Total();
    DPoint MapD(DPoint p) { return Total().Apply(p); }
    Point Map(DPoint p);
    double ScaleX();
    double ScaleY();
    bool Mirrored() const;
    bool ArcsGrowAngles();
    bool Scalable() const { return dc_.mapMode == MmIsotropic || dc_.mapMode == MmAnisotropic; }
    void SetExtent(DPoint& ext, DPoint value);
    void ScaleExtent(DPoint& ext, double xNum, double xDen, double yNum, double yDen);
    void SetOrigin(DPoint& org, DPoint value);

    void UsePen();
    void Send(const Pen& p);
    void UseBrush();
    void Send(const Brush& b);
    void UseTextState();
    void SelectStock(std::uint32_t which);

    std::vector<Point> MapAll(std::span<const DPoint> pts);
    void AddFigure(std::vector<Point> pts, bool closed);
    void NarrowClip(const Rect& r);
    Rect Reach() const;
    void FillBox(DPoint tl, DPoint br, std::optional<Color> color);
    void DrawImage(DPoint tl, DPoint br, const DibImage& image, const PixelBox& src);

    const Metafile& mf_;
    Surface& s_;
    Rect box_;
    struct {
        double left = 0, top = 0, right = 1, bottom = 1;
    } frame_;
    DPoint unitsPerMm_{1, 1};
    DcState dc_;
    std::vector<DcState> saved_;
    std::unordered_map<std::uint32_t, Object> objects_;
    std::uint32_t lowestFree_ = 0;
    Affine total_;
    bool dirty_ = true;
    bool inPath_ = false;
    std::vector<Figure> path_;
};

} // namespace metafile_play
