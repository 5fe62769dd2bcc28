// Drawing and paths of the metafile player's device context.
#include "graphics/MetafileDc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace metafile_play {

namespace {

constexpr int kCircleSegments = 64;
constexpr int kBezierSegments = 16;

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

} // namespace

// --- Drawing -----------------------------------------------------------------------------------

std::vector<Point> MetafileDc::MapAll(std::span<const DPoint> pts) {
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const DPoint& p : pts)
        out.push_back(Map(p));
    return out;
}

void MetafileDc::AddFigure(std::vector<Point> pts, bool closed) {
    if (pts.empty()) return;
    path_.push_back({std::move(pts), closed});
}

void MetafileDc::Poly(std::span<const DPoint> pts, bool closed) {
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

void MetafileDc::PolyPoly(std::span<const DPoint> pts, std::span<const std::int32_t> counts) {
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

void MetafileDc::LineTo(DPoint p) {
    if (inPath_) {
        if (path_.empty() || path_.back().closed) AddFigure({Map(dc_.current)}, false);
        path_.back().points.push_back(Map(p));
    } else {
        UsePen();
        s_.Line(Map(dc_.current), Map(p));
    }
    dc_.current = p;
}

void MetafileDc::MoveTo(DPoint p) {
    dc_.current = p;
    if (inPath_) AddFigure({Map(p)}, false);
}

// The surface draws these as they are when the mapping keeps axes apart; otherwise they
// become polygons.
void MetafileDc::BoxShape(Shape shape, DPoint tl, DPoint br, DPoint start, DPoint end) {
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

void MetafileDc::RoundRect(DPoint tl, DPoint br, DPoint corner) {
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

// Béziers are flattened in the surface's co-ordinates: the curve of mapped control points is
// the mapped curve.
void MetafileDc::Bezier(std::span<const DPoint> pts, bool fromCurrent) {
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

void MetafileDc::Text(DPoint at, const std::string& text, std::uint32_t options, const Rect* clip) {
    if (inPath_) return;
    if (dc_.align & 1) at = dc_.current; // the text goes where the current position is
    UseTextState();
    Rect r{};
    if (clip) {
        r = Spanned(Map({double(clip->left), double(clip->top)}),
                    Map({double(clip->right), double(clip->bottom)}));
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

namespace {

Rect BoundsOf(std::span<const Point> pts) {
    Rect r{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const Point& p : pts)
        r = {std::min(r.left, p.x), std::max(r.top, p.y), std::max(r.right, p.x), std::min(r.bottom, p.y)};
    return r;
}

} // namespace

void MetafileDc::ClipRect(DPoint tl, DPoint br) {
    if (Total().AxisAligned()) {
        const Rect r = Spanned(Map(tl), Map(br));
        s_.IntersectClipRect(r);
        NarrowClip(r);
    } else {
        const DPoint corners[] = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
        const auto pts = MapAll(corners);
        s_.ClipPolygon(pts);
        NarrowClip(BoundsOf(pts));
    }
}

void MetafileDc::NarrowClip(const Rect& r) {
    const Rect c = dc_.clipBounds.value_or(r);
    dc_.clipBounds = Rect{std::max(c.left, r.left), std::min(c.top, r.top), std::min(c.right, r.right),
                          std::max(c.bottom, r.bottom)};
}

// How far the picture may draw while only the caller's clip applies: its box and as much again
// on every side.
Rect MetafileDc::Reach() const {
    const Rect b = Spanned({box_.left, box_.top}, {box_.right, box_.bottom});
    const std::int64_t margin = std::max(std::int64_t{b.right} - b.left, std::int64_t{b.top} - b.bottom);
    const auto at = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return {at(b.left - margin), at(b.top + margin), at(b.right + margin), at(b.bottom - margin)};
}

// The surface clips to polygons only, so the clip bounds minus the rectangle become one
// polygon: the bounds, a slit in to the rectangle, the rectangle, and back along the slit.
// Alternate filling drops the rectangle, and the slit's two edges cancel. Bounds grown to take
// in the rectangle change nothing, since the clip only ever narrows.
void MetafileDc::ExcludeClipRect(DPoint tl, DPoint br) {
    if (tl.x == br.x || tl.y == br.y) return;
    const DPoint corners[] = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
    const auto hole = MapAll(corners);
    const Rect h = BoundsOf(hole);
    Rect o = dc_.clipBounds.value_or(Reach());
    o = {std::min(o.left, h.left), std::max(o.top, h.top), std::max(o.right, h.right),
         std::min(o.bottom, h.bottom)};
    std::vector<Point> pts = {
        {o.left, o.top}, {o.right, o.top}, {o.right, o.bottom}, {o.left, o.bottom}, {o.left, o.top}};
    pts.insert(pts.end(), hole.begin(), hole.end());
    pts.push_back(hole.front());
    s_.ClipPolygon(pts);
}

// --- Paths -------------------------------------------------------------------------------------

void MetafileDc::BeginPath() {
    path_.clear();
    inPath_ = true;
}

void MetafileDc::AbortPath() {
    path_.clear();
    inPath_ = false;
}

void MetafileDc::CloseFigure() {
    if (!path_.empty()) path_.back().closed = true;
}

void MetafileDc::DrawPath(bool fill, bool stroke) {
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

void MetafileDc::SelectClipPath(std::uint32_t mode) {
    // One figure narrows the clip; the surface has no clip of several figures.
    if (path_.size() == 1 && path_.front().points.size() >= 3 && (mode == 1 || mode == 5)) {
        s_.ClipPolygon(path_.front().points);
        NarrowClip(BoundsOf(path_.front().points));
    }
    path_.clear();
    inPath_ = false;
}

} // namespace metafile_play
