// The metafile player: a small device context (mapping, object table, saved states, path)
// that turns records into Surface calls in the surface's own co-ordinates.
#include "platform/MetafilePlayer.h"

#include "platform/CodePage.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace {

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
constexpr std::uint32_t kPsGeometric = 0x00010000;
constexpr std::uint32_t kBsSolid = 0, kBsNull = 1, kBsHatched = 2;
constexpr std::uint32_t kEtoOpaque = 0x0002, kEtoClipped = 0x0004;
constexpr std::uint32_t kStock = 0x80000000;
constexpr std::size_t kMaxSavedStates = 1000;
constexpr std::uint32_t kMaxWmfObjects = 0xFFFF;
constexpr std::int32_t kDefaultFontHeight = 42; // about 12 points, when a font asks for "any size"
constexpr int kCircleSegments = 64;
constexpr int kBezierSegments = 16;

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

// first, then second.
Affine Then(const Affine& first, const Affine& s) {
    return {s.a * first.a + s.c * first.b,       s.b * first.a + s.d * first.b,
            s.a * first.c + s.c * first.d,       s.b * first.c + s.d * first.d,
            s.a * first.e + s.c * first.f + s.e, s.b * first.e + s.d * first.f + s.f};
}

std::int32_t Round(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int32_t>(std::lround(std::clamp(v, -2.0e9, 2.0e9)));
}

Point ToPoint(DPoint p) {
    return {Round(p.x), Round(p.y)};
}

Color ColorOf(std::uint32_t colorRef) {
    return colorRef & 0x00FFFFFF;
}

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
};

struct Figure {
    std::vector<Point> points;
    bool closed = false;
};

std::string Utf16ToUtf8(std::span<const std::uint8_t> bytes) {
    std::string out;
    const std::size_t n = bytes.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        char32_t u = bytes[2 * i] | (bytes[2 * i + 1] << 8);
        if (u == 0) break;
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < n) {
            const char32_t lo = bytes[2 * i + 2] | (bytes[2 * i + 3] << 8);
            if (lo >= 0xDC00 && lo < 0xE000) {
                u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                ++i;
            }
        }
        if (u >= 0xD800 && u < 0xE000) u = 0xFFFD; // a lone surrogate
        utf8::Append(out, u);
    }
    return out;
}

std::string AnsiToUtf8(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<std::size_t>(end - bytes.begin())),
                  CodePage::Windows1252);
}

// Points of the arc from the ray towards start to the ray towards end, with growing angle
// where y points up (positive) or down; the whole ellipse when full.
std::vector<DPoint> ArcPoints(DPoint tl, DPoint br, DPoint start, DPoint end, bool full, bool positive) {
    const double sign = positive ? 1 : -1;
    const double cx = (tl.x + br.x) / 2, cy = (tl.y + br.y) / 2;
    const double rx = std::abs(br.x - tl.x) / 2, ry = std::abs(br.y - tl.y) / 2;
    auto angle = [&](DPoint p) {
        return std::atan2(sign * (p.y - cy) / (ry > 0 ? ry : 1), (p.x - cx) / (rx > 0 ? rx : 1));
    };
    const double twoPi = 2 * std::numbers::pi;
    double a0 = 0, sweep = twoPi;
    if (!full) {
        a0 = angle(start);
        sweep = angle(end) - a0;
        if (!std::isfinite(sweep)) sweep = twoPi;
        while (sweep <= 0)
            sweep += twoPi;
    }
    const int n = std::max(2, static_cast<int>(std::ceil(sweep / twoPi * kCircleSegments)));
    std::vector<DPoint> pts;
    for (int i = 0; i <= n; ++i) {
        const double t = a0 + sweep * i / n;
        pts.push_back({cx + rx * std::cos(t), cy + sign * ry * std::sin(t)});
    }
    if (full) pts.pop_back();
    return pts;
}

class Player {
public:
    Player(const Metafile& mf, Surface& surface, const Rect& box, const std::optional<Rect>& window)
        : mf_(mf), s_(surface), box_(box) {
        if (mf.IsEnhanced())
            SetUpEnhanced();
        else
            SetUpPlain(window);
    }

    void Run() {
        s_.SaveState();
        for (const auto& rec : mf_.Records()) {
            const RecordReader r = mf_.Params(rec);
            if (mf_.IsEnhanced())
                Enhanced(rec.type, r);
            else
                Plain(static_cast<std::uint16_t>(rec.type), r);
        }
        while (!saved_.empty()) {
            s_.RestoreState();
            saved_.pop_back();
        }
        s_.RestoreState();
    }

private:
    // --- Mapping ---------------------------------------------------------------------------

    void SetUpPlain(const std::optional<Rect>& window) {
        // The picture is the window the file sets first; the player's device space is that
        // picture, so a viewport the file sets is read in the picture's units.
        std::optional<DPoint> org, ext;
        for (const auto& rec : mf_.Records()) {
            const RecordReader r = mf_.Params(rec);
            const DPoint p{static_cast<double>(r.I16(2)), static_cast<double>(r.I16(0))};
            if (rec.type == wmf::SetWindowOrg && !org) org = p;
            if (rec.type == wmf::SetWindowExt && !ext && p.x != 0 && p.y != 0) ext = p;
        }
        const auto& placeable = mf_.Placeable();
        DPoint fallbackOrg,
            fallbackExt{std::abs(double(box_.right) - box_.left), std::abs(double(box_.bottom) - box_.top)};
        if (placeable || window) {
            const Rect& r = placeable ? placeable->bounds : *window;
            fallbackOrg = {double(r.left), double(r.top)};
            fallbackExt = {double(r.right) - r.left, double(r.bottom) - r.top};
        }
        // A file that sets its extent but not its origin starts from (0, 0).
        const DPoint o = org.value_or(ext ? DPoint{} : fallbackOrg);
        const DPoint e = ext.value_or(fallbackExt);
        frame_ = {o.x, o.y, o.x + e.x, o.y + e.y};
        // Units of the fixed mapping modes: the placeable header says how large a unit is;
        // given extents are hundredths of a millimetre; otherwise a 96 dpi screen.
        const double perMm = placeable ? placeable->unitsPerInch / 25.4 : window ? 100.0 : 96 / 25.4;
        unitsPerMm_ = {perMm, perMm};
        dc_.mapMode = MmAnisotropic;
        dc_.winOrg = dc_.vpOrg = {frame_.left, frame_.top};
        dc_.winExt = dc_.vpExt = {frame_.right - frame_.left, frame_.bottom - frame_.top};
        if (dc_.winExt.x == 0) dc_.winExt.x = dc_.vpExt.x = 1;
        if (dc_.winExt.y == 0) dc_.winExt.y = dc_.vpExt.y = 1;
    }

    void SetUpEnhanced() {
        const EmfHeader& h = *mf_.Enhanced();
        unitsPerMm_ = {96 / 25.4, 96 / 25.4};
        if (h.device.cx > 0 && h.millimeters.cx > 0) unitsPerMm_.x = double(h.device.cx) / h.millimeters.cx;
        if (h.device.cy > 0 && h.millimeters.cy > 0) unitsPerMm_.y = double(h.device.cy) / h.millimeters.cy;
        // The frame is in 0.01 mm; the records draw in the reference device's pixels.
        frame_ = {h.frame.left * unitsPerMm_.x / 100, h.frame.top * unitsPerMm_.y / 100,
                  h.frame.right * unitsPerMm_.x / 100, h.frame.bottom * unitsPerMm_.y / 100};
        if (frame_.right == frame_.left || frame_.bottom == frame_.top)
            frame_ = {double(h.bounds.left), double(h.bounds.top), double(h.bounds.right),
                      double(h.bounds.bottom)};
        if (frame_.right == frame_.left || frame_.bottom == frame_.top)
            frame_ = {0, 0, std::abs(double(box_.right) - box_.left),
                      std::abs(double(box_.bottom) - box_.top)};
    }

    Affine PageMap() const {
        double sx = 1, sy = 1;
        const auto fixed = [&](double mm) {
            sx = unitsPerMm_.x * mm;
            sy = -unitsPerMm_.y * mm;
        };
        switch (dc_.mapMode) {
        case MmLoMetric:
            fixed(0.1);
            break;
        case MmHiMetric:
            fixed(0.01);
            break;
        case MmLoEnglish:
            fixed(0.254);
            break;
        case MmHiEnglish:
            fixed(0.0254);
            break;
        case MmTwips:
            fixed(25.4 / 1440);
            break;
        case MmIsotropic:
        case MmAnisotropic:
            sx = dc_.vpExt.x / dc_.winExt.x;
            sy = dc_.vpExt.y / dc_.winExt.y;
            if (dc_.mapMode == MmIsotropic) {
                const double m = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(m, sx);
                sy = std::copysign(m, sy);
            }
            break;
        default:
            break;
        }
        return {sx, 0, 0, sy, dc_.vpOrg.x - dc_.winOrg.x * sx, dc_.vpOrg.y - dc_.winOrg.y * sy};
    }

    // The picture's frame onto the box; the y flip of a y-up surface happens here.
    Affine BoxMap() const {
        const double fw = frame_.right - frame_.left, fh = frame_.bottom - frame_.top;
        const double sx = fw != 0 ? (double(box_.right) - box_.left) / fw : 1;
        const double sy = fh != 0 ? (double(box_.bottom) - box_.top) / fh : 1;
        return {sx, 0, 0, sy, box_.left - frame_.left * sx, box_.top - frame_.top * sy};
    }

    const Affine& Total() {
        if (dirty_) {
            total_ = Then(Then(dc_.world, PageMap()), BoxMap());
            dirty_ = false;
        }
        return total_;
    }
    DPoint MapD(DPoint p) { return Total().Apply(p); }
    Point Map(DPoint p) { return ToPoint(MapD(p)); }
    double ScaleX() { return std::hypot(Total().a, Total().b); }
    double ScaleY() { return std::hypot(Total().c, Total().d); }
    // Arcs run counter-clockwise as the device that recorded them saw it; a mirrored box
    // turns that round on the surface.
    bool Mirrored() const {
        return (std::int64_t{box_.right} - box_.left) * (std::int64_t{box_.bottom} - box_.top) > 0;
    }
    // Whether counter-clockwise on the device is the growing angle in logical co-ordinates.
    bool ArcsGrowAngles() {
        const Affine& m = Total();
        return (m.a * m.d - m.b * m.c > 0) != Mirrored();
    }

    void SetMapMode(std::uint32_t mode) {
        if (mode < MmText || mode > MmAnisotropic) return;
        if ((mode == MmIsotropic || mode == MmAnisotropic) && dc_.mapMode != MmIsotropic &&
            dc_.mapMode != MmAnisotropic) {
            // Leaving a fixed mode keeps its scale until the file sets extents.
            const Affine page = PageMap();
            dc_.winExt = {1000, 1000};
            dc_.vpExt = {page.a * 1000, page.d * 1000};
        }
        dc_.mapMode = static_cast<int>(mode);
        dirty_ = true;
    }
    bool Scalable() const { return dc_.mapMode == MmIsotropic || dc_.mapMode == MmAnisotropic; }
    void SetExtent(DPoint& ext, DPoint value) {
        if (!Scalable() || value.x == 0 || value.y == 0) return;
        ext = value;
        dirty_ = true;
    }
    void ScaleExtent(DPoint& ext, double xNum, double xDen, double yNum, double yDen) {
        if (xDen == 0 || yDen == 0) return;
        SetExtent(ext, {ext.x * xNum / xDen, ext.y * yNum / yDen});
    }
    void SetOrigin(DPoint& org, DPoint value) {
        org = value;
        dirty_ = true;
    }

    // --- State sent to the surface ----------------------------------------------------------

    void UsePen() {
        Pen p;
        const std::uint32_t style = dc_.pen.style & 0xF;
        static constexpr PenStyle kStyles[] = {PenStyle::Solid,   PenStyle::Dash,       PenStyle::Dot,
                                               PenStyle::DashDot, PenStyle::DashDotDot, PenStyle::Null};
        p.style = style < 6 ? kStyles[style] : style == 8 ? PenStyle::Dot : PenStyle::Solid;
        p.color = dc_.pen.color;
        if (!dc_.pen.cosmetic) p.width = Round(std::abs(dc_.pen.width) * (ScaleX() + ScaleY()) / 2);
        const std::uint32_t cap = dc_.pen.style & 0x0F00, join = dc_.pen.style & 0xF000;
        p.cap = cap == 0x0100 ? PenCap::Square : cap == 0x0200 ? PenCap::Flat : PenCap::Round;
        p.join = join == 0x1000 ? PenJoin::Bevel : join == 0x2000 ? PenJoin::Miter : PenJoin::Round;
        Send(p);
    }
    void Send(const Pen& p) {
        if (dc_.sentPen != p) {
            s_.SetPen(p);
            dc_.sentPen = p;
        }
    }
    void UseBrush() {
        Brush b;
        switch (dc_.brush.style) {
        case kBsSolid:
            b.style = BrushStyle::Solid;
            break;
        case kBsNull:
            b.style = BrushStyle::Null;
            break;
        case kBsHatched:
            b.style = BrushStyle::Hatched;
            b.hatch = dc_.brush.hatch <= 5 ? static_cast<Hatch>(dc_.brush.hatch) : Hatch::Horizontal;
            break;
        default:
            b.style = BrushStyle::Solid;
            break; // a pattern: its colour is not known here
        }
        b.color = dc_.brush.color;
        if (dc_.sentBrush != b) {
            s_.SetBrush(b);
            dc_.sentBrush = b;
        }
    }
    void UseTextState() {
        Font f;
        const LogFont& lf = dc_.font;
        f.height = lf.height == 0 ? kDefaultFontHeight : Round(std::abs(double(lf.height)) * ScaleY());
        f.weight = lf.weight == 0 ? 400 : lf.weight;
        f.italic = lf.italic;
        f.underline = lf.underline;
        if (!lf.face.empty()) f.face = lf.face;
        f.escapement = lf.escapement;
        if (dc_.sentFont != f) {
            s_.SetFont(f);
            dc_.sentFont = f;
        }
        if (dc_.sentTextColor != dc_.textColor) {
            s_.SetTextColor(dc_.textColor);
            dc_.sentTextColor = dc_.textColor;
        }
        const std::pair background{dc_.bkColor, dc_.opaque};
        if (dc_.sentBackground != background) {
            s_.SetBackground(dc_.bkColor, dc_.opaque);
            dc_.sentBackground = background;
        }
        const std::uint32_t align = dc_.align & (AlignRight | AlignCenter | AlignBaseline);
        if (dc_.sentAlign != align) {
            s_.SetTextAlign(align);
            dc_.sentAlign = align;
        }
    }

    // --- Objects and saved states -----------------------------------------------------------

    void Store(std::uint32_t index, Object o) { objects_.insert_or_assign(index, std::move(o)); }
    void StoreInFreeSlot(Object o) {
        while (objects_.contains(lowestFree_))
            ++lowestFree_;
        if (lowestFree_ >= kMaxWmfObjects) return;
        objects_.insert_or_assign(lowestFree_, std::move(o));
    }
    void Select(std::uint32_t index) {
        if (mf_.IsEnhanced() && (index & kStock)) return SelectStock(index & ~kStock);
        const auto it = objects_.find(index);
        if (it == objects_.end()) return;
        const Object& o = it->second;
        if (o.kind == Object::PenKind) dc_.pen = o.pen;
        if (o.kind == Object::BrushKind) dc_.brush = o.brush;
        if (o.kind == Object::FontKind) dc_.font = o.font;
    }
    void SelectStock(std::uint32_t which) {
        static constexpr Color kBrushes[] = {kWhite, Rgb(192, 192, 192), Rgb(128, 128, 128), Rgb(64, 64, 64),
                                             kBlack};
        if (which <= 4) dc_.brush = {kBsSolid, kBrushes[which], 0};
        if (which == 5) dc_.brush = {kBsNull, kWhite, 0};
        if (which == 6) dc_.pen = {0, 0, kWhite, true};
        if (which == 7) dc_.pen = {0, 0, kBlack, true};
        if (which == 8) dc_.pen = {kPsNull, 0, kBlack, true};
        if ((which >= 10 && which <= 14) || which == 16 || which == 17) dc_.font = {};
    }
    void Delete(std::uint32_t index) {
        if (objects_.erase(index) && !mf_.IsEnhanced()) lowestFree_ = std::min(lowestFree_, index);
    }

    void SaveDc() {
        if (saved_.size() >= kMaxSavedStates) return;
        saved_.push_back(dc_);
        s_.SaveState();
    }
    void RestoreDc(std::int32_t which) {
        // Negative counts back from the latest save; positive names a save from the first.
        const std::int64_t depth = static_cast<std::int64_t>(saved_.size());
        const std::int64_t levels = which < 0 ? -static_cast<std::int64_t>(which) : depth - which + 1;
        if (which == 0 || levels < 1 || levels > depth) return;
        for (std::int64_t i = 0; i < levels; ++i) {
            s_.RestoreState();
            dc_ = std::move(saved_.back());
            saved_.pop_back();
        }
        dirty_ = true;
    }

    // --- Drawing ----------------------------------------------------------------------------

    std::vector<Point> MapAll(std::span<const DPoint> pts) {
        std::vector<Point> out;
        out.reserve(pts.size());
        for (const DPoint& p : pts)
            out.push_back(Map(p));
        return out;
    }

    void AddFigure(std::vector<Point> pts, bool closed) {
        if (pts.empty()) return;
        path_.push_back({std::move(pts), closed});
    }

    void Poly(std::span<const DPoint> pts, bool closed) {
        if (inPath_) return AddFigure(MapAll(pts), closed);
        if (pts.size() < 2) return;
        const auto mapped = MapAll(pts);
        UsePen();
        if (closed) {
            UseBrush();
            s_.Polygon(mapped, dc_.fill);
        } else {
            s_.Polyline(mapped);
        }
    }

    void PolyPoly(std::span<const DPoint> pts, std::span<const std::int32_t> counts) {
        if (inPath_) {
            std::size_t at = 0;
            for (const auto n : counts) {
                AddFigure(MapAll(pts.subspan(at, static_cast<std::size_t>(n))), true);
                at += static_cast<std::size_t>(n);
            }
            return;
        }
        if (pts.empty()) return;
        UsePen();
        UseBrush();
        s_.PolyPolygon(MapAll(pts), counts, dc_.fill);
    }

    void LineTo(DPoint p) {
        if (inPath_) {
            if (path_.empty() || path_.back().closed) AddFigure({Map(dc_.current)}, false);
            path_.back().points.push_back(Map(p));
        } else {
            UsePen();
            s_.Line(Map(dc_.current), Map(p));
        }
        dc_.current = p;
    }

    void MoveTo(DPoint p) {
        dc_.current = p;
        if (inPath_) AddFigure({Map(p)}, false);
    }

    // Rectangle, ellipse and the arc family from a logical box. The surface draws them as
    // they are when the mapping keeps axes apart; otherwise they become polygons.
    enum class Shape { Rectangle, Ellipse, Arc, Pie, Chord };
    void BoxShape(Shape shape, DPoint tl, DPoint br, DPoint start = {}, DPoint end = {}) {
        if (!inPath_ && Total().AxisAligned()) {
            const Point a = Map(tl), b = Map(br);
            const Rect r{a.x, a.y, b.x, b.y};
            Point ps = Map(start), pe = Map(end);
            if (Mirrored()) std::swap(ps, pe);
            UsePen();
            if (shape != Shape::Arc) UseBrush();
            switch (shape) {
            case Shape::Rectangle:
                s_.Rectangle(r);
                break;
            case Shape::Ellipse:
                s_.Ellipse(r);
                break;
            case Shape::Arc:
                s_.Arc(r, ps, pe);
                break;
            case Shape::Pie:
                s_.Pie(r, ps, pe);
                break;
            case Shape::Chord:
                s_.Chord(r, ps, pe);
                break;
            }
            return;
        }
        std::vector<DPoint> pts;
        if (shape == Shape::Rectangle) {
            pts = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
        } else {
            pts = ArcPoints(tl, br, start, end, shape == Shape::Ellipse, ArcsGrowAngles());
            if (shape == Shape::Pie) pts.push_back({(tl.x + br.x) / 2, (tl.y + br.y) / 2});
        }
        Poly(pts, shape != Shape::Arc);
    }

    void RoundRect(DPoint tl, DPoint br, DPoint corner) {
        const double l = std::min(tl.x, br.x), r = std::max(tl.x, br.x);
        const double t = std::min(tl.y, br.y), b = std::max(tl.y, br.y);
        const double rw = std::min(std::abs(corner.x) / 2, (r - l) / 2);
        const double rh = std::min(std::abs(corner.y) / 2, (b - t) / 2);
        std::vector<DPoint> pts;
        const DPoint centres[] = {{r - rw, t + rh}, {l + rw, t + rh}, {l + rw, b - rh}, {r - rw, b - rh}};
        for (int q = 0; q < 4; ++q) {
            for (int i = 0; i <= kCircleSegments / 4; ++i) {
                const double a = (q + double(i) / (kCircleSegments / 4)) * std::numbers::pi / 2;
                pts.push_back({centres[q].x + rw * std::cos(a), centres[q].y - rh * std::sin(a)});
            }
        }
        Poly(pts, true);
    }

    // Béziers are flattened in the surface's co-ordinates: the curve of mapped control
    // points is the mapped curve.
    void Bezier(std::span<const DPoint> pts, bool fromCurrent) {
        std::vector<DPoint> ctrl;
        if (fromCurrent) ctrl.push_back(dc_.current);
        ctrl.insert(ctrl.end(), pts.begin(), pts.end());
        const std::size_t segments = ctrl.empty() ? 0 : (ctrl.size() - 1) / 3;
        if (segments == 0) return;
        std::vector<DPoint> m;
        for (const auto& p : ctrl)
            m.push_back(MapD(p));
        std::vector<Point> out{ToPoint(m[0])};
        for (std::size_t s = 0; s < segments; ++s) {
            const DPoint* c = &m[3 * s];
            for (int k = 1; k <= kBezierSegments; ++k) {
                const double t = double(k) / kBezierSegments, u = 1 - t;
                const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
                out.push_back(ToPoint({w0 * c[0].x + w1 * c[1].x + w2 * c[2].x + w3 * c[3].x,
                                       w0 * c[0].y + w1 * c[1].y + w2 * c[2].y + w3 * c[3].y}));
            }
        }
        if (fromCurrent) dc_.current = ctrl[3 * segments];
        if (inPath_) {
            if (fromCurrent && !path_.empty() && !path_.back().closed) {
                auto& fig = path_.back().points;
                fig.insert(fig.end(), out.begin() + 1, out.end());
            } else {
                AddFigure(std::move(out), false);
            }
            return;
        }
        UsePen();
        s_.Polyline(out);
    }

    void Text(DPoint at, const std::string& text, std::uint32_t options, const Rect* clip) {
        if (inPath_) return;
        if (dc_.align & 1) at = dc_.current; // the text goes where the current position is
        UseTextState();
        Rect r{};
        if (clip) {
            const Point a = Map({double(clip->left), double(clip->top)});
            const Point b = Map({double(clip->right), double(clip->bottom)});
            r = {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
            if (options & kEtoOpaque) s_.FillRect(r, dc_.bkColor);
        }
        const bool clipped = clip && (options & kEtoClipped);
        if (clipped) {
            s_.SaveState();
            s_.IntersectClipRect(r);
        }
        s_.TextOut(Map(at), text);
        if (clipped) s_.RestoreState();
    }

    void ClipRect(DPoint tl, DPoint br) {
        if (Total().AxisAligned()) {
            const Point a = Map(tl), b = Map(br);
            s_.IntersectClipRect(
                {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)});
        } else {
            const DPoint corners[] = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
            s_.ClipPolygon(MapAll(corners));
        }
    }

    void DrawPath(bool fill, bool stroke) {
        inPath_ = false;
        std::vector<Point> all;
        std::vector<std::int32_t> counts;
        for (const auto& f : path_) {
            if (f.points.size() < 2) continue;
            all.insert(all.end(), f.points.begin(), f.points.end());
            counts.push_back(static_cast<std::int32_t>(f.points.size()));
        }
        if (fill && !counts.empty()) {
            if (stroke)
                UsePen();
            else
                Send(Pen{0, kBlack, PenStyle::Null});
            UseBrush();
            s_.PolyPolygon(all, counts, dc_.fill);
        } else if (stroke) {
            UsePen();
            for (const auto& f : path_) {
                if (f.points.size() < 2) continue;
                std::vector<Point> line = f.points;
                if (f.closed) line.push_back(line.front());
                s_.Polyline(line);
            }
        }
        path_.clear();
    }

    // --- Records ------------------------------------------------------------------------------

    static DPoint P16(const RecordReader& r, std::size_t at) {
        return {double(r.I16(at)), double(r.I16(at + 2))};
    }
    static DPoint P32(const RecordReader& r, std::size_t at) {
        return {double(r.I32(at)), double(r.I32(at + 4))};
    }
    // Plain records store their arguments last to first: y before x.
    static DPoint Yx(const RecordReader& r, std::size_t at) {
        return {double(r.I16(at + 2)), double(r.I16(at))};
    }

    void Plain(std::uint16_t fn, const RecordReader& r);
    void Enhanced(std::uint32_t type, const RecordReader& r);
    void PlainText(const RecordReader& r, bool extended);
    void PlainFont(const RecordReader& r);
    void EnhancedPoly(std::uint32_t type, const RecordReader& r);
    void EnhancedText(std::uint32_t type, const RecordReader& r);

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

void Player::Plain(std::uint16_t fn, const RecordReader& r) {
    switch (fn) {
    case wmf::SaveDc:
        SaveDc();
        break;
    case wmf::RestoreDc:
        RestoreDc(r.I16(0));
        break;
    case wmf::SetMapMode:
        SetMapMode(r.U16(0));
        break;
    case wmf::SetWindowOrg:
        SetOrigin(dc_.winOrg, Yx(r, 0));
        break;
    case wmf::SetWindowExt:
        SetExtent(dc_.winExt, Yx(r, 0));
        break;
    case wmf::SetViewportOrg:
        SetOrigin(dc_.vpOrg, Yx(r, 0));
        break;
    case wmf::SetViewportExt:
        SetExtent(dc_.vpExt, Yx(r, 0));
        break;
    case wmf::OffsetWindowOrg: {
        const DPoint d = Yx(r, 0);
        SetOrigin(dc_.winOrg, {dc_.winOrg.x + d.x, dc_.winOrg.y + d.y});
        break;
    }
    case wmf::OffsetViewportOrg: {
        const DPoint d = Yx(r, 0);
        SetOrigin(dc_.vpOrg, {dc_.vpOrg.x + d.x, dc_.vpOrg.y + d.y});
        break;
    }
    case wmf::ScaleWindowExt:
        ScaleExtent(dc_.winExt, r.I16(6), r.I16(4), r.I16(2), r.I16(0));
        break;
    case wmf::ScaleViewportExt:
        ScaleExtent(dc_.vpExt, r.I16(6), r.I16(4), r.I16(2), r.I16(0));
        break;
    case wmf::SetBkMode:
        dc_.opaque = r.U16(0) == 2;
        break;
    case wmf::SetBkColor:
        dc_.bkColor = ColorOf(r.U32(0));
        break;
    case wmf::SetTextColor:
        dc_.textColor = ColorOf(r.U32(0));
        break;
    case wmf::SetTextAlign:
        dc_.align = r.U16(0);
        break;
    case wmf::SetPolyFillMode:
        dc_.fill = r.U16(0) == 2 ? FillMode::Winding : FillMode::Alternate;
        break;
    case wmf::SelectObject:
        Select(r.U16(0));
        break;
    case wmf::DeleteObject:
        Delete(r.U16(0));
        break;
    case wmf::CreatePenIndirect: {
        Object o{Object::PenKind};
        o.pen = {r.U16(0), double(r.I16(2)), ColorOf(r.U32(6)), false};
        StoreInFreeSlot(o);
        break;
    }
    case wmf::CreateBrushIndirect: {
        Object o{Object::BrushKind};
        o.brush = {r.U16(0), ColorOf(r.U32(2)), r.U16(6)};
        StoreInFreeSlot(o);
        break;
    }
    case wmf::CreateFontIndirect:
        PlainFont(r);
        break;
    case wmf::CreatePalette:
    case wmf::CreatePatternBrush:
    case wmf::DibCreatePatternBrush:
    case wmf::CreateRegion: {
        // Not drawn, but each takes a slot, which later indices count on.
        Object o{Object::OtherKind};
        if (fn != wmf::CreatePalette && fn != wmf::CreateRegion) {
            o.kind = Object::BrushKind;
            o.brush = {kBsSolid, Rgb(128, 128, 128), 0};
        }
        StoreInFreeSlot(o);
        break;
    }
    case wmf::MoveTo:
        MoveTo(Yx(r, 0));
        break;
    case wmf::LineTo:
        LineTo(Yx(r, 0));
        break;
    case wmf::Polygon:
    case wmf::Polyline: {
        std::vector<DPoint> pts;
        const std::size_t n = static_cast<std::size_t>(std::max<std::int16_t>(r.I16(0), 0));
        for (std::size_t i = 0; i < n; ++i)
            pts.push_back(P16(r, 2 + 4 * i));
        Poly(pts, fn == wmf::Polygon);
        break;
    }
    case wmf::PolyPolygon: {
        const std::size_t polygons = r.U16(0);
        std::vector<std::int32_t> counts;
        std::vector<DPoint> pts;
        std::size_t at = 2 + 2 * polygons;
        for (std::size_t i = 0; i < polygons; ++i) {
            const std::uint16_t n = r.U16(2 + 2 * i);
            counts.push_back(n);
            for (std::size_t k = 0; k < n; ++k, at += 4)
                pts.push_back(P16(r, at));
        }
        PolyPoly(pts, counts);
        break;
    }
    case wmf::Rectangle:
        BoxShape(Shape::Rectangle, Yx(r, 4), Yx(r, 0));
        break;
    case wmf::Ellipse:
        BoxShape(Shape::Ellipse, Yx(r, 4), Yx(r, 0));
        break;
    case wmf::RoundRect:
        RoundRect(Yx(r, 8), Yx(r, 4), Yx(r, 0));
        break;
    case wmf::Arc:
        BoxShape(Shape::Arc, Yx(r, 12), Yx(r, 8), Yx(r, 4), Yx(r, 0));
        break;
    case wmf::Pie:
        BoxShape(Shape::Pie, Yx(r, 12), Yx(r, 8), Yx(r, 4), Yx(r, 0));
        break;
    case wmf::Chord:
        BoxShape(Shape::Chord, Yx(r, 12), Yx(r, 8), Yx(r, 4), Yx(r, 0));
        break;
    case wmf::IntersectClipRect:
        ClipRect(Yx(r, 4), Yx(r, 0));
        break;
    case wmf::TextOut:
        PlainText(r, false);
        break;
    case wmf::ExtTextOut:
        PlainText(r, true);
        break;
    default:
        break;
    }
}

void Player::PlainFont(const RecordReader& r) {
    Object o{Object::FontKind};
    o.font.height = r.I16(0);
    o.font.escapement = r.I16(4);
    o.font.weight = r.I16(8);
    o.font.italic = r.U8(10) != 0;
    o.font.underline = r.U8(11) != 0;
    const std::size_t faceBytes = std::min<std::size_t>(32, r.Size() - 18);
    o.font.face = AnsiToUtf8(r.Bytes(18, faceBytes));
    StoreInFreeSlot(o);
}

void Player::PlainText(const RecordReader& r, bool extended) {
    if (!extended) {
        const std::size_t length = static_cast<std::size_t>(std::max<std::int16_t>(r.I16(0), 0));
        const std::size_t padded = (length + 1) & ~std::size_t{1};
        Text(Yx(r, 2 + padded), AnsiToUtf8(r.Bytes(2, length)), 0, nullptr);
        return;
    }
    const std::uint16_t options = r.U16(6);
    const std::size_t length = static_cast<std::size_t>(std::max<std::int16_t>(r.I16(4), 0));
    const bool hasRect = options & (kEtoOpaque | kEtoClipped);
    const Rect rect{r.I16(8), r.I16(10), r.I16(12), r.I16(14)};
    Text(Yx(r, 0), AnsiToUtf8(r.Bytes(hasRect ? 16 : 8, length)), options, hasRect ? &rect : nullptr);
}

void Player::Enhanced(std::uint32_t type, const RecordReader& r) {
    switch (type) {
    case emf::SaveDc:
        SaveDc();
        break;
    case emf::RestoreDc:
        RestoreDc(r.I32(0));
        break;
    case emf::SetMapMode:
        SetMapMode(r.U32(0));
        break;
    case emf::SetWindowOrgEx:
        SetOrigin(dc_.winOrg, P32(r, 0));
        break;
    case emf::SetWindowExtEx:
        SetExtent(dc_.winExt, P32(r, 0));
        break;
    case emf::SetViewportOrgEx:
        SetOrigin(dc_.vpOrg, P32(r, 0));
        break;
    case emf::SetViewportExtEx:
        SetExtent(dc_.vpExt, P32(r, 0));
        break;
    case emf::ScaleViewportExtEx:
        ScaleExtent(dc_.vpExt, r.I32(0), r.I32(4), r.I32(8), r.I32(12));
        break;
    case emf::ScaleWindowExtEx:
        ScaleExtent(dc_.winExt, r.I32(0), r.I32(4), r.I32(8), r.I32(12));
        break;
    case emf::SetWorldTransform:
    case emf::ModifyWorldTransform: {
        const Affine x{r.F32(0), r.F32(4), r.F32(8), r.F32(12), r.F32(16), r.F32(20)};
        if (!std::isfinite(x.a) || !std::isfinite(x.b) || !std::isfinite(x.c) || !std::isfinite(x.d) ||
            !std::isfinite(x.e) || !std::isfinite(x.f))
            break;
        const std::uint32_t mode = type == emf::SetWorldTransform ? 4 : r.U32(24);
        if (mode == 1) dc_.world = {};
        if (mode == 2) dc_.world = Then(x, dc_.world);
        if (mode == 3) dc_.world = Then(dc_.world, x);
        if (mode == 4) dc_.world = x;
        dirty_ = true;
        break;
    }
    case emf::SetBkMode:
        dc_.opaque = r.U32(0) == 2;
        break;
    case emf::SetBkColor:
        dc_.bkColor = ColorOf(r.U32(0));
        break;
    case emf::SetTextColor:
        dc_.textColor = ColorOf(r.U32(0));
        break;
    case emf::SetTextAlign:
        dc_.align = r.U32(0);
        break;
    case emf::SetPolyFillMode:
        dc_.fill = r.U32(0) == 2 ? FillMode::Winding : FillMode::Alternate;
        break;
    case emf::SelectObject:
        Select(r.U32(0));
        break;
    case emf::DeleteObject:
        Delete(r.U32(0));
        break;
    case emf::CreatePen: {
        Object o{Object::PenKind};
        o.pen = {r.U32(4), double(r.I32(8)), ColorOf(r.U32(16)), false};
        Store(r.U32(0), o);
        break;
    }
    case emf::ExtCreatePen: {
        Object o{Object::PenKind};
        const std::uint32_t style = r.U32(20);
        o.pen = {style, double(r.U32(24)), ColorOf(r.U32(32)), (style & kPsGeometric) == 0};
        if (r.U32(28) == kBsNull) o.pen.style = kPsNull;
        Store(r.U32(0), o);
        break;
    }
    case emf::CreateBrushIndirect: {
        Object o{Object::BrushKind};
        o.brush = {r.U32(4), ColorOf(r.U32(8)), r.U32(12)};
        Store(r.U32(0), o);
        break;
    }
    case emf::CreateMonoBrush:
    case emf::CreateDibPatternBrushPt: {
        Object o{Object::BrushKind};
        o.brush = {kBsSolid, Rgb(128, 128, 128), 0};
        Store(r.U32(0), o);
        break;
    }
    case emf::ExtCreateFontIndirectW: {
        Object o{Object::FontKind};
        o.font.height = r.I32(4);
        o.font.escapement = r.I32(12);
        o.font.weight = r.I32(20);
        o.font.italic = r.U8(24) != 0;
        o.font.underline = r.U8(25) != 0;
        o.font.face = Utf16ToUtf8(r.Bytes(32, 64));
        Store(r.U32(0), o);
        break;
    }
    case emf::MoveToEx:
        MoveTo(P32(r, 0));
        break;
    case emf::LineTo:
        LineTo(P32(r, 0));
        break;
    case emf::Rectangle:
        BoxShape(Shape::Rectangle, P32(r, 0), P32(r, 8));
        break;
    case emf::Ellipse:
        BoxShape(Shape::Ellipse, P32(r, 0), P32(r, 8));
        break;
    case emf::RoundRect:
        RoundRect(P32(r, 0), P32(r, 8), P32(r, 16));
        break;
    case emf::Arc:
        BoxShape(Shape::Arc, P32(r, 0), P32(r, 8), P32(r, 16), P32(r, 24));
        break;
    case emf::Pie:
        BoxShape(Shape::Pie, P32(r, 0), P32(r, 8), P32(r, 16), P32(r, 24));
        break;
    case emf::Chord:
        BoxShape(Shape::Chord, P32(r, 0), P32(r, 8), P32(r, 16), P32(r, 24));
        break;
    case emf::IntersectClipRect:
        ClipRect(P32(r, 0), P32(r, 8));
        break;
    case emf::BeginPath:
        path_.clear();
        inPath_ = true;
        break;
    case emf::EndPath:
        inPath_ = false;
        break;
    case emf::AbortPath:
        path_.clear();
        inPath_ = false;
        break;
    case emf::CloseFigure:
        if (!path_.empty()) path_.back().closed = true;
        break;
    case emf::FillPath:
        DrawPath(true, false);
        break;
    case emf::StrokePath:
        DrawPath(false, true);
        break;
    case emf::StrokeAndFillPath:
        DrawPath(true, true);
        break;
    case emf::SelectClipPath:
        // One figure narrows the clip; the surface has no clip of several figures.
        if (path_.size() == 1 && path_.front().points.size() >= 3 && (r.U32(0) == 1 || r.U32(0) == 5))
            s_.ClipPolygon(path_.front().points);
        path_.clear();
        inPath_ = false;
        break;
    case emf::ExtTextOutA:
    case emf::ExtTextOutW:
        EnhancedText(type, r);
        break;
    default:
        EnhancedPoly(type, r);
        break;
    }
}

void Player::EnhancedPoly(std::uint32_t type, const RecordReader& r) {
    const bool wide = type == emf::PolyBezier || type == emf::Polygon || type == emf::Polyline ||
                      type == emf::PolyBezierTo || type == emf::PolylineTo || type == emf::PolyPolyline ||
                      type == emf::PolyPolygon;
    const auto point = [&](std::size_t at, std::size_t i) {
        return wide ? P32(r, at + 8 * i) : P16(r, at + 4 * i);
    };
    switch (type) {
    case emf::Polygon:
    case emf::Polyline:
    case emf::Polygon16:
    case emf::Polyline16:
    case emf::PolylineTo:
    case emf::PolylineTo16:
    case emf::PolyBezier:
    case emf::PolyBezier16:
    case emf::PolyBezierTo:
    case emf::PolyBezierTo16: {
        std::vector<DPoint> pts;
        const std::size_t n = r.U32(16);
        for (std::size_t i = 0; i < n; ++i)
            pts.push_back(point(20, i));
        if (type == emf::PolyBezier || type == emf::PolyBezier16) return Bezier(pts, false);
        if (type == emf::PolyBezierTo || type == emf::PolyBezierTo16) return Bezier(pts, true);
        if (type == emf::PolylineTo || type == emf::PolylineTo16) {
            for (const auto& p : pts)
                LineTo(p);
            return;
        }
        Poly(pts, type == emf::Polygon || type == emf::Polygon16);
        return;
    }
    case emf::PolyPolyline:
    case emf::PolyPolygon:
    case emf::PolyPolyline16:
    case emf::PolyPolygon16: {
        const std::size_t polygons = r.U32(16), total = r.U32(20);
        std::vector<std::int32_t> counts;
        std::vector<DPoint> pts;
        for (std::size_t i = 0; i < polygons; ++i)
            counts.push_back(static_cast<std::int32_t>(r.U32(24 + 4 * i)));
        for (std::size_t i = 0; i < total; ++i)
            pts.push_back(point(24 + 4 * polygons, i));
        if (type == emf::PolyPolygon || type == emf::PolyPolygon16) return PolyPoly(pts, counts);
        std::size_t at = 0;
        for (const auto n : counts) {
            Poly(std::span(pts).subspan(at, static_cast<std::size_t>(n)), false);
            at += static_cast<std::size_t>(n);
        }
        return;
    }
    default:
        return;
    }
}

void Player::EnhancedText(std::uint32_t type, const RecordReader& r) {
    const std::size_t chars = r.U32(36);
    const std::size_t offset = r.U32(40);
    const std::uint32_t options = r.U32(44);
    const std::span<const std::uint8_t> bytes =
        chars == 0 || offset < 8 ? std::span<const std::uint8_t>{}
                                 : r.Bytes(offset - 8, chars * (type == emf::ExtTextOutW ? 2 : 1));
    const std::string text = type == emf::ExtTextOutW ? Utf16ToUtf8(bytes) : AnsiToUtf8(bytes);
    const Rect rect{r.I32(48), r.I32(52), r.I32(56), r.I32(60)};
    const bool hasRect = (options & (kEtoOpaque | kEtoClipped)) != 0;
    Text(P32(r, 28), text, options, hasRect ? &rect : nullptr);
}

} // namespace

void PlayMetafile(const Metafile& mf, Surface& surface, const Rect& box, const std::optional<Rect>& window) {
    Player(mf, surface, box, window).Run();
}
