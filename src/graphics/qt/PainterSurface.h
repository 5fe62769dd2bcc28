// The drawing Surface over a QPainter: screen widgets, printers, PDF files and images.
#pragma once

#include "graphics/Surface.h"

#include <QFont>
#include <QPointF>
#include <QTransform>

#include <map>
#include <tuple>
#include <vector>

class QPainter;

// Logical units are 0.1 mm with y up. The page's top-left corner is logical (0, 0), so the
// page itself lies at negative y. The surface maps into the painter's coordinates (device
// pixels unless the caller set a transform of its own) from the device's logical DPI, times
// zoom, with logical (0, 0) at origin.
//
// State starts as a default Pen and Brush, black text, left/top alignment and, as on the
// drawing code's original platform, an opaque white background. The painter's own state is
// saved on construction and given back on destruction.
class PainterSurface : public Surface {
public:
    explicit PainterSurface(QPainter& painter, double zoom = 1.0, QPointF origin = {});
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    // Logical units to painter coordinates (for hit-testing, invert it).
    const QTransform& Transform() const { return toDevice_; }
    // Printers know their printable offset and page better than the paint device does.
    void SetDeviceFacts(const DeviceFacts& facts) { facts_ = facts; }

    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetFont(const Font& font) override;
    void SetTextColor(Color color) override;
    void SetBackground(Color color, bool opaque) override;
    void SetTextAlign(std::uint32_t align) override;
    void SaveState() override;
    void RestoreState() override;

    void Line(Point from, Point to) override;
    void Polyline(std::span<const Point> points) override;
    void Polygon(std::span<const Point> points, FillMode mode) override;
    void PolyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts,
                     FillMode mode) override;
    void Rectangle(const Rect& r) override;
    void Ellipse(const Rect& r) override;
    void Arc(const Rect& r, Point start, Point end) override;
    void Pie(const Rect& r, Point start, Point end) override;
    void Chord(const Rect& r, Point start, Point end) override;
    void FillRect(const Rect& r, Color color) override;

    void TextOut(Point at, std::string_view utf8) override;
    Size TextExtent(std::string_view utf8) override;
    std::int32_t WrappedTextHeight(std::string_view utf8, std::int32_t width) override;
    // Horizontal placement in align follows TextAlign (AlignLeft, AlignCenter, AlignRight).
    void DrawWrappedText(const Rect& r, std::string_view utf8, std::uint32_t align) override;

    void IntersectClipRect(const Rect& r) override;
    void ClipPolygon(std::span<const Point> points) override;
    bool RectVisible(const Rect& r) override;

    // The picture is drawn upright in r whichever way r's corners are given.
    void DrawBitmap(const Rect& r, std::int32_t width, std::int32_t height,
                    std::span<const std::uint8_t> rgba) override;

    DeviceFacts Device() const override { return facts_; }

private:
    struct State {
        Pen pen;
        Brush brush;
        Font font;
        QFont qfont;
        // The same face at a fixed size of 1000 pixels to the em, and its pixels per logical
        // unit: text is measured with it, so that line breaks and extents are the same at every
        // resolution (the device font's size is rounded to whole pixels).
        QFont measureFont;
        double measureScale = 1;
        Color textColor = kBlack;
        Color background = kWhite;
        bool opaque = true;
        std::uint32_t align = AlignLeft | AlignTop;
    };
    enum class ArcKind { Open, Pie, Chord };

    QPointF Map(Point p) const { return toDevice_.map(QPointF(p.x, p.y)); }
    QRectF MapRect(const Rect& r) const;
    QPolygonF MapPoints(std::span<const Point> points) const;
    void ApplyPen();
    void ApplyBrush();
    void ApplyBackground();
    QFont MakeFont(const Font& font);
    double CellRatio(const QFont& font);
    double CellHeightPx() const;
    void UseFont(const Font& font);
    double AdvanceUnits(const QString& text) const;
    // Draws text in the measuring font at baselinePx, after place (device pixels).
    void DrawMeasured(const QTransform& place, QPointF baselinePx, const QString& text);
    void DrawArcShape(const Rect& r, Point start, Point end, ArcKind kind);
    // Lays out text wrapped to width (logical units) with the measuring font.
    void LayOutWrapped(class QTextLayout& layout, double width) const;

    QPainter& painter_;
    QTransform toDevice_;
    double scaleX_ = 1; // device pixels per logical unit
    double scaleY_ = 1;
    DeviceFacts facts_;
    State state_;
    std::vector<State> saved_;
    // Cell height over em size, per face, weight and slant; asking the font database each
    // time a font is chosen would be slow.
    std::map<std::tuple<std::string, int, bool>, double> cellRatios_;
};
