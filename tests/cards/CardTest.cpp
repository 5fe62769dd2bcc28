#include "cards/CardPages.h"
#include "cards/Punches.h"
#include "graphics/RecordingSurface.h"
#include "model/Course.h"
#include "settings/UserSettings.h"

#include "model/EventBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Points = std::vector<Point>;

TEST(CardLayout, RenumbersInTheFourDirections) {
    struct Case {
        bool leftToRight, topDown;
        CardBox first, second, last;
    };
    const Case cases[] = {
        {true, false, {0, 2}, {1, 2}, {3, 0}},
        {true, true, {0, 0}, {1, 0}, {3, 2}},
        {false, false, {3, 2}, {2, 2}, {0, 0}},
        {false, true, {3, 0}, {2, 0}, {0, 2}},
    };
    for (const Case& c : cases) {
        CCardDimensions card;
        card.columns = 4;
        card.rows = 3;
        card.RemoveBox(0, 0);
        card.Renumber(c.leftToRight, c.topDown);
        ASSERT_EQ(card.boxes.size(), 12u) << "every field is on again";
        EXPECT_EQ(card.boxes[0], c.first);
        EXPECT_EQ(card.boxes[1], c.second);
        EXPECT_EQ(card.boxes[11], c.last);
    }
}

TEST(CardLayout, PredefinedLayoutsAndFieldsToggledOff) {
    CCardDimensions card;
    card.SetPredefinedLayout(1);
    EXPECT_EQ(card.columns, 11);
    EXPECT_EQ(card.rows, 4);
    ASSERT_EQ(card.boxes.size(), 34u);
    EXPECT_EQ(card.boxes[11], (CardBox{0, 1}));
    EXPECT_EQ(card.BoxNumberAt(9, 1), 0);
    EXPECT_EQ(card.BoxNumberAt(10, 1), 0);
    EXPECT_EQ(card.BoxNumberAt(4, 3), 34);
    EXPECT_EQ(card.boxWidth, 170);
    EXPECT_EQ(card.boxHeight, 180);

    card.SetPredefinedLayout(2);
    EXPECT_EQ(card.columns, 14);
    ASSERT_EQ(card.boxes.size(), 57u);
    EXPECT_EQ(card.boxes[42], (CardBox{0, 3}));
    EXPECT_EQ(card.boxes[52], (CardBox{2, 4}));
    EXPECT_EQ(card.boxes[56], (CardBox{6, 4}));

    EXPECT_TRUE(card.RemoveBox(0, 1));
    EXPECT_EQ(card.boxes.size(), 56u);
    EXPECT_EQ(card.BoxNumberAt(1, 1), 15) << "the boxes after it move down one number";
    EXPECT_FALSE(card.RemoveBox(0, 1));
    card.SetPredefinedLayout(3);
    EXPECT_EQ(card.boxes.size(), 56u) << "no such layout";
}

TEST(CardLayout, NewEventsOfDanishInstallationsUseEmitCards) {
    EXPECT_TRUE(CCardDimensions::NewEventUsesEmitCards(1030));
    EXPECT_FALSE(CCardDimensions::NewEventUsesEmitCards(1033));
    EXPECT_FALSE(CCardDimensions::NewEventUsesEmitCards(0));
    const CCardDimensions card = CCardDimensions::NewEventLayout(true);
    EXPECT_EQ(card.cardType, CCardDimensions::EmitBackup);
    EXPECT_EQ(card.boxes[10], (CardBox{0, 1}));
    EXPECT_EQ(card.boxes[0], (CardBox{0, 2}));
}

struct CardFixture : ::testing::Test {
    EventDocument doc;
    UserSettings settings;
    PredefinedPunches punches;
    RecordingSurface surface;
    CCardDimensions card = CCardDimensions::NewEventLayout(false); // 10 × 3 boxes of 15 mm
    Rect r{0, 0, 1500, -450};

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& c : surface.Named("TextOut"))
            out.push_back(c.text);
        return out;
    }
};

TEST_F(CardFixture, FaceNumbersEveryBoxAtItsTopLeft) {
    DrawCardFace(surface, card, r, settings);
    const auto outline = surface.Named("Polyline");
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].points, (Points{{0, 0}, {1500, 0}, {1500, -450}, {0, -450}, {0, 0}}));
    EXPECT_EQ(outline[0].pen.width, 3);

    const auto texts = surface.Named("TextOut");
    ASSERT_EQ(texts.size(), 30u);
    EXPECT_EQ(texts[0].text, "1");
    EXPECT_EQ(texts[0].points[0], (Point{4, -304})) << "box 1 bottom left, shrunk by 4";
    EXPECT_EQ(texts[10].points[0], (Point{4, -154}));
    EXPECT_EQ(texts[29].points[0], (Point{1354, -4}));
    // Number font of a kit whose rows are a third of a box: 50 high, -48 × 50 / 80 = -30.
    EXPECT_EQ(texts[0].font.height, -30);

    std::vector<Points> lines;
    for (const auto& c : surface.Named("Line"))
        lines.push_back(c.points);
    EXPECT_EQ(lines.size(), 2u + 9u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), Points{{0, -150}, {1500, -150}}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), Points{{150, 0}, {150, -450}}), lines.end());
}

TEST_F(CardFixture, MasterCardShowsEachControlsPatternAndCode) {
    build::Control(doc, "S1", TypeStart);
    build::Control(doc, "F1", TypeFinishFull);
    CControl* own = build::Control(doc, "31");
    own->usesPredefinedPunch = false;
    own->punch.Set(0);
    build::Control(doc, "60", TypeCrossing);
    build::Control(doc, "32");
    CStandardPunch predefined;
    predefined.code = "32";
    predefined.pattern.Set(80);
    punches.Add(predefined);
    const CCourse* course = build::Course(doc, "A", "S1", "F1",
                                          {build::Entry({"31"}), build::Entry({"60"}), build::Entry({"32"}),
                                           build::Entry({"99"})});
    EXPECT_EQ(MasterCardControls(*course, 0).size(), 3u) << "start, crossing and finish take no box";

    DrawMasterCard(surface, card, r, *course, 0, punches, settings);
    const auto texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "(31)"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "(32)"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "(99)"), texts.end());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "(60)"), 0);

    // Box 1 is the cell (0, 300)-(150, 450) shrunk by 4: 142 × 142; the pattern square is
    // 99 wide, centred across and three quarters down the 43 units left below it.
    const Rect box1 = CardBoxRect(card, r, 0);
    EXPECT_EQ(box1, (Rect{4, -304, 146, -446}));
    EXPECT_EQ(PatternSquare(box1), (Rect{25, -336, 124, -435}));
    const auto code = std::find_if(surface.Named("TextOut").begin(), surface.Named("TextOut").end(),
                                   [](const auto& c) { return c.text == "(31)"; });
    (void)code;
    bool codeAtTopRight = false;
    for (const auto& c : surface.Named("TextOut"))
        codeAtTopRight |= c.text == "(31)" && c.points[0] == Point{146, -304} && (c.values[0] & AlignRight);
    EXPECT_TRUE(codeAtTopRight);
    // The missing control "99" gets every pin: 81 dots.
    EXPECT_GE(surface.Named("Line").size(), 81u + 1u + 1u);
}

TEST_F(CardFixture, MoreControlsThanBoxesFillOnlyTheBoxes) {
    build::Control(doc, "S1", TypeStart);
    build::Control(doc, "F1", TypeFinishFull);
    std::vector<CourseEntry> entries;
    for (int i = 0; i < 35; ++i) {
        build::Control(doc, std::to_string(100 + i));
        entries.push_back(build::Entry({std::to_string(100 + i)}));
    }
    const CCourse* course = build::Course(doc, "Long", "S1", "F1", entries);
    DrawMasterCard(surface, card, r, *course, 0, punches, settings);
    const auto texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "(129)"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "(130)"), texts.end());
}

TEST_F(CardFixture, EmitCardSetsTheBackupPositionOfEveryCode) {
    build::Control(doc, "S1", TypeStart);
    build::Control(doc, "F1", TypeFinishFull);
    build::Control(doc, "31");
    build::Control(doc, "176");
    build::Control(doc, "66");
    build::Control(doc, "40", TypeCrossing);
    const CCourse* course = build::Course(
        doc, "A", "S1", "F1", {build::Entry({"31"}), build::Entry({"40"}), build::Entry({"176"}), build::Entry({"66"})});
    const PunchPattern p = EmitCardPattern(*course, 0);
    EXPECT_EQ(p.bytes.size(), 19u);
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(p.Test(i), i == 1 || i == 148) << i;
}

TEST(CardPages, ConventionalCardsStackDownThePage) {
    const CCardDimensions card = CCardDimensions::NewEventLayout(false);
    const auto plan = PlanCardPages(card, 9, {2100, 2970}, PageMargins{});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->across, 1);
    EXPECT_EQ(plan->down, 4) << "(2670 - 1) / (450 + 200)";
    ASSERT_EQ(plan->pages.size(), 3u);
    EXPECT_EQ(plan->pages[2].size(), 1u);
    EXPECT_EQ(plan->pages[0][1].card, (Rect{100, -950, 1600, -1400})) << "top 100 + 650 below the margin";
    EXPECT_EQ(plan->pages[0][1].label, (Rect{100, -850, 1600, -950}));
    EXPECT_EQ(plan->pages[1][0].item, 4u);

    CCardDimensions tall = card;
    tall.rows = 20;
    EXPECT_FALSE(PlanCardPages(tall, 1, {2100, 2970}, PageMargins{})) << "not one card fits";
}

TEST(CardPages, EmitCardsFillRowsLeftToRight) {
    CCardDimensions card = CCardDimensions::NewEventLayout(true);
    const auto plan = PlanCardPages(card, 23, {2100, 2970}, PageMargins{});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->across, 5) << "(1900 - 202) / 400 + 1";
    EXPECT_EQ(plan->down, 4) << "(2670 - 352) / 650 + 1";
    ASSERT_EQ(plan->pages.size(), 2u);
    EXPECT_EQ(plan->pages[0][6].card, (Rect{500, -950, 800, -1400})) << "row 1, column 1";
    EXPECT_EQ(plan->pages[1].size(), 3u);

    PageMargins narrow;
    narrow.left = narrow.right = 750; // 600 wide, 100 high
    narrow.top = 1400;
    narrow.bottom = 1470;
    const auto one = PlanCardPages(card, 2, {2100, 2970}, narrow);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->across, 1);
    EXPECT_EQ(one->down, 1);
    EXPECT_EQ(one->pages.size(), 2u);
}

} // namespace
