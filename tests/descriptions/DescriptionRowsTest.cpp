#include "descriptions/DescriptionRows.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/RecordingSurface.h"
#include "model/Control.h"
#include "settings/UserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Points = std::vector<Point>;

// Rows of the 7 mm box: 560 × 70, s = 70, with the page's top-left corner at (0, 0).
struct RowFixture : ::testing::Test {
    UserSettings settings;
    DrawingKit kit{RowRect(0, 0, 7), settings};
    CSymbolLibrary library;
    RecordingSurface surface;
    RowPainter p{surface, kit, library};
    Rect row = RowRect(0, 0, 7);

    std::vector<Points> Shapes(std::string_view op) const {
        std::vector<Points> out;
        for (const auto& c : surface.Named(op))
            out.push_back(c.points);
        return out;
    }
    // Line segments drawn with the pen of that width.
    std::vector<Points> LinesOfWidth(int width) const {
        std::vector<Points> out;
        for (const auto& c : surface.Named("Line"))
            if (c.pen.width == width) out.push_back(c.points);
        return out;
    }
    bool HasText(std::string_view text) const {
        const auto calls = surface.Named("TextOut");
        return std::any_of(calls.begin(), calls.end(), [&](const auto& c) { return c.text == text; });
    }
    static bool Contains(const std::vector<Points>& all, const Points& one) {
        return std::find(all.begin(), all.end(), one) != all.end();
    }
};

TEST_F(RowFixture, KitDerivesPensAndFontsFromTheRowHeight) {
    EXPECT_EQ(kit.box, 70);
    EXPECT_EQ(kit.rowHeight, 70);
    EXPECT_EQ(kit.thick.width, 5); // 70 × 0.08 = 5.6, truncated
    EXPECT_EQ(kit.thin.width, 2);
    EXPECT_EQ(kit.thick.cap, PenCap::Square);
    EXPECT_EQ(kit.header.height, -42); // -48 × 70 / 80
    EXPECT_EQ(kit.header.face, "Arial Narrow");
    EXPECT_EQ(kit.header.weight, 700);
    EXPECT_EQ(kit.dimension.height, -25); // -24.5 rounded away from zero
    EXPECT_EQ(kit.textual.height, -28);
    EXPECT_EQ(kit.listing.face, "Arial");
}

TEST_F(RowFixture, ControlRowSeparatesTheEightBoxes) {
    CControl c(nullptr);
    c.SetName("131");
    DrawControlRow(p, c, row, 3, false, true);

    const Points thin = {{0, 0},     {560, 0},   {560, -70}, {0, -70}, {0, 0},
                         {70, 0},    {70, -70},  {140, -70}, {140, 0}, {280, 0},
                         {280, -70}, {350, -70}, {350, 0},   {490, 0}, {490, -70}};
    ASSERT_EQ(Shapes("Polyline").size(), 1u);
    EXPECT_EQ(Shapes("Polyline")[0], thin);
    EXPECT_EQ(surface.Named("Polyline")[0].pen.width, 2);

    const auto thick = LinesOfWidth(5);
    EXPECT_TRUE(Contains(thick, {{210, 0}, {210, -70}}));
    EXPECT_TRUE(Contains(thick, {{420, 0}, {420, -70}}));
    EXPECT_TRUE(Contains(thick, {{0, 0}, {0, -70}}));
    EXPECT_TRUE(Contains(thick, {{560, 0}, {560, -70}}));
    EXPECT_TRUE(Contains(thick, {{0, -70}, {560, -70}})) << "thick bottom on request";
    EXPECT_FALSE(Contains(thick, {{0, 0}, {560, 0}})) << "no thick top";
    EXPECT_TRUE(HasText("3"));
    EXPECT_TRUE(HasText("131"));
    EXPECT_EQ(row, (Rect{0, -70, 560, -140})) << "moved down one row";

    surface.Clear();
    DrawControlRow(p, c, row, 0, false, false);
    EXPECT_FALSE(Contains(LinesOfWidth(5), {{0, -140}, {560, -140}}));
    EXPECT_FALSE(HasText("0")) << "number 0 is no number";
}

TEST_F(RowFixture, StartRowShowsTheTriangleInsteadOfTheCode) {
    CControl start(nullptr);
    start.SetName("S1");
    start.type = TypeStart;
    DrawControlRow(p, start, row, 0, false, true);
    const auto polylines = surface.Named("Polyline");
    ASSERT_EQ(polylines.size(), 2u);
    EXPECT_EQ(polylines[1].points, (Points{{17, -14}, {52, -35}, {17, -56}, {17, -14}}));
    EXPECT_EQ(polylines[1].pen.width, 5);
    EXPECT_FALSE(HasText("S1"));
}

TEST_F(RowFixture, TextualRowMergesColumnsCToH) {
    CControl c(nullptr);
    c.SetName("45");
    c.columns[2] = {DescriptionColumn::Text, 0, "north", ""};
    c.columns[3] = {DescriptionColumn::Text, 0, "knoll", ""};
    c.columns[6] = {DescriptionColumn::Text, 0, "foot", ""};
    DrawControlRow(p, c, row, 7, true, false);

    ASSERT_EQ(Shapes("Polyline").size(), 1u);
    EXPECT_EQ(Shapes("Polyline")[0].size(), 9u);
    EXPECT_EQ(Shapes("Polyline")[0].back(), (Point{140, 0}));
    EXPECT_FALSE(Contains(LinesOfWidth(5), {{210, 0}, {210, -70}}));
    const auto text = surface.Named("DrawWrappedText");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "north knoll, foot");
    // One line of the 28-unit textual font, centred in the 70-unit row: (70 - 28) / 2 = 21 down.
    EXPECT_EQ(text[0].points, (Points{{147, -21}, {560, -70}}));
}

TEST_F(RowFixture, MarkedRouteRowDrawsCircleDashesArrowAndLength) {
    CControl c(nullptr);
    c.type = TypeMarkedRoute;
    c.marked = 120;
    DrawSpecialRow(p, c, row);

    EXPECT_EQ(Shapes("Ellipse"), (std::vector<Points>{{{49, -14}, {91, -56}}}));
    EXPECT_EQ(Shapes("Polyline"), (std::vector<Points>{{{427, -56}, {455, -35}, {427, -14}}}));
    const auto thin = LinesOfWidth(2);
    const std::vector<Points> dashes = {
        {{94, -35}, {115, -35}},  {{125, -35}, {146, -35}}, {{156, -35}, {177, -35}},
        {{187, -35}, {208, -35}}, {{445, -35}, {424, -35}}, {{414, -35}, {393, -35}},
        {{383, -35}, {362, -35}}, {{352, -35}, {331, -35}},
    };
    EXPECT_EQ(thin, dashes);
    const auto thick = LinesOfWidth(5);
    EXPECT_TRUE(Contains(thick, {{0, 0}, {560, 0}}));
    EXPECT_TRUE(Contains(thick, {{0, -70}, {560, -70}}));
    EXPECT_TRUE(HasText("120"));
}

TEST_F(RowFixture, FinishRowsDifferInTheirLeftArrow) {
    struct Case {
        int type;
        std::vector<Points> polylines;
        std::size_t dashes;
    };
    const std::vector<Case> cases = {
        {TypeFinishFull, {{{427, -56}, {455, -35}, {427, -14}}}, 8},
        {TypeFinishForked,
         {{{87, -56}, {115, -35}, {87, -14}}, {{427, -56}, {455, -35}, {427, -14}}},
         3 + 4}, // 119, 150, 181 forwards
        {TypeFinishNone, {{{126, -56}, {98, -35}, {126, -14}}, {{427, -56}, {455, -35}, {427, -14}}}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        surface.Clear();
        CControl c(nullptr);
        c.type = k.type;
        Rect r = RowRect(0, 0, 7);
        DrawSpecialRow(p, c, r);
        EXPECT_EQ(Shapes("Ellipse"),
                  (std::vector<Points>{
                      {{49, -14}, {91, -56}}, {{466, -10}, {515, -59}}, {{473, -17}, {508, -52}}}));
        EXPECT_EQ(Shapes("Polyline"), k.polylines);
        EXPECT_EQ(LinesOfWidth(2).size(), k.dashes);
    }
}

TEST_F(RowFixture, MapChangeMarkingHasATriangle) {
    CControl c(nullptr);
    c.type = TypeMarkingToMapChange;
    DrawSpecialRow(p, c, row);
    EXPECT_EQ(Shapes("Polygon"), (std::vector<Points>{{{490, -14}, {511, -56}, {469, -56}, {490, -14}}}));
}

TEST_F(RowFixture, TextBlocksTakeTheirWrappedLines) {
    // 25 header-font characters fit a row (560 / (42 × 0.6)); the recording surface wraps at blanks.
    EXPECT_EQ(TextBlockRows(p, "Forest Cup"), 1);
    EXPECT_EQ(TextBlockRows(p, std::string(30, 'x')), 2);
    EXPECT_EQ(TextBlockRows(p, ""), 1);

    DrawTextBlock(p, "Forest Cup 2026", row);
    EXPECT_EQ(row, (Rect{0, -70, 560, -140}));
    const auto text = surface.Named("DrawWrappedText");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].points, (Points{{0, -14}, {560, -70}})) << "42 high, centred in 70";

    CControl c(nullptr);
    EXPECT_EQ(ControlRows(p, &c), 1);
    c.type = TypeCrossing;
    EXPECT_EQ(ControlRows(p, &c), 0);
    c.type = TypeMarkedRoute;
    c.freeText = std::string(30, 'y');
    EXPECT_EQ(ControlRows(p, &c), 4);
    EXPECT_EQ(ControlRows(p, nullptr), 1);
}

TEST_F(RowFixture, HeaderRowSplitsNameLengthAndClimb) {
    DrawHeaderRow(p, "Course A", "5200", "180", row);
    const auto thick = LinesOfWidth(5);
    EXPECT_TRUE(Contains(thick, {{210, 0}, {210, -70}}));
    EXPECT_TRUE(Contains(thick, {{420, 0}, {420, -70}}));
    EXPECT_TRUE(Contains(thick, {{0, 0}, {560, 0}}));
    const auto texts = surface.Named("TextOut");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Course A");
    EXPECT_EQ(texts[0].points[0].x, 105);
    EXPECT_EQ(texts[1].points[0].x, 315);
    EXPECT_EQ(texts[2].points[0].x, 490);
}

} // namespace
