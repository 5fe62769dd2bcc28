// Recording of drawing calls for tests.
#include "graphics/RecordingSurface.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cstdlib>

namespace {

Rect Normalised(const Rect& r) {
    return {std::min(r.left, r.right), std::max(r.top, r.bottom), std::max(r.left, r.right),
            std::min(r.top, r.bottom)};
}

std::vector<Point> RectPoints(const Rect& r) {
    return {{r.left, r.top}, {r.right, r.bottom}};
}

} // namespace

RecordingSurface::Call& RecordingSurface::Record(std::string op) {
    Call c;
    c.op = std::move(op);
    c.pen = state_.pen;
    c.brush = state_.brush;
    c.font = state_.font;
    calls_.push_back(std::move(c));
    return calls_.back();
}

void RecordingSurface::SetPen(const Pen& pen) {
    state_.pen = pen;
    Record("SetPen").values = {pen.width, pen.color, static_cast<int>(pen.style), static_cast<int>(pen.cap)};
}

void RecordingSurface::SetBrush(const Brush& brush) {
    state_.brush = brush;
    Record("SetBrush").values = {static_cast<int>(brush.style), brush.color};
}

void RecordingSurface::SetFont(const Font& font) {
    state_.font = font;
    auto& c = Record("SetFont");
    c.values = {font.height, font.weight, font.escapement};
    c.text = font.face;
}

void RecordingSurface::SetTextColor(Color color) {
    state_.textColor = color;
    Record("SetTextColor").values = {color};
}

void RecordingSurface::SetBackground(Color color, bool opaque) {
    Record("SetBackground").values = {color, opaque ? 1 : 0};
}

void RecordingSurface::SetTextAlign(std::uint32_t align) {
    state_.align = align;
    Record("SetTextAlign").values = {align};
}

void RecordingSurface::SaveState() {
    saved_.push_back(state_);
    Record("SaveState");
}

void RecordingSurface::RestoreState() {
    if (!saved_.empty()) {
        state_ = saved_.back();
        saved_.pop_back();
    }
    Record("RestoreState");
}

void RecordingSurface::Line(Point from, Point to) {
    Record("Line").points = {from, to};
}

void RecordingSurface::Polyline(std::span<const Point> points) {
    Record("Polyline").points.assign(points.begin(), points.end());
}

void RecordingSurface::Polygon(std::span<const Point> points, FillMode mode) {
    auto& c = Record("Polygon");
    c.points.assign(points.begin(), points.end());
    c.values = {static_cast<int>(mode)};
}

void RecordingSurface::PolyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts,
                                   FillMode mode) {
    auto& c = Record("PolyPolygon");
    c.points.assign(points.begin(), points.end());
    c.values.assign(counts.begin(), counts.end());
    c.values.push_back(static_cast<int>(mode));
}

void RecordingSurface::Rectangle(const Rect& r) {
    Record("Rectangle").points = RectPoints(r);
}
void RecordingSurface::Ellipse(const Rect& r) {
    Record("Ellipse").points = RectPoints(r);
}

void RecordingSurface::Arc(const Rect& r, Point start, Point end) {
    auto& c = Record("Arc");
    c.points = RectPoints(r);
    c.points.push_back(start);
    c.points.push_back(end);
}

void RecordingSurface::Pie(const Rect& r, Point start, Point end) {
    auto& c = Record("Pie");
    c.points = RectPoints(r);
    c.points.push_back(start);
    c.points.push_back(end);
}

void RecordingSurface::Chord(const Rect& r, Point start, Point end) {
    auto& c = Record("Chord");
    c.points = RectPoints(r);
    c.points.push_back(start);
    c.points.push_back(end);
}

void RecordingSurface::FillRect(const Rect& r, Color color) {
    auto& c = Record("FillRect");
    c.points = RectPoints(r);
    c.values = {color};
}

void RecordingSurface::TextOut(Point at, std::string_view utf8) {
    auto& c = Record("TextOut");
    c.points = {at};
    c.text = std::string(utf8);
    c.values = {state_.align, state_.textColor};
}

// Fixed metrics that tests can compute by hand: the line is the font's height (cell or em size
// alike) and every character is six tenths of it wide.
Size RecordingSurface::MeasureText(std::string_view utf8, const Font& font) {
    const auto chars = static_cast<std::int32_t>(utf8::Length(utf8));
    const std::int32_t line = std::abs(font.height);
    return {chars * line * 6 / 10, line};
}

Size RecordingSurface::TextExtent(std::string_view utf8) {
    return MeasureText(utf8, state_.font);
}

std::int32_t RecordingSurface::WrappedTextHeight(std::string_view utf8, std::int32_t width) {
    // Greedy wrapping at blanks with the fixed character width of MeasureText.
    const std::int32_t line = std::abs(state_.font.height);
    const std::int32_t charWidth = std::max(1, line * 6 / 10);
    const std::int32_t perLine = std::max(1, width / charWidth);
    std::int32_t lines = 1, used = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto blank = utf8.find(' ', i);
        const auto word =
            utf8.substr(i, blank == std::string_view::npos ? std::string_view::npos : blank - i);
        const auto len = static_cast<std::int32_t>(utf8::Length(word));
        if (used > 0 && used + 1 + len > perLine) {
            ++lines;
            used = 0;
        }
        used += (used > 0 ? 1 : 0) + len;
        while (used > perLine) { // a word longer than a line breaks inside
            ++lines;
            used -= perLine;
        }
        if (blank == std::string_view::npos) break;
        i = blank + 1;
    }
    return lines * line;
}

void RecordingSurface::DrawWrappedText(const Rect& r, std::string_view utf8, std::uint32_t align) {
    auto& c = Record("DrawWrappedText");
    c.points = RectPoints(r);
    c.text = std::string(utf8);
    c.values = {align};
}

void RecordingSurface::IntersectClipRect(const Rect& r) {
    Record("IntersectClipRect").points = RectPoints(r);
}

void RecordingSurface::ClipPolygon(std::span<const Point> points) {
    Record("ClipPolygon").points.assign(points.begin(), points.end());
}

bool RecordingSurface::RectVisible(const Rect& r) {
    const Rect n = Normalised(r);
    const Size page = device_.pageSize;
    // The page runs from (0, 0) down to (width, -height) with y up.
    return n.right >= 0 && n.left <= page.cx && n.top >= -page.cy && n.bottom <= 0;
}

void RecordingSurface::DrawBitmap(const Rect& r, std::int32_t width, std::int32_t height,
                                  std::span<const std::uint8_t> rgba) {
    auto& c = Record("DrawBitmap");
    c.points = RectPoints(r);
    c.values = {width, height, static_cast<std::int64_t>(rgba.size())};
}

std::vector<RecordingSurface::Call> RecordingSurface::Drawing() const {
    static const std::vector<std::string_view> state = {
        "SetPen",       "SetBrush",  "SetFont",      "SetTextColor",      "SetBackground",
        "SetTextAlign", "SaveState", "RestoreState", "IntersectClipRect", "ClipPolygon"};
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (std::find(state.begin(), state.end(), c.op) == state.end()) out.push_back(c);
    return out;
}

std::vector<RecordingSurface::Call> RecordingSurface::Named(std::string_view op) const {
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}
