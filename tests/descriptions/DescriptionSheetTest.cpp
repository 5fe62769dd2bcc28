#include "descriptions/DescriptionSheet.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/RecordingSurface.h"
#include "model/Class.h"
#include "model/Course.h"
#include "settings/UserSettings.h"

#include "model/EventBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct SheetFixture : ::testing::Test {
    EventDocument doc;
    UserSettings settings;
    DrawingKit kit{RowRect(0, 0, 7), settings};
    CSymbolLibrary library;
    RecordingSurface surface;
    RowPainter p{surface, kit, library};

    void SetUp() override {
        doc.SetName("Cup");
        build::Control(doc, "S1", TypeStart);
        for (const char* code : {"31", "32", "33", "34", "35"})
            build::Control(doc, code);
        build::Control(doc, "F1", TypeFinishFull);
        build::Control(doc, "60", TypeCrossing);
        build::Control(doc, "M1", TypeMarkedRoute)->marked = 120;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& c : surface.Named("TextOut"))
            out.push_back(c.text);
        return out;
    }
    bool Drew(std::string_view text) const {
        const auto t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
};

TEST_F(SheetFixture, MeasuresEventNameHeaderAndControlRows) {
    CCourse* course = build::Course(doc, "A", "S1", "F1",
                                    {build::Entry({"31"}), build::Entry({"32"}), build::Entry({"33"})});
    auto sheets = CourseSheets(doc, *course);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(MeasureSheet(p, sheets[0]), 7);

    build::Class(doc, "H21", "A");
    EXPECT_EQ(MeasureSheet(p, sheets[0]), 8) << "the classes running it";
    auto classSheets = ClassSheets(doc, *doc.FindClass("H21"), nullptr);
    ASSERT_EQ(classSheets.size(), 1u);
    EXPECT_EQ(classSheets[0].name, "H21");
    EXPECT_EQ(MeasureSheet(p, classSheets[0]), 7) << "a class sheet lists no classes";

    course->entries.push_back(build::Entry({"60"}));
    course->entries.push_back(build::Entry({"M1"}));
    course->entries.push_back(build::Entry({"77"})); // no such control
    EXPECT_EQ(MeasureSheet(p, sheets[0]), 8 + 0 + 2 + 1);
}

TEST_F(SheetFixture, EveryThirdControlEndsThick) {
    CCourse* course = build::Course(
        doc, "A", "S1", "F1",
        {build::Entry({"31"}), build::Entry({"60"}), build::Entry({"32"}), build::Entry({"33"})});
    DrawSheet(p, CourseSheets(doc, *course)[0], RowRect(0, 0, 7), 0, 100);
    // Rows: event name, header, start, 31 (1), crossing (2, no row), 32 (3), 33 (4), finish.
    auto thickBottom = [&](int rowIndex) {
        const std::int32_t y = -70 * (rowIndex + 1);
        for (const auto& c : surface.Named("Line"))
            if (c.pen.width == 5 && c.points == std::vector<Point>{{0, y}, {560, y}}) return true;
        return false;
    };
    EXPECT_TRUE(thickBottom(2)) << "start";
    EXPECT_FALSE(thickBottom(3)) << "31";
    EXPECT_TRUE(thickBottom(4)) << "32 is number 3";
    EXPECT_FALSE(Drew("2")) << "a crossing point has no row";
    EXPECT_TRUE(Drew("3"));
    EXPECT_TRUE(Drew("4"));
    ASSERT_FALSE(surface.Named("DrawWrappedText").empty());
    EXPECT_EQ(surface.Named("DrawWrappedText")[0].text, "Cup");
}

TEST_F(SheetFixture, PartialDrawingKeepsTheNumbers) {
    CCourse* course = build::Course(
        doc, "A", "S1", "F1",
        {build::Entry({"31"}), build::Entry({"32"}), build::Entry({"33"}), build::Entry({"34"})});
    const auto sheet = CourseSheets(doc, *course)[0];
    // Rows: 0 name, 1 header, 2 start, 3..6 controls 1..4, 7 finish.
    DrawSheet(p, sheet, RowRect(0, -700, 7), 4, 2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"2", "32", "3", "33"}));
    const auto frames = surface.Named("FillRect");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].points, (std::vector<Point>{{0, -700}, {560, -770}}));
}

TEST_F(SheetFixture, RelayCoursesGiveOneSheetPerVariationWithItsRow) {
    build::Control(doc, "41");
    build::Control(doc, "42");
    CCourse* relay = build::Course(doc, "R", "S1", "F1",
                                   {build::Entry({"31"}), build::Entry({"41", "42"}), build::Entry({"33"})});
    const auto sheets = CourseSheets(doc, *relay);
    ASSERT_GE(sheets.size(), 2u);
    EXPECT_EQ(MeasureSheet(p, sheets[0]), 1 + 1 + 1 + 1 + 3 + 1);
    DrawSheet(p, sheets[1], RowRect(0, 0, 7), 0, 100);
    EXPECT_TRUE(Drew(relay->GetVariationLabel(sheets[1].variation, false)));
    EXPECT_TRUE(Drew("42") || Drew("41"));

    surface.Clear();
    DrawSheet(p, sheets[1], RowRect(0, 0, 7), 1, 100);
    EXPECT_FALSE(Drew(relay->GetVariationLabel(sheets[1].variation, false))) << "only drawn from the top";
}

TEST_F(SheetFixture, ClassOfAMissingCourseGivesMessage17) {
    CClass* cls = build::Class(doc, "D21", "Nowhere");
    std::string error;
    EXPECT_TRUE(ClassSheets(doc, *cls, &error).empty());
    EXPECT_EQ(error,
              "Cannot print class D21  The class should run course Nowhere  Please create the course or "
              "change the class to run an existing course.");
}

TEST_F(SheetFixture, PrintAsTextFollowsTheCourseOrTheClass) {
    CCourse* course = build::Course(doc, "A", "S1", "F1", {build::Entry({"31"})});
    course->printAsText = 1;
    EXPECT_TRUE(CourseSheets(doc, *course)[0].textual);
    CClass* cls = build::Class(doc, "H21", "A");
    EXPECT_FALSE(ClassSheets(doc, *cls, nullptr)[0].textual);
    cls->printTextual = 1;
    EXPECT_TRUE(ClassSheets(doc, *cls, nullptr)[0].textual);
}

TEST(DescriptionPreview, StacksSheetsWithAnEmptyRowBetween) {
    const PreviewStack stack = StackForPreview({7, 10, 3});
    EXPECT_EQ(stack.rowOffsets, (std::vector<int>{0, 8, 19}));
    EXPECT_EQ(stack.view, (Size{700, 22 * 70 + 70}));
}

TEST_F(SheetFixture, PagesPlaceSheetsAtTheirColumnsAndRows) {
    CCourse* a = build::Course(doc, "A", "S1", "F1", {build::Entry({"31"})});
    build::Course(doc, "B", "S1", "F1", {build::Entry({"32"})});
    std::vector<DescriptionSheet> sheets = CourseSheets(doc, *a);
    for (auto& s : CourseSheets(doc, *doc.FindCourse("B")))
        sheets.push_back(std::move(s));
    PageMargins margins; // 10 mm left and right, 20 top, 10 bottom
    const auto print = PlanDescriptionPrint(p, sheets, {2100, 2970}, margins, 7);
    ASSERT_TRUE(print);
    EXPECT_EQ(print->plan.across, 3);
    ASSERT_EQ(print->plan.pages.size(), 1u);
    DrawDescriptionPage(p, *print, 0, margins);
    // The first row of each sheet is its event name block, framed at the margins.
    std::vector<std::vector<Point>> fills;
    for (const auto& c : surface.Named("FillRect"))
        fills.push_back(c.points);
    EXPECT_NE(std::find(fills.begin(), fills.end(), std::vector<Point>{{100, -200}, {660, -270}}),
              fills.end());

    PageMargins wide;
    wide.left = wide.right = 800;
    EXPECT_FALSE(PlanDescriptionPrint(p, sheets, {2100, 2970}, wide, 7)) << "message 28";
}

} // namespace
