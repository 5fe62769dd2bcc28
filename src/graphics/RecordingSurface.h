// A surface that keeps every call with its exact arguments, so tests can say what was drawn
// without comparing pictures.
#pragma once

#include "graphics/Surface.h"

#include <string>
#include <vector>

class RecordingSurface : public Surface {
public:
    // One call: its name, the points and integers it received, and its text if any.
    struct Call {
        std::string op;
        std::vector<Point> points;
        std::vector<std::int64_t> values;
        std::string text;
        // State in force when a shape or text was drawn.
        Pen pen;
        Brush brush;
        Font font;
    };

    explicit RecordingSurface(DeviceFacts device = {}) : device_(device) {}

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
    void DrawWrappedText(const Rect& r, std::string_view utf8, std::uint32_t align) override;

    void IntersectClipRect(const Rect& r) override;
    void ClipPolygon(std::span<const Point> points) override;
    bool RectVisible(const Rect& r) override;

    void DrawBitmap(const Rect& r, std::int32_t width, std::int32_t height,
                    std::span<const std::uint8_t> rgba) override;

    DeviceFacts Device() const override { return device_; }

    const std::vector<Call>& Calls() const { return calls_; }
    // Only the calls that draw something (no state changes).
    std::vector<Call> Drawing() const;
    // The calls with this name.
    std::vector<Call> Named(std::string_view op) const;
    void Clear() { calls_.clear(); }

    // Text is measured as if every character were 0.6 × the font height wide and lines were
    // the font height apart: simple, exact and the same on every machine.
    static Size MeasureText(std::string_view utf8, const Font& font);

private:
    struct State {
        Pen pen;
        Brush brush;
        Font font;
        Color textColor = kBlack;
        std::uint32_t align = AlignLeft | AlignTop;
    };
    Call& Record(std::string op);

    DeviceFacts device_;
    State state_;
    std::vector<State> saved_;
    std::vector<Call> calls_;
};
