// Master control cards of the example event, one page per card type, compared with their
// reference pictures.
#include "cards/CardPages.h"
#include "cards/Punches.h"
#include "model/Course.h"
#include "model/EventDocument.h"
#include "qt/ReferenceImage.h"
#include "settings/UserSettings.h"

#include <gtest/gtest.h>

namespace {

// Predefined punches for the example's codes, so that the master cards show patterns.
PredefinedPunches ExamplePunches() {
    PredefinedPunches punches;
    for (int code = 31; code <= 72; ++code) {
        CStandardPunch p;
        p.code = std::to_string(code);
        for (int k = 0; k < 9; ++k)
            p.pattern.Set((code * 7 + k * 13) % 81);
        punches.Add(p);
    }
    return punches;
}

void DrawFirstPage(const EventDocument& doc, const CCardDimensions& card, Surface& surface) {
    std::vector<CardItem> items;
    for (const auto& course : doc.Courses())
        for (auto& item : CardItemsOf(*course))
            items.push_back(std::move(item));
    const UserSettings settings;
    const PredefinedPunches punches = ExamplePunches();
    const auto plan = PlanCardPages(card, items.size(), reference::kA4, settings.margins);
    ASSERT_TRUE(plan);
    DrawCardPage(surface, {card, items, punches, settings, doc.GetName(), reference::kA4}, *plan, 0);
}

TEST(CardImages, BothCardTypesMatchTheirReferences) {
    EventDocument doc;
    doc.LoadFile(ORVANE_SOURCE_DIR "/examples/forest-cup.wcd");
    CCardDimensions card = doc.GetCardDimensions();
    card.cardType = CCardDimensions::Conventional;
    reference::CompareWithReference("cards/conventional", [&](Surface& s) { DrawFirstPage(doc, card, s); });
    card.cardType = CCardDimensions::EmitBackup;
    reference::CompareWithReference("cards/emit-backup", [&](Surface& s) { DrawFirstPage(doc, card, s); });
}

} // namespace
