#include "model/EventDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(Control, CodeKeepsThreeCharacters) {
    CControl c(nullptr);
    c.SetName("1234");
    EXPECT_EQ(c.Code(), "123");
    c.SetName("ÆØÅÖ");
    EXPECT_EQ(c.Code(), "ÆØÅ");
    EXPECT_EQ(c.GetName(true), "Control: ÆØÅ");
}

TEST(Control, SortKeyPadsShortCodes) {
    CControl c(nullptr);
    for (auto [code, key] : {std::pair{"5", " 5"}, {"31", " 31"}, {"100", "100"}, {"", " "}}) {
        c.SetName(code);
        EXPECT_EQ(c.GetSortKey(), key);
    }
}

TEST(Control, TypeNamesAndObsoleteTypes) {
    CControl c(nullptr);
    c.type = NormaliseControlType(2);
    EXPECT_EQ(c.GetTypeName(), "Finish point/ Full marking");
    for (int t : {3, 4, 5})
        EXPECT_EQ(NormaliseControlType(t), TypeNormal);
    c.type = TypeMapChange;
    EXPECT_EQ(c.GetTypeName(), "Normal/Map Change");
    c.type = 13;
    EXPECT_EQ(c.GetTypeName(), "");
}

TEST(Records, NamesWithKindAndSortKeys) {
    CCourse course(nullptr);
    course.SetName("Long");
    EXPECT_EQ(course.GetName(true), "Course: Long");
    EXPECT_EQ(course.GetSortKey(), "Long");
    CClass cls(nullptr);
    cls.SetName("H21");
    EXPECT_EQ(cls.GetName(true), "Class: H21");
}

TEST(Records, ClassCountsOnlyForItsExactCourseName) {
    CClass cls(nullptr);
    cls.course = "Long";
    cls.competitors = 40;
    EXPECT_EQ(cls.CompetitorsFor("Long"), 40);
    EXPECT_EQ(cls.CompetitorsFor("long"), 0);
}

TEST(Records, CourseEqualityIgnoresDerivedFields) {
    CCourse a(nullptr), b(nullptr);
    CourseEntry e;
    e.branched = 1;
    e.codes = {"31", "32", "", ""};
    a.entries = {e};
    b.entries = {e};
    a.UpdateVariations();
    EXPECT_NE(a.relayLegs, b.relayLegs);
    EXPECT_TRUE(a == b);
    b.entries[0].codes[1] = "33";
    EXPECT_FALSE(a == b);
}

TEST(Records, ControlEqualityComparesCodeAndCellsCToH) {
    CControl a(nullptr), b(nullptr);
    a.SetName("31");
    b.SetName("31");
    a.columns[CControl::kColumnA].first = "7"; // only filled in when printing
    EXPECT_TRUE(a == b);
    b.SetName("32");
    EXPECT_FALSE(a == b);
    b.SetName("31");
    a.columns[2] = {DescriptionColumn::OneSymbol, 0, "0.1", ""};
    EXPECT_FALSE(a == b);
    b.columns[2] = {DescriptionColumn::OneSymbol, 0, "0.1", "left over"}; // unused by one symbol
    EXPECT_TRUE(a == b);
}

TEST(Records, CopyKeepsTheOwnEvent) {
    EventDocument one, two;
    CControl a(&one), b(&two);
    a.SetName("31");
    a.position = {10, 20};
    b.CopyFrom(a);
    EXPECT_TRUE(b == a);
    EXPECT_EQ(b.Code(), "31");
    EXPECT_EQ(b.GetDocument(), &two);
}

} // namespace
