#include "listings/Listings.h"
#include "model/EventDocument.h"

#include "EventBuilder.h"

#include <gtest/gtest.h>

namespace {

class ListingsTest : public ::testing::Test {
protected:
    CControl* Control(const std::string& code, int type = TypeNormal, Point at = {}) {
        return build::Control(doc, code, type, at);
    }
    // Entries given as code lists: one code an ordinary entry, several a fork.
    CCourse* Course(const std::string& name, const std::vector<std::vector<std::string>>& entries,
                    const std::string& start = "S1", const std::string& finish = "F1") {
        std::vector<CourseEntry> list;
        for (const auto& codes : entries)
            list.push_back(build::Entry(codes));
        return build::Course(doc, name, start, finish, std::move(list));
    }
    CClass* Class(const std::string& name, const std::string& course, int competitors) {
        return build::Class(doc, name, course, competitors);
    }
    static std::vector<std::string> Column(const ListingTable& t, std::size_t col) {
        std::vector<std::string> v;
        for (std::size_t r = 1; r < t.rows.size(); ++r)
            v.push_back(t.Text(r, col));
        return v;
    }
    static std::vector<std::string> Row(const ListingTable& t, std::size_t row) {
        std::vector<std::string> v;
        for (const auto& c : t.rows[row].cells)
            v.push_back(c.text);
        return v;
    }
    static std::vector<int> Widths(const ListingTable& t) {
        std::vector<int> v;
        for (const auto& c : t.columns)
            v.push_back(c.width);
        return v;
    }

    EventDocument doc;
};

TEST_F(ListingsTest, CourseVariationsListEveryValidVariationOfForkedCourses) {
    Control("S1", TypeStart, {0, 0});
    Control("F1", TypeFinishFull, {0, 1000});
    Course("Plain", {{"31"}, {"32"}});
    // A two-branch group before a four-branch one: the valid numbers have gaps.
    CCourse* relay = Course("Relay", {{"31"}, {"41", "42"}, {"32"}, {"51", "52", "53", "54"}});
    std::vector<std::vector<std::string>> longEntries = {{"61", "62"}};
    for (int i = 0; i < 22; ++i)
        longEntries.push_back({std::to_string(70 + i)});
    Course("Long", longEntries);

    const ListingTable t = listings::CourseVariations(doc);
    EXPECT_EQ(t.title, "Course Variations Listing");
    EXPECT_EQ(Row(t, 0), (std::vector<std::string>{"Course", "Variation code", "Length", "Controls"}));
    EXPECT_EQ(Widths(t), (std::vector<int>{110, 110, 110, 340}));
    EXPECT_EQ(t.rows[0].cells[0].kind, CellKind::HeaderCentred);
    EXPECT_EQ(t.rows[1].cells[0].kind, CellKind::HeaderCentred);
    EXPECT_EQ(t.rows[1].cells[1].kind, CellKind::Centred);
    EXPECT_EQ(t.rows[1].cells[3].kind, CellKind::Plain);

    ASSERT_EQ(t.rows.size(), 1u + 8 + 2);
    EXPECT_EQ(Column(t, 1),
              (std::vector<std::string>{"   0 (AA)", "   1 (BA)", "   4 (AB)", "   5 (BB)", "   8 (AC)",
                                        "   9 (BC)", "  12 (AD)", "  13 (BD)", "   0 (A)", "   1 (B)"}));
    EXPECT_EQ(t.Text(1, 0), "Relay");
    EXPECT_EQ(t.Text(6, 3), "S1 31 42 32 53 F1");
    EXPECT_EQ(t.Text(6, 2), std::to_string(relay->GetCalculatedLength(9)));
    EXPECT_EQ(t.rows[6].height, (RowHeight{0, 1, 3}));
    // 25 items: three default rows before the controls text is measured.
    EXPECT_EQ(t.rows[10].height, (RowHeight{0, 3, 3}));

    relay->useCalculatedLength = false;
    relay->length = "7.5 km";
    EXPECT_EQ(listings::CourseVariations(doc).Text(4, 2), "7.5 km");
}

TEST_F(ListingsTest, TeamCombinationsFillOnlyTheCoursesLegs) {
    Course("Plain", {{"31"}});
    Course("Two", {{"41", "42"}, {"31"}, {"43", "44"}});
    Course("Three", {{"41", "42", "43"}});

    const ListingTable t = listings::TeamCombinations(doc);
    EXPECT_EQ(t.title, "Team Combinations Listing");
    EXPECT_EQ(Row(t, 0),
              (std::vector<std::string>{"Course", "Combination no.", "Leg 1", "Leg 2", "Leg 3", "Leg 4"}));
    EXPECT_EQ(Widths(t), (std::vector<int>{110, 100, 110, 110, 110, 110}));
    ASSERT_EQ(t.rows.size(), 1u + 4 + 3);
    EXPECT_EQ(Row(t, 2), (std::vector<std::string>{"Two", "2", "   1 (BA)", "   2 (AB)", "", ""}));
    EXPECT_EQ(Row(t, 5), (std::vector<std::string>{"Three", "1", "   0 (A)", "   1 (B)", "   2 (C)", ""}));
    EXPECT_EQ(t.rows[5].height, (RowHeight{0, 1, 1}));
}

TEST_F(ListingsTest, ControlOverviewShowsDescriptionPunchAndEstimate) {
    EXPECT_EQ(listings::ControlOverview(doc).rows.size(), 1u);

    Control("S1", TypeStart);
    CControl* fork = Control("41", TypeNormal, {1234, -56});
    fork->columns[3] = {DescriptionColumn::OneSymbol, 0, "1.6", ""};
    fork->columns[4] = {DescriptionColumn::TwoSymbols, 0, "8.3", "8.2"};
    fork->columns[5] = {DescriptionColumn::Text, 0, "2", ""};
    fork->columns[7] = {DescriptionColumn::TwoTexts, 1, "3", "2"};
    fork->punch.bytes = {0x00, 0x1f, 0xa0};
    Control("31", TypeMarkedRoute);
    Control("99");
    // Four legs; 41 stands in a two-branch group, so two members of each team pass it.
    Course("Relay", {{"31"}, {"41", "42"}, {"32"}, {"51", "52", "53", "54"}});
    Course("Solo", {{"31"}});
    Class("R1", "Relay", 10);
    Class("R2", "Relay", 5);
    Class("S", "Solo", 7);
    Class("Lost", "Nowhere", 100);

    const ListingTable t = listings::ControlOverview(doc);
    EXPECT_EQ(t.title, "All controls listing");
    EXPECT_EQ(Row(t, 0), (std::vector<std::string>{"", "Description", "Type", "X coor.", "Y coor.",
                                                   "Punch pattern", "Competitors estimate"}));
    EXPECT_EQ(Widths(t), (std::vector<int>{40, 160, 150, 50, 50, 70, 100}));
    for (const auto& row : t.rows)
        EXPECT_EQ(row.height, (RowHeight{40, 1, -1}));
    EXPECT_EQ(Row(t, 2), (std::vector<std::string>{"41", "|1.6|8.3+8.2|\"2\"||\"3\"/\"2\"", "Normal", "123.4",
                                                   "-5.6", "8 9 10 11 12 21 23", "30"}));
    EXPECT_EQ(t.rows[2].cells[1].kind, CellKind::ControlRow);
    ASSERT_TRUE(t.rows[2].cells[1].control);
    EXPECT_EQ(t.rows[2].cells[1].control->columns[3].first, "1.6");
    EXPECT_EQ(t.rows[2].cells[5].kind, CellKind::Punch);
    EXPECT_EQ(t.rows[2].cells[5].punch.bytes, fork->punch.bytes);
    EXPECT_EQ(t.rows[2].cells[6].kind, CellKind::Right);
    EXPECT_EQ(Column(t, 6), (std::vector<std::string>{"67", "30", "67", "0"}));
    EXPECT_EQ(Column(t, 2)[2], "Normal/Mandatory marked route");
}

TEST_F(ListingsTest, CourseOverviewShowsControlsAndCompetitors) {
    Control("S1", TypeStart, {0, 0});
    Control("31", TypeNormal, {0, 1000});
    Control("F1", TypeFinishFull, {0, 2000});
    // A three-branch fork in a four-branch group leaves an empty fourth place.
    Course("Relay", {{"31"}, {"41", "42", "43"}, {"32"}, {"51", "52", "53", "54"}});
    CCourse* entered = Course("Typed", {{"31"}});
    entered->useCalculatedLength = false;
    entered->length = "4.2 km";
    entered->climb = "90 m";
    Course("Empty", {});
    Class("A", "Relay", 10);
    Class("B", "Relay", 4);
    Class("Lost", "Nowhere", 100);

    const ListingTable t = listings::CourseOverview(doc);
    EXPECT_EQ(t.title, "All courses listing");
    EXPECT_EQ(Row(t, 0), (std::vector<std::string>{"Course", "Length", "Climb", "Start", "Controls", "Finish",
                                                   "Competitors estimate"}));
    EXPECT_EQ(Widths(t), (std::vector<int>{110, 70, 60, 50, 250, 50, 80}));
    EXPECT_EQ(t.rows[0].height, (RowHeight{0, 2, -1}));
    EXPECT_EQ(t.rows[1].height, (RowHeight{0, 1, 4}));
    EXPECT_EQ(t.Text(1, 4), "31 ( 41 / 42 / 43 / ) 32 ( 51 / 52 / 53 / 54)");
    EXPECT_EQ(t.Text(1, 6), "14");
    EXPECT_EQ(Row(t, 2), (std::vector<std::string>{"Typed", "4.2 km", "90 m", "S1", "31", "F1", "0"}));
    EXPECT_EQ(t.Text(3, 1), "3000"); // 200 mm start to finish at 1:15000
    EXPECT_EQ(t.Text(3, 4), "");
}

TEST_F(ListingsTest, ClassOverviewListsClassesOnMissingCourses) {
    Course("A", {{"31"}});
    Class("H21", "A", 64);
    Class("Lost", "Nowhere", 12);
    const ListingTable t = listings::ClassOverview(doc);
    EXPECT_EQ(t.title, "All classes listing");
    EXPECT_EQ(Row(t, 0), (std::vector<std::string>{"Class", "Course", "Competitors estimate"}));
    EXPECT_EQ(Widths(t), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(t.rows[0].height, (RowHeight{0, 2, -1}));
    EXPECT_EQ(Row(t, 2), (std::vector<std::string>{"Lost", "Nowhere", "12"}));
    EXPECT_EQ(t.rows[2].cells[2].kind, CellKind::Right);
    EXPECT_EQ(listings::CourseCompetitors(doc, *doc.FindCourse("A")), 64);
}

TEST_F(ListingsTest, RelationsShowWhereEachControlStands) {
    Control("S1", TypeStart);
    Control("S2", TypeStart);
    Control("F1", TypeFinishFull);
    Control("31");
    Control("33", TypeCrossing);
    Control("41");
    Course("One", {{"31"}, {"31"}, {"32"}, {"40", "41", "33"}}, "S1", "F1");
    // 31 names the start but is Normal; 33 ordinary at 2 and branch B at 6.
    Course("Two", {{"41"}, {"33"}, {"35"}, {"36"}, {"37"}, {"40", "33"}}, "31", "F1");
    Course("Three", {}, "S2", "X");

    const ListingTable t = listings::ControlCourseRelations(doc);
    EXPECT_EQ(t.title, "Control/Course Relations Diagram");
    EXPECT_EQ(Row(t, 0), (std::vector<std::string>{"", "One", "Two", "Three"}));
    EXPECT_EQ(Widths(t), (std::vector<int>{35, 35, 35, 35}));
    EXPECT_EQ(t.rows[0].height, (RowHeight{70, 1, -1}));
    EXPECT_EQ(t.rows[0].cells[1].kind, CellKind::VerticalHeader);
    EXPECT_EQ(t.rows[1].cells[0].kind, CellKind::Header);
    EXPECT_EQ(t.rows[1].cells[1].kind, CellKind::Centred);

    const std::vector<std::vector<std::string>> want = {
        {"S1", "Start", "-", "-"}, {"S2", "-", "-", "Start"}, {"F1", "Finish", "Finish", "-"},
        {"31", "1", "-", "-"},     {"33", "4C", "2", "-"},    {"41", "4B", "1", "-"},
    };
    ASSERT_EQ(t.rows.size(), want.size() + 1);
    for (std::size_t r = 0; r < want.size(); ++r)
        EXPECT_EQ(Row(t, r + 1), want[r]);
}

} // namespace
