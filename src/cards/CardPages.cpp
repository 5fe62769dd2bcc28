// The "Master control cards" print.
#include "cards/CardPages.h"

#include "cards/PunchDrawing.h"
#include "descriptions/DrawingKit.h"
#include "output/PageHeader.h"
#include "platform/Strings.h"
#include "settings/UserSettings.h"

#include <array>

namespace {

constexpr Text kMasterControlCards = Text::MasterControlCards;
constexpr std::int32_t kLabelHeight = 100; // the framed name above each card

Rect Card(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    return {left, -top, left + width, -top - height};
}

} // namespace

std::optional<CardPagePlan> PlanCardPages(const CCardDimensions& card, std::size_t items, Size page,
                                          const PageMargins& margins) {
    const std::int32_t width = page.cx - margins.left - margins.right;
    const std::int32_t height = page.cy - margins.top - margins.bottom;
    CardPagePlan plan;
    plan.emit = card.cardType != CCardDimensions::Conventional;
    std::int32_t cardWidth = 0, cardHeight = 0, stepX = 0, stepY = 0;
    if (plan.emit) {
        plan.across = width <= 601 ? 1 : (width - 202) / 400 + 1;
        plan.down = height <= 1001 ? 1 : (height - 352) / 650 + 1;
        cardWidth = 300;
        cardHeight = 450;
        stepX = 400;
        stepY = 650;
    } else {
        cardWidth = card.columns * card.boxWidth;
        cardHeight = card.rows * card.boxHeight;
        stepY = cardHeight + 200;
        plan.across = 1;
        plan.down = stepY > 0 && height > 0 ? (height - 1) / stepY : 0;
    }
    if (plan.across < 1 || plan.down < 1) return std::nullopt;

    const std::size_t perPage = static_cast<std::size_t>(plan.across) * static_cast<std::size_t>(plan.down);
    for (std::size_t first = 0; first < items; first += perPage) {
        std::vector<CardSlot> slots;
        for (std::size_t k = 0; k < perPage && first + k < items; ++k) {
            const auto i = static_cast<std::int32_t>(k / static_cast<std::size_t>(plan.across));
            const auto j = static_cast<std::int32_t>(k % static_cast<std::size_t>(plan.across));
            CardSlot slot;
            slot.item = first + k;
            const std::int32_t left = margins.left + stepX * j;
            const std::int32_t top = margins.top + kLabelHeight + stepY * i;
            slot.card = Card(left, top, cardWidth, cardHeight);
            slot.label = Card(left, top - kLabelHeight, cardWidth, kLabelHeight);
            slots.push_back(slot);
        }
        plan.pages.push_back(std::move(slots));
    }
    return plan;
}

void DrawCardPage(Surface& surface, const CardPrint& print, const CardPagePlan& plan, int page) {
    if (page < 0 || page >= static_cast<int>(plan.pages.size())) return;
    const Font header = ScaledFont(print.settings.Font(FontSetting::Header), 80);
    DrawPageHeader(surface, print.page, print.settings.margins, print.eventName,
                   Strings::text(kMasterControlCards), header);
    for (const CardSlot& slot : plan.pages[static_cast<std::size_t>(page)]) {
        const CardItem& item = print.items[slot.item];
        surface.SaveState();
        Pen frame;
        frame.width = 3;
        surface.SetPen(frame);
        surface.SetBrush({BrushStyle::Null});
        surface.Rectangle(slot.label);
        // A relay variation's label is longer than an EMIT card is wide: the font shrinks to fit.
        Font font = header;
        surface.SetFont(font);
        const std::int32_t room = slot.label.right - slot.label.left - 20;
        const std::int32_t width = surface.TextExtent(item.label).cx;
        if (width > room && room > 0) {
            font.height = static_cast<std::int32_t>(std::int64_t{font.height} * room / width);
            surface.SetFont(font);
        }
        surface.SetTextColor(kBlack);
        surface.SetBackground(kWhite, false);
        surface.SetTextAlign(AlignCenter | AlignTop);
        const std::int32_t line = surface.TextExtent(item.label).cy;
        const std::int32_t down = (slot.label.top - slot.label.bottom - line) / 2;
        surface.TextOut({slot.label.left + (slot.label.right - slot.label.left) / 2, slot.label.top - down},
                        item.label);
        surface.RestoreState();
        if (plan.emit)
            DrawEmitPattern(surface, EmitCardPattern(*item.course, item.variation), slot.card, true);
        else
            DrawMasterCard(surface, print.card, slot.card, *item.course, item.variation, print.punches,
                           print.settings);
    }
}
