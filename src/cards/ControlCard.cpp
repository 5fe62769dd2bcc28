// Card face, master card and EMIT card contents.
#include "cards/ControlCard.h"

#include "cards/PunchDrawing.h"
#include "cards/Punches.h"
#include "descriptions/DrawingKit.h"
#include "graphics/Surface.h"
#include "model/Control.h"
#include "model/Course.h"
#include "platform/MulDiv.h"
#include "platform/ScanInt.h"
#include "settings/UserSettings.h"

#include <algorithm>
#include <array>

namespace {

std::int32_t Part(std::int32_t length, std::int64_t i, std::int64_t n) {
    return n > 0 ? static_cast<std::int32_t>(length * i / n) : 0;
}

bool IsNumbered(const VariationControl& item) {
    if (!item.control) return true;
    const int t = item.control->type;
    return t == TypeNormal || t == TypeMarkedRoute || t == TypeMarkingToMapChange || t == TypeMapChange;
}

// The kit's number font: rows a third of a box high.
Font NumberFont(const CCardDimensions& card, const Rect& r, const UserSettings& settings) {
    const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
    const std::int32_t across = std::max(1, card.columns * 3), down = std::max(1, card.rows * 3);
    const DrawingKit kit({0, 0, MulDiv(w, 1, across), MulDiv(h, 1, down)}, settings);
    return kit.number;
}

} // namespace

Rect CardBoxRect(const CCardDimensions& card, const Rect& r, std::size_t k) {
    const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
    const CardBox& b = card.boxes[k];
    const std::int32_t left = r.left + Part(w, b.column, card.columns);
    const std::int32_t top = r.top + Part(h, b.row, card.rows);
    const std::int32_t cw = card.columns > 0 ? w / card.columns : 0, ch = card.rows > 0 ? h / card.rows : 0;
    // With y up, h is negative: shrinking moves the top down and the bottom up.
    const std::int32_t dy = h < 0 ? -4 : 4;
    return {left + 4, top + dy, left + cw - 4, top + ch - dy};
}

void DrawCardFace(Surface& surface, const CCardDimensions& card, const Rect& r,
                  const UserSettings& settings) {
    const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
    surface.SaveState();
    surface.FillRect(r, kWhite);
    Pen outline;
    outline.width = 3;
    surface.SetPen(outline);
    const std::array<Point, 5> frame = {
        Point{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
    surface.Polyline(frame);

    surface.SetFont(NumberFont(card, r, settings));
    surface.SetTextColor(kBlack);
    surface.SetBackground(kWhite, false);
    surface.SetTextAlign(AlignLeft | AlignTop);
    for (std::size_t k = 0; k < card.boxes.size(); ++k) {
        const Rect box = CardBoxRect(card, r, k);
        surface.TextOut({box.left, box.top}, std::to_string(k + 1));
    }
    for (std::int32_t i = 1; i < card.rows; ++i) {
        const std::int32_t y = r.top + Part(h, i, card.rows);
        surface.Line({r.left, y}, {r.right, y});
    }
    for (std::int32_t j = 1; j < card.columns; ++j) {
        const std::int32_t x = r.left + Part(w, j, card.columns);
        surface.Line({x, r.top}, {x, r.bottom});
    }
    surface.RestoreState();
}

std::vector<VariationControl> MasterCardControls(const CCourse& course, std::int32_t variation) {
    std::vector<VariationControl> numbered;
    for (const VariationControl& item : course.VariationControls(variation).items)
        if (IsNumbered(item)) numbered.push_back(item);
    return numbered;
}

Rect PatternSquare(const Rect& box) {
    const std::int32_t w = std::abs(box.right - box.left), h = std::abs(box.top - box.bottom);
    const std::int32_t side = std::min(w * 7 / 10, h * 7 / 10);
    const std::int32_t left = box.left + (w - side) / 2;
    const std::int32_t top = box.top - (h - side) * 3 / 4;
    return {left, top, left + side, top - side};
}

void DrawMasterCard(Surface& surface, const CCardDimensions& card, const Rect& r, const CCourse& course,
                    std::int32_t variation, const PredefinedPunches& punches, const UserSettings& settings) {
    DrawCardFace(surface, card, r, settings);
    const std::vector<VariationControl> controls = MasterCardControls(course, variation);
    surface.SaveState();
    surface.SetFont(NumberFont(card, r, settings));
    surface.SetTextColor(kBlack);
    surface.SetBackground(kWhite, false);
    surface.SetTextAlign(AlignRight | AlignTop);
    const std::size_t n = std::min(controls.size(), card.boxes.size());
    for (std::size_t k = 0; k < n; ++k) {
        const VariationControl& item = controls[k];
        PunchPattern pattern;
        if (item.control) {
            pattern = ControlPattern(*item.control, punches);
        } else {
            pattern.FillAll(); // a code without a control: every pin, so that it stands out
        }
        const Rect box = CardBoxRect(card, r, k);
        DrawPunchPattern(surface, pattern, PatternSquare(box), false);
        surface.TextOut({box.right, box.top}, "(" + item.code + ")");
    }
    surface.RestoreState();
}

PunchPattern EmitCardPattern(const CCourse& course, std::int32_t variation) {
    PunchPattern pattern;
    pattern.bytes.assign(PunchPattern::kEmitBytes, 0);
    for (const VariationControl& item : course.VariationControls(variation).items) {
        if (item.control && item.control->type == TypeCrossing) continue;
        const std::int32_t code = ScanInt(item.code);
        if (IsValidEmitCode(code)) pattern.Set(EmitBackupPosition(code));
    }
    return pattern;
}

namespace {

CardItem ItemOf(const CCourse& course, std::int32_t variation, bool relay) {
    CardItem item{&course, variation, course.GetName()};
    if (relay) item.label += " - " + course.GetVariationLabel(variation, false);
    return item;
}

} // namespace

CardItem CardItemOf(const CCourse& course, std::int32_t variation) {
    return ItemOf(course, variation, course.Variations().size() >= 2);
}

std::vector<CardItem> CardItemsOf(const CCourse& course) {
    // The variations are enumerated once: a relay's list can be long.
    const std::vector<std::int32_t> variations = course.Variations();
    std::vector<CardItem> items;
    for (std::int32_t v : variations)
        items.push_back(ItemOf(course, v, variations.size() >= 2));
    return items;
}
