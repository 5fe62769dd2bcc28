#include "descriptions/AllControlsSheet.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/RecordingSurface.h"
#include "settings/UserSettings.h"

#include "model/EventBuilder.h"

#include <gtest/gtest.h>

namespace {

struct AllControlsFixture : ::testing::Test {
    EventDocument doc;
    UserSettings settings;
    DrawingKit kit{RowRect(0, 0, 7), settings};
    CSymbolLibrary library;
    RecordingSurface surface;
    RowPainter p{surface, kit, library};

    int ThickBottomsAt(std::int32_t left, std::int32_t y) const {
        int n = 0;
        for (const auto& c : surface.Named("Line"))
            n += c.pen.width == 5 && c.points == std::vector<Point>{{left, y}, {left + 560, y}};
        return n;
    }
};

TEST_F(AllControlsFixture, MeasuresTheEventNameAndEveryControl) {
    doc.SetName("Cup");
    build::Control(doc, "31");
    build::Control(doc, "M1", TypeMarkedRoute);
    build::Control(doc, "60", TypeCrossing);
    const AllControlsSheet sheet(doc, p);
    EXPECT_EQ(sheet.HeaderRows(), 1);
    EXPECT_EQ(sheet.TotalRows(), 1 + 1 + 2 + 0);
    EXPECT_EQ(sheet.ScrollSize(), (Size{700, 4 * 70 + 140}));
    EXPECT_EQ(AllControlsSheet::Title("cup.wcd"), "cup.wcd - All controls");
}

TEST_F(AllControlsFixture, ScreenShowsControlsInListOrderWithoutNumbers) {
    doc.SetName("Cup");
    for (const char* code : {"31", "32", "33"})
        build::Control(doc, code);
    const AllControlsSheet sheet(doc, p);
    sheet.DrawScreen(p);
    std::vector<std::string> texts, codes;
    for (const auto& c : surface.Named("TextOut"))
        texts.push_back(c.text);
    for (const auto& c : doc.Controls())
        codes.push_back(c->Code());
    EXPECT_EQ(texts, codes);
    // Name block from -70 to -140, then one row each; only the last control ends thick.
    EXPECT_EQ(ThickBottomsAt(70, -210), 0);
    EXPECT_EQ(ThickBottomsAt(70, -280), 0);
    EXPECT_EQ(ThickBottomsAt(70, -350), 1);
}

TEST_F(AllControlsFixture, PagesStackColumnsUnderTheEventName) {
    doc.SetName("Cup");
    for (int i = 0; i < 80; ++i)
        build::Control(doc, std::to_string(100 + i));
    const AllControlsSheet sheet(doc, p);
    PageMargins margins;
    const auto plan = sheet.Plan({2100, 2970}, margins);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->columnsPerPage, 3);
    EXPECT_EQ(plan->rowsPerColumn, 38 - 1);
    ASSERT_EQ(plan->pages.size(), 1u);

    sheet.DrawPage(p, *plan, 0, margins);
    int names = 0;
    for (const auto& c : surface.Named("FillRect"))
        names += c.points[0].y == -200;
    EXPECT_EQ(names, 3) << "the event name heads each column";
    // The second column starts 63 mm to the right of the first.
    bool second = false;
    for (const auto& c : surface.Named("FillRect"))
        second |= c.points == std::vector<Point>{{730, -270}, {1290, -340}};
    EXPECT_TRUE(second);
}

TEST_F(AllControlsFixture, AnEmptyEventPrintsItsName) {
    doc.SetName("Nothing yet");
    const AllControlsSheet sheet(doc, p);
    const auto plan = sheet.Plan({2100, 2970}, PageMargins{});
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->pages.size(), 1u);
    sheet.DrawPage(p, *plan, 0, PageMargins{});
    ASSERT_EQ(surface.Named("DrawWrappedText").size(), 1u);
    EXPECT_EQ(surface.Named("DrawWrappedText")[0].text, "Nothing yet");
}

} // namespace
