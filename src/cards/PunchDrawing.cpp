// Drawing of punch patterns. Rectangles keep y up, so the height bottom − top is negative and
// rows go down the page; products are truncated towards zero unless MulDiv rounds them.
#include "cards/PunchDrawing.h"

#include "graphics/Surface.h"
#include "model/PunchPattern.h"
#include "platform/MulDiv.h"

namespace {

constexpr int kPinColumns = 9;
constexpr int kEmitColumns = 10;
constexpr int kEmitRows = 15;
constexpr Color kCardLineGrey = Rgb(192, 192, 192);

Pen SolidPen(std::int32_t width, Color color = kBlack) {
    Pen pen;
    pen.width = width;
    pen.color = color;
    return pen;
}

} // namespace

void DrawPunchPattern(Surface& surface, const PunchPattern& pattern, const Rect& r, bool gridLines) {
    const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
    // Ten times a cell's width and height: the cells' edges then fall on k × cell / 10.
    const std::int32_t cellW = w * 10 / 9, cellH = h * 10 / 9;
    surface.SaveState();
    surface.FillRect(r, kWhite);
    if (gridLines) {
        Pen dotted;
        dotted.style = PenStyle::Dot;
        surface.SetPen(dotted);
        for (int k = 1; k < kPinColumns; ++k) {
            const std::int32_t x = r.left + k * cellW / 10;
            surface.Line({x, r.top}, {x, r.bottom});
        }
        for (int k = 1; k < kPinColumns; ++k) {
            const std::int32_t y = r.top + k * cellH / 10;
            surface.Line({r.left, y}, {r.right, y});
        }
    }
    surface.SetPen(SolidPen(cellW / 10));
    for (int p = 0; p < PunchPattern::kConventionalPositions; ++p) {
        if (!pattern.Test(p)) continue;
        const int row = p / kPinColumns, column = p % kPinColumns;
        const std::int32_t x = r.left + MulDiv(cellW, column, 10) + cellW / 20;
        const std::int32_t y = r.top + MulDiv(cellH, row, 10) + cellH / 20;
        surface.Line({x, y}, {x + 1, y}); // a dot as wide as the pen
    }
    surface.RestoreState();
}

void DrawEmitPattern(Surface& surface, const PunchPattern& pattern, const Rect& r, bool cardLines) {
    const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
    // Ten card rows take hc, so one row is hc / 10 = h / 15.
    const std::int32_t hc = MulDiv(h, 10, 15);
    const Rect field{r.left + 4 * w / 10, r.top + 5 * hc / 10, r.left + 6 * w / 10, r.top + 8 * hc / 10};
    surface.SaveState();
    surface.FillRect(r, kWhite);
    surface.SetBrush({BrushStyle::Null});
    if (cardLines) {
        surface.SetPen(SolidPen(0, kCardLineGrey));
        for (int k = 1; k < kEmitColumns; ++k) {
            const std::int32_t x = r.left + w * k / 10;
            if (k == 5) { // the field's middle: no line across it
                surface.Line({x, r.top}, {x, field.top});
                surface.Line({x, field.bottom}, {x, r.bottom});
            } else {
                surface.Line({x, r.top}, {x, r.bottom});
            }
        }
        for (int k = 1; k < kEmitRows; ++k) {
            const std::int32_t y = r.top + hc * k / 10;
            if (k == 6 || k == 7) {
                surface.Line({r.left, y}, {field.left, y});
                surface.Line({field.right, y}, {r.right, y});
            } else {
                surface.Line({r.left, y}, {r.right, y});
            }
        }
    }
    surface.SetPen(SolidPen(0));
    surface.Rectangle(field);

    surface.SetPen(SolidPen(w / 90));
    for (int p = 0; p < PunchPattern::kEmitPositions; ++p) {
        if (!pattern.Test(p)) continue;
        const int row = p / kEmitColumns, index = p % kEmitColumns; // index 0 is the rightmost column
        const std::int32_t left = r.right - MulDiv(w, index + 1, 10) + w / 120;
        const std::int32_t top = r.top + MulDiv(hc, row, 10) + hc / 120;
        surface.Ellipse({left, top, left + w / 12, top + hc / 12});
    }

    surface.SetPen(SolidPen(w / 60));
    surface.Rectangle(r);
    surface.RestoreState();
}
