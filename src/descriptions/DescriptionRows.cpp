// Row drawing of description sheets. All products with fractions are truncated towards zero,
// computed in integers so that every coordinate is exact.
#include "descriptions/DescriptionRows.h"

#include "descriptions/DescriptionCell.h"
#include "graphics/Surface.h"
#include "model/Control.h"

#include <array>
#include <cstdlib>

namespace {

// A text cell: how a number, a code or a header text is drawn.
DescriptionColumn TextCell(std::string_view text) {
    DescriptionColumn c;
    c.kind = DescriptionColumn::Text;
    c.first = std::string(text);
    return c;
}

Rect Box(const Rect& row, int from, int to, std::int32_t s) {
    return {row.left + from * s, row.top, row.left + to * s, row.bottom};
}

void Dashes(Surface& surface, std::int32_t from, std::int32_t to, std::int32_t y, std::int32_t dash,
            std::int32_t gap) {
    if (dash + gap <= 0) return;
    for (std::int32_t x = from; x < to; x += dash + gap)
        surface.Line({x, y}, {x + dash, y});
}

void DashesBack(Surface& surface, std::int32_t from, std::int32_t to, std::int32_t y, std::int32_t dash,
                std::int32_t gap) {
    if (dash + gap <= 0) return;
    for (std::int32_t x = from; x > to; x -= dash + gap)
        surface.Line({x, y}, {x - dash, y});
}

void ArrowHead(Surface& surface, const Rect& row, std::int32_t s, std::int32_t h, int tipHundredths,
               int backHundredths) {
    const std::array<Point, 3> points = {
        Point{row.left + s * backHundredths / 100, row.top + h * 8 / 10},
        Point{row.left + s * tipHundredths / 100, row.top + h * 5 / 10},
        Point{row.left + s * backHundredths / 100, row.top + h * 2 / 10},
    };
    surface.Polyline(points);
}

} // namespace

void MoveDown(Rect& row, int rows) {
    const std::int32_t h = row.top - row.bottom;
    row.top -= h * rows;
    row.bottom -= h * rows;
}

void DrawCentredText(const RowPainter& p, const Font& font, const Rect& box, std::string_view text) {
    DrawCell(TextCell(text), p.surface, box, font, p.kit.thin, p.library);
}

void DrawRowFrame(const RowPainter& p, const Rect& row, bool thickTop, bool thickBottom) {
    Surface& s = p.surface;
    s.FillRect(row, kWhite);
    s.SetPen(p.kit.thick);
    s.Line({row.left, row.top}, {row.left, row.bottom});
    s.Line({row.right, row.top}, {row.right, row.bottom});
    if (thickTop) s.Line({row.left, row.top}, {row.right, row.top});
    if (thickBottom) s.Line({row.left, row.bottom}, {row.right, row.bottom});
}

bool HasControlRow(int type) {
    return type == TypeNormal || type == TypeStart || type == TypeMarkedRoute ||
           type == TypeMarkingToMapChange || type == TypeMapChange;
}

bool HasSpecialRow(int type) {
    return type >= TypeMarkedRoute && type <= TypeFinishNone;
}

std::string TextualDescription(const CControl& control, const CSymbolLibrary& library) {
    std::string text;
    for (int c = 2; c <= 5; ++c) {
        const std::string words = CellWords(control.columns[c], library);
        if (words.empty()) continue;
        if (!text.empty()) text += ' ';
        text += words;
    }
    for (int c = 6; c <= 7; ++c) {
        const std::string words = CellWords(control.columns[c], library);
        if (!words.empty()) text += ", " + words;
    }
    return text;
}

void DrawControlRow(const RowPainter& p, const CControl& control, Rect& row, int number, bool textual,
                    bool thickBottom) {
    Surface& surface = p.surface;
    surface.SaveState();
    DrawRowFrame(p, row, false, thickBottom);

    const std::int32_t s = p.kit.box;
    const std::int32_t l = row.left, t = row.top, r = row.right, b = row.bottom;
    const std::int32_t H = b - t;
    surface.SetPen(p.kit.thin);
    const std::array<Point, 15> lines = {
        Point{l, t},    {r, t},         {r, b},         {l, b},         {l, t},
        {l + s, t},     {l + s, b},     {l + 2 * s, b}, {l + 2 * s, t}, {l + 4 * s, t},
        {l + 4 * s, b}, {l + 5 * s, b}, {l + 5 * s, t}, {l + 7 * s, t}, {l + 7 * s, b},
    };
    // Printed as text, columns C to H are one field, so their separators stop after B.
    surface.Polyline(std::span<const Point>(lines.data(), textual ? 9 : 15));

    surface.SetPen(p.kit.thick);
    if (!textual) {
        surface.Line({l + 3 * s, t}, {l + 3 * s, b});
        surface.Line({l + 6 * s, t}, {l + 6 * s, b});
    }
    if (control.type == TypeStart) {
        const std::array<Point, 4> triangle = {
            Point{l + s / 4, t + H / 5},
            Point{l + s / 4 + s / 2, t + H / 5 + 3 * H / 10},
            Point{l + s / 4, t + H / 5 + 3 * H / 10 + 3 * H / 10},
            Point{l + s / 4, t + H / 5},
        };
        surface.Polyline(triangle);
    }

    if (number != 0) DrawCentredText(p, p.kit.number, Box(row, 0, 1, s), std::to_string(number));
    if (control.type != TypeStart) DrawCentredText(p, p.kit.number, Box(row, 1, 2, s), control.Code());

    if (!textual) {
        for (int c = 2; c <= 7; ++c)
            DrawCell(control.columns[c], surface, Box(row, c, c + 1, s), p.kit.dimension, p.kit.thin,
                     p.library);
    } else {
        const std::string text = TextualDescription(control, p.library);
        const std::int32_t left = l + 2 * s + s / 10;
        surface.SetFont(p.kit.textual);
        surface.SetTextColor(kBlack);
        surface.SetBackground(kWhite, false);
        const std::int32_t height = surface.WrappedTextHeight(text, r - left);
        const std::int32_t down = (std::abs(H) - height) / 2;
        surface.DrawWrappedText({left, t - down, r, b}, text, AlignLeft);
    }
    surface.RestoreState();
    MoveDown(row, 1);
}

void DrawSpecialRow(const RowPainter& p, const CControl& control, Rect& row) {
    Surface& surface = p.surface;
    surface.SaveState();
    DrawRowFrame(p, row, true, true);
    surface.SetPen(p.kit.thin);
    surface.SetBrush({BrushStyle::Solid, kWhite});

    const std::int32_t s = p.kit.box;
    const std::int32_t l = row.left, t = row.top, r = row.right;
    const std::int32_t h = row.bottom - row.top; // negative: down the page
    const std::int32_t gap = s * 15 / 100, dash = s * 30 / 100;
    const std::int32_t middle = t + h * 5 / 10;
    const int type = control.type;

    const std::int32_t circleLeft = l + s * 7 / 10, circleTop = t + h * 2 / 10;
    surface.Ellipse({circleLeft, circleTop, circleLeft + s * 6 / 10, circleTop + h * 6 / 10});

    if (type == TypeMarkingToMapChange) {
        const std::int32_t x = l + 7 * s, y = t + h / 5, y2 = t + h / 5 + 3 * h / 5;
        const std::array<Point, 4> triangle = {
            Point{x, y}, {x + 3 * s / 10, y2}, {x - 3 * s / 10, y2}, {x, y}};
        surface.Polygon(triangle);
    } else if (IsFinishType(type)) {
        const std::int32_t ol = r - s * 135 / 100, ot = t + h * 15 / 100;
        const Rect outer{ol, ot, ol + s * 7 / 10, ot + h * 7 / 10};
        surface.Ellipse(outer);
        surface.Ellipse(
            {outer.left + s / 10, outer.top + h / 10, outer.right - s / 10, outer.bottom - h / 10});
    }

    if (type == TypeFinishForked) {
        ArrowHead(surface, row, s, h, 165, 125);
        Dashes(surface, l + s * 17 / 10, l + 3 * s, middle, dash, gap);
    } else if (type == TypeFinishNone) {
        ArrowHead(surface, row, s, h, 140, 180);
    } else {
        Dashes(surface, l + s * 135 / 100, l + 3 * s, middle, dash, gap);
    }
    ArrowHead(surface, row, s, h, 650, 610);
    if (type != TypeFinishNone) DashesBack(surface, l + s * 65 / 10 - 10, l + 5 * s, middle, dash, gap);

    if (control.marked != 0) DrawCentredText(p, p.kit.number, row, std::to_string(control.marked));
    surface.RestoreState();
    MoveDown(row, 1);
}

int TextBlockRows(const RowPainter& p, std::string_view text) {
    p.surface.SaveState();
    p.surface.SetFont(p.kit.header);
    const std::int32_t height = std::abs(p.surface.WrappedTextHeight(text, p.kit.rowWidth));
    p.surface.RestoreState();
    if (p.kit.rowHeight <= 0) return 1;
    return (height - 1) / p.kit.rowHeight + 1;
}

void DrawTextBlock(const RowPainter& p, std::string_view text, Rect& row) {
    Surface& surface = p.surface;
    const int rows = TextBlockRows(p, text);
    const Rect block{row.left, row.top, row.right, row.top - rows * p.kit.rowHeight};
    surface.SaveState();
    DrawRowFrame(p, block, true, true);
    surface.SetFont(p.kit.header);
    surface.SetTextColor(kBlack);
    surface.SetBackground(kWhite, false);
    const std::int32_t height = surface.WrappedTextHeight(text, p.kit.rowWidth);
    const std::int32_t down = (block.top - block.bottom - height) / 2;
    surface.DrawWrappedText({block.left, block.top - down, block.right, block.bottom}, text, AlignCenter);
    surface.RestoreState();
    MoveDown(row, rows);
}

void DrawHeaderRow(const RowPainter& p, std::string_view name, std::string_view length,
                   std::string_view climb, Rect& row) {
    Surface& surface = p.surface;
    const std::int32_t s = p.kit.box;
    surface.SaveState();
    DrawRowFrame(p, row, true, true);
    surface.Line({row.left + 3 * s, row.top}, {row.left + 3 * s, row.bottom});
    surface.Line({row.left + 6 * s, row.top}, {row.left + 6 * s, row.bottom});
    DrawCentredText(p, p.kit.header, Box(row, 0, 3, s), name);
    DrawCentredText(p, p.kit.header, Box(row, 3, 6, s), length);
    DrawCentredText(p, p.kit.header, {row.left + 6 * s, row.top, row.right, row.bottom}, climb);
    surface.RestoreState();
    MoveDown(row, 1);
}

void DrawVariationRow(const RowPainter& p, std::string_view label, Rect& row) {
    DrawCentredText(p, p.kit.listing, row, label);
    MoveDown(row, 1);
}

int ControlRows(const RowPainter& p, const CControl* control) {
    if (!control) return 1;
    const int type = control->type;
    int rows = 1;
    if (type >= 2 && type <= TypeCrossing)
        rows = 0;
    else if (type == TypeMarkedRoute || type == TypeMarkingToMapChange)
        rows = 2;
    if (!control->freeText.empty()) rows += TextBlockRows(p, control->freeText);
    return rows;
}
