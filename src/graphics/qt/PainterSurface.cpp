// Drawing through QPainter in device coordinates, mapped from 0.1 mm with y up.
#include "graphics/qt/PainterSurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A font of height 0 asks for the device's ordinary size; about 12 point.
constexpr std::int32_t kDefaultCellHeight = 42;
// Em size at which a face's cell height is measured; large enough that rounding is negligible.
constexpr int kReferencePixels = 1000;

QColor ToQColor(Color c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Qt::PenStyle ToQt(PenStyle s) {
    switch (s) {
    case PenStyle::Solid:
        return Qt::SolidLine;
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::Null:
        return Qt::NoPen;
    }
    return Qt::SolidLine;
}

Qt::PenCapStyle ToQt(PenCap c) {
    switch (c) {
    case PenCap::Round:
        return Qt::RoundCap;
    case PenCap::Square:
        return Qt::SquareCap;
    case PenCap::Flat:
        return Qt::FlatCap;
    }
    return Qt::RoundCap;
}

Qt::PenJoinStyle ToQt(PenJoin j) {
    switch (j) {
    case PenJoin::Round:
        return Qt::RoundJoin;
    case PenJoin::Bevel:
        return Qt::BevelJoin;
    case PenJoin::Miter:
        return Qt::MiterJoin;
    }
    return Qt::RoundJoin;
}

Qt::BrushStyle ToQt(Hatch h) {
    switch (h) {
    case Hatch::Horizontal:
        return Qt::HorPattern;
    case Hatch::Vertical:
        return Qt::VerPattern;
    case Hatch::ForwardDiagonal:
        return Qt::FDiagPattern;
    case Hatch::BackwardDiagonal:
        return Qt::BDiagPattern;
    case Hatch::Cross:
        return Qt::CrossPattern;
    case Hatch::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::HorPattern;
}

Qt::FillRule ToQt(FillMode mode) {
    return mode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill;
}

enum class Horizontal { Left, Center, Right };

Horizontal HorizontalOf(std::uint32_t align) {
    switch (align & AlignCenter) {
    case AlignCenter:
        return Horizontal::Center;
    case AlignRight:
        return Horizontal::Right;
    default:
        return Horizontal::Left;
    }
}

} // namespace

PainterSurface::PainterSurface(QPainter& painter, double zoom, QPointF origin) : painter_(painter) {
    const QPaintDevice* device = painter_.device();
    const int dpiX = device ? device->logicalDpiX() : 96;
    const int dpiY = device ? device->logicalDpiY() : 96;
    scaleX_ = dpiX / 254.0 * zoom;
    scaleY_ = dpiY / 254.0 * zoom;
    toDevice_ = QTransform(scaleX_, 0, 0, -scaleY_, origin.x(), origin.y());

    facts_.dpiX = dpiX;
    facts_.dpiY = dpiY;
    if (device) {
        facts_.pageSize = {static_cast<std::int32_t>(std::lround(device->width() * 254.0 / dpiX)),
                           static_cast<std::int32_t>(std::lround(device->height() * 254.0 / dpiY))};
    }

    painter_.save();
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    UseFont(state_.font);
    ApplyPen();
    ApplyBrush();
    ApplyBackground();
}

PainterSurface::~PainterSurface() {
    for (std::size_t i = 0; i < saved_.size(); ++i)
        painter_.restore();
    painter_.restore();
}

QRectF PainterSurface::MapRect(const Rect& r) const {
    return QRectF(Map({r.left, r.top}), Map({r.right, r.bottom})).normalized();
}

QPolygonF PainterSurface::MapPoints(std::span<const Point> points) const {
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points)
        poly.append(Map(p));
    return poly;
}

// ---- State

void PainterSurface::ApplyPen() {
    const Pen& p = state_.pen;
    if (p.style == PenStyle::Null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(p.color));
    const std::int32_t width = std::abs(p.width);
    pen.setCosmetic(width == 0); // the thinnest line the device can draw
    pen.setWidthF(width == 0 ? 0.0 : width * (scaleX_ + scaleY_) / 2);
    pen.setStyle(ToQt(p.style));
    pen.setCapStyle(ToQt(p.cap));
    pen.setJoinStyle(ToQt(p.join));
    pen.setMiterLimit(10); // the drawing code's original platform cut mitres at 10, Qt at 2
    painter_.setPen(pen);
}

void PainterSurface::ApplyBrush() {
    const Brush& b = state_.brush;
    switch (b.style) {
    case BrushStyle::Solid:
        painter_.setBrush(QBrush(ToQColor(b.color)));
        break;
    case BrushStyle::Null:
        painter_.setBrush(Qt::NoBrush);
        break;
    case BrushStyle::Hatched:
        painter_.setBrush(QBrush(ToQColor(b.color), ToQt(b.hatch)));
        break;
    }
}

void PainterSurface::ApplyBackground() {
    // Qt's opaque mode fills behind text, dash gaps and hatching, just as the drawing code expects.
    painter_.setBackground(QBrush(ToQColor(state_.background)));
    painter_.setBackgroundMode(state_.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
}

// Every change of the painter's state costs a state block in PDF output, so unchanged pens,
// brushes and fonts are not set again.
void PainterSurface::SetPen(const Pen& pen) {
    if (pen == state_.pen) return;
    state_.pen = pen;
    ApplyPen();
}

void PainterSurface::SetBrush(const Brush& brush) {
    if (brush == state_.brush) return;
    state_.brush = brush;
    ApplyBrush();
}

double PainterSurface::CellRatio(const QFont& font) {
    const auto key = std::make_tuple(font.family().toStdString(), font.weight(), font.italic());
    if (auto it = cellRatios_.find(key); it != cellRatios_.end()) return it->second;
    QFont reference(font);
    reference.setPixelSize(kReferencePixels);
    const QFontMetricsF m(reference);
    const double cell = m.ascent() + m.descent();
    const double ratio = cell > 0 ? cell / kReferencePixels : 1.0;
    cellRatios_.emplace(key, ratio);
    return ratio;
}

QFont PainterSurface::MakeFont(const Font& f) {
    QFont q(ToQString(f.face));
    q.setWeight(static_cast<QFont::Weight>(std::clamp(f.weight == 0 ? 400 : f.weight, 1, 1000)));
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    // Unhinted, unkerned outlines measure the same on screen, paper and PDF, so a layout made
    // for one fits the others.
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setKerning(false);
    // A positive height is the cell (ascent + descent), a negative one the em size.
    double emPixels = 0;
    if (f.height < 0) {
        emPixels = -static_cast<double>(f.height) * scaleY_;
    } else {
        const std::int32_t cell = f.height == 0 ? kDefaultCellHeight : f.height;
        emPixels = cell * scaleY_ / CellRatio(q);
    }
    const QPaintDevice* device = painter_.device();
    const int dpiY = device ? device->logicalDpiY() : 96;
    // Points rather than pixels: QFont keeps fractional point sizes, and the painter converts
    // them with this same device's DPI.
    q.setPointSizeF(std::max(emPixels, 0.01) * 72.0 / dpiY);
    return q;
}

void PainterSurface::SetFont(const Font& font) {
    if (font == state_.font) return;
    state_.font = font;
    UseFont(font);
}

void PainterSurface::UseFont(const Font& font) {
    state_.qfont = MakeFont(font);
    painter_.setFont(state_.qfont);
    constexpr int kMeasurePixels = 1000;
    const QPaintDevice* device = painter_.device();
    const int dpiY = device ? device->logicalDpiY() : 96;
    const double emUnits = state_.qfont.pointSizeF() * dpiY / 72.0 / scaleY_;
    state_.measureFont = state_.qfont;
    state_.measureFont.setPixelSize(kMeasurePixels);
    state_.measureScale = emUnits > 0 ? kMeasurePixels / emUnits : 1.0;
}

// The glyphs are drawn from the measuring font scaled down, so that text covers exactly the
// room it was measured for at every resolution.
void PainterSurface::DrawMeasured(const QTransform& place, QPointF baselinePx, const QString& text) {
    const double k = scaleY_ / state_.measureScale;
    QTransform t = place;
    t.translate(baselinePx.x(), baselinePx.y());
    t.scale(k, k);
    // One saved state per text: each costs a block of state in PDF output.
    painter_.save();
    painter_.setTransform(t, true);
    painter_.setFont(state_.measureFont);
    painter_.setPen(ToQColor(state_.textColor));
    painter_.drawText(QPointF(0, 0), text);
    painter_.restore();
}

double PainterSurface::AdvanceUnits(const QString& text) const {
    return QFontMetricsF(state_.measureFont).horizontalAdvance(text) / state_.measureScale;
}

void PainterSurface::SetTextColor(Color color) {
    state_.textColor = color;
}

void PainterSurface::SetBackground(Color color, bool opaque) {
    if (color == state_.background && opaque == state_.opaque) return;
    state_.background = color;
    state_.opaque = opaque;
    ApplyBackground();
}

void PainterSurface::SetTextAlign(std::uint32_t align) {
    state_.align = align;
}

void PainterSurface::SaveState() {
    saved_.push_back(state_);
    painter_.save();
}

void PainterSurface::RestoreState() {
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
    painter_.restore(); // pen, brush, font, background and clip together
}

// ---- Shapes

void PainterSurface::Line(Point from, Point to) {
    painter_.drawLine(QLineF(Map(from), Map(to)));
}

void PainterSurface::Polyline(std::span<const Point> points) {
    if (points.size() < 2) return;
    painter_.drawPolyline(MapPoints(points));
}

void PainterSurface::Polygon(std::span<const Point> points, FillMode mode) {
    if (points.size() < 2) return;
    painter_.drawPolygon(MapPoints(points), ToQt(mode));
}

void PainterSurface::PolyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts,
                                 FillMode mode) {
    QPainterPath path;
    path.setFillRule(ToQt(mode));
    std::size_t first = 0;
    for (const std::int32_t count : counts) {
        if (count <= 0) continue;
        const auto n = static_cast<std::size_t>(count);
        if (n > points.size() - first) break; // counts claim more points than were given
        path.addPolygon(MapPoints(points.subspan(first, n)));
        path.closeSubpath();
        first += n;
    }
    painter_.drawPath(path);
}

void PainterSurface::Rectangle(const Rect& r) {
    painter_.drawRect(MapRect(r));
}

void PainterSurface::Ellipse(const Rect& r) {
    painter_.drawEllipse(MapRect(r));
}

void PainterSurface::DrawArcShape(const Rect& r, Point start, Point end, ArcKind kind) {
    const QRectF box = MapRect(r);
    if (box.width() <= 0 || box.height() <= 0) return;
    const QPointF centre = box.center();
    // The rays through start and end meet the ellipse where its parameter (the angle Qt's
    // arcs take) has this tangent; on the device y points down, so turn it back.
    const auto angle = [&](Point p) {
        const QPointF d = Map(p) - centre;
        return qRadiansToDegrees(std::atan2(-d.y() / box.height(), d.x() / box.width()));
    };
    const double from = angle(start);
    double sweep = angle(end) - from;
    while (sweep <= 0)
        sweep += 360; // the same ray twice is the whole ellipse

    QPainterPath path;
    if (kind == ArcKind::Pie) {
        path.moveTo(centre);
        path.arcTo(box, from, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(box, from);
        path.arcTo(box, from, sweep);
        if (kind == ArcKind::Chord) path.closeSubpath();
    }
    if (kind == ArcKind::Open) {
        painter_.strokePath(path, painter_.pen());
    } else {
        painter_.drawPath(path);
    }
}

void PainterSurface::Arc(const Rect& r, Point start, Point end) {
    DrawArcShape(r, start, end, ArcKind::Open);
}

void PainterSurface::Pie(const Rect& r, Point start, Point end) {
    DrawArcShape(r, start, end, ArcKind::Pie);
}

void PainterSurface::Chord(const Rect& r, Point start, Point end) {
    DrawArcShape(r, start, end, ArcKind::Chord);
}

void PainterSurface::FillRect(const Rect& r, Color color) {
    painter_.fillRect(MapRect(r), ToQColor(color));
}

// ---- Text

double PainterSurface::CellHeightPx() const {
    const QFontMetricsF m(state_.measureFont);
    return (m.ascent() + m.descent()) / state_.measureScale * scaleY_;
}

void PainterSurface::TextOut(Point at, std::string_view utf8) {
    const QString text = ToQString(utf8);
    const QFontMetricsF m(state_.measureFont);
    const double toPx = scaleY_ / state_.measureScale;
    const double advance = AdvanceUnits(text) * scaleX_;
    QPointF baseline;
    switch (HorizontalOf(state_.align)) {
    case Horizontal::Left:
        baseline.setX(0);
        break;
    case Horizontal::Center:
        baseline.setX(-advance / 2);
        break;
    case Horizontal::Right:
        baseline.setX(-advance);
        break;
    }
    switch (state_.align & AlignBaseline) {
    case AlignBaseline:
        baseline.setY(0);
        break;
    case AlignBottom:
        baseline.setY(-m.descent() * toPx);
        break;
    default:
        baseline.setY(m.ascent() * toPx);
        break;
    }
    QTransform place = QTransform::fromTranslate(Map(at).x(), Map(at).y());
    // Escapement turns the text about its reference point, counter-clockwise on the page.
    if (state_.font.escapement != 0) place.rotate(-state_.font.escapement / 10.0);
    DrawMeasured(place, baseline, text);
}

Size PainterSurface::TextExtent(std::string_view utf8) {
    const QFontMetricsF m(state_.measureFont);
    return {static_cast<std::int32_t>(std::lround(AdvanceUnits(ToQString(utf8)))),
            static_cast<std::int32_t>(std::lround((m.ascent() + m.descent()) / state_.measureScale))};
}

void PainterSurface::LayOutWrapped(QTextLayout& layout, double width) const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width * state_.measureScale);
    layout.endLayout();
}

std::int32_t PainterSurface::WrappedTextHeight(std::string_view utf8, std::int32_t width) {
    QTextLayout layout(ToQString(utf8), state_.measureFont);
    LayOutWrapped(layout, std::abs(width));
    const int lines = std::max(1, layout.lineCount());
    return static_cast<std::int32_t>(std::lround(lines * CellHeightPx() / scaleY_));
}

void PainterSurface::DrawWrappedText(const Rect& r, std::string_view utf8, std::uint32_t align) {
    const QString text = ToQString(utf8);
    const QRectF box = MapRect(r);
    QTextLayout layout(text, state_.measureFont);
    LayOutWrapped(layout, box.width() / scaleX_);
    const QFontMetricsF m(state_.measureFont);
    const double toPx = scaleY_ / state_.measureScale;
    const double cell = CellHeightPx();
    // Lines sit one cell apart, without the font's extra leading, broken where the measuring
    // font broke them.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString part = text.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && part.back().isSpace()) // the blank a line was broken at
            part.chop(1);
        const double advance = AdvanceUnits(part) * scaleX_;
        double x = box.left();
        switch (HorizontalOf(align)) {
        case Horizontal::Left:
            break;
        case Horizontal::Center:
            x += (box.width() - advance) / 2;
            break;
        case Horizontal::Right:
            x += box.width() - advance;
            break;
        }
        DrawMeasured(QTransform(), QPointF(x, box.top() + i * cell + m.ascent() * toPx), part);
    }
}

// ---- Clipping

void PainterSurface::IntersectClipRect(const Rect& r) {
    painter_.setClipRect(MapRect(r), Qt::IntersectClip);
}

void PainterSurface::ClipPolygon(std::span<const Point> points) {
    QPainterPath path;
    path.addPolygon(MapPoints(points));
    path.closeSubpath();
    painter_.setClipPath(path, Qt::IntersectClip);
}

bool PainterSurface::RectVisible(const Rect& r) {
    const QRectF box = MapRect(r);
    QRectF area;
    if (const QPaintDevice* device = painter_.device()) {
        area = painter_.worldTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    }
    if (painter_.hasClipping()) {
        area &= painter_.clipBoundingRect();
        if (area.isEmpty()) return false;
    }
    // Inclusive, so that a horizontal or vertical line (a rectangle of no width) counts.
    return box.left() <= area.right() && box.right() >= area.left() && box.top() <= area.bottom() &&
           box.bottom() >= area.top();
}

// ---- Bitmaps

void PainterSurface::DrawBitmap(const Rect& r, std::int32_t width, std::int32_t height,
                                std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || width > INT32_MAX / 4) return;
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 > rgba.size()) return;
    const QImage image(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888);
    painter_.drawImage(MapRect(r), image);
}
