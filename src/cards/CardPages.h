// Page planning and drawing of the "Master control cards" print.
#pragma once

#include "cards/ControlCard.h"
#include "graphics/Surface.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

struct PageMargins;

struct CardSlot {
    std::size_t item = 0; // index into the printed items
    Rect card;            // the card, on a page whose top-left paper corner is (0, 0)
    Rect label;           // the framed box above it with the item's name
    friend bool operator==(const CardSlot&, const CardSlot&) = default;
};

struct CardPagePlan {
    bool emit = false;
    int across = 0;
    int down = 0;
    std::vector<std::vector<CardSlot>> pages;
};

// Slots are filled row by row, left to right. Nothing when not one card fits on the page.
std::optional<CardPagePlan> PlanCardPages(const CCardDimensions& card, std::size_t items, Size page,
                                          const PageMargins& margins);

// Everything one page needs.
struct CardPrint {
    const CCardDimensions& card;
    std::span<const CardItem> items;
    const PredefinedPunches& punches;
    const UserSettings& settings;
    std::string eventName;
    Size page;
};
void DrawCardPage(Surface& surface, const CardPrint& print, const CardPagePlan& plan, int page);
