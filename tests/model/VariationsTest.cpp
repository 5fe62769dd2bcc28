#include "model/EventDocument.h"
#include "platform/MulDiv.h"

#include "EventBuilder.h"

#include <gtest/gtest.h>

namespace {

class VariationsTest : public ::testing::Test {
protected:
    CControl* Control(const std::string& code, int type = TypeNormal, Point at = {}) {
        return build::Control(doc, code, type, at);
    }
    // Entries: "31" ordinary; "40|41" a fork with branches A and B.
    CCourse* Course(const std::string& name, std::vector<std::string> entries, std::string start = "S1",
                    std::string finish = "F1") {
        std::vector<CourseEntry> list;
        for (const auto& e : entries) {
            std::vector<std::string> codes;
            std::size_t from = 0;
            for (std::size_t bar; (bar = e.find('|', from)) != std::string::npos; from = bar + 1)
                codes.push_back(e.substr(from, bar - from));
            codes.push_back(e.substr(from));
            list.push_back(build::Entry(codes));
        }
        return build::Course(doc, name, start, finish, std::move(list));
    }
    static std::string Codes(const VariationControlList& l) {
        std::string s;
        for (const auto& i : l.items)
            s += (s.empty() ? "" : " ") + i.code;
        return s;
    }

    EventDocument doc;
};

TEST_F(VariationsTest, CodesAndValues) {
    EXPECT_EQ(VariationCode(0, 1, 0), "");
    EXPECT_EQ(VariationCode(0, 2, 2), "AA");
    EXPECT_EQ(VariationCode(1, 2, 2), "BA");
    EXPECT_EQ(VariationCode(2, 2, 2), "AB");
    EXPECT_EQ(VariationCode(4, 4, 2), "AB");
    EXPECT_EQ(VariationCode(12, 4, 2), "AD");
    for (int i : {0, 1, 5, 13, 15})
        EXPECT_EQ(CodeValue(VariationCode(i, 4, 2), 4), i);
}

TEST_F(VariationsTest, WithoutForksOneVariation) {
    CCourse* c = Course("A", {"31", "32"});
    EXPECT_EQ(c->Variations(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(c->GetVariationLabel(0, true), "0 ()");
}

TEST_F(VariationsTest, TwoSeparateForksEnumerateAllFour) {
    Control("S1", TypeStart);
    Control("F1", TypeFinishFull);
    for (auto code : {"31", "32", "33", "34", "35", "36", "37", "38"})
        Control(code);
    CCourse* c = Course("R", {"31", "32", "33|34", "35", "36", "37|38"});
    EXPECT_EQ(c->Variations(), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Codes(c->VariationControls(1)), "S1 31 32 34 35 36 37 F1");
    EXPECT_EQ(Codes(c->VariationControls(2)), "S1 31 32 33 35 36 38 F1");
    EXPECT_EQ(c->GetVariationLabel(3, false), "Variation: 3 (BB)");
    EXPECT_EQ(c->VisitsPerTeam("33"), 1);
    EXPECT_EQ(c->VisitsPerTeam("31"), 2);
    EXPECT_EQ(c->VisitsPerTeam("S1"), 2);
    EXPECT_EQ(c->VisitsPerTeam("99"), 0);
}

TEST_F(VariationsTest, AdjacentForksShareTheBranch) {
    CCourse* c = Course("R", {"31", "32", "33|34", "35|36", "37"});
    EXPECT_EQ(c->Variations(), (std::vector<std::int32_t>{0, 1}));
    // Codes without controls still appear; start and finish do not (no such controls).
    EXPECT_EQ(Codes(c->VariationControls(1)), "31 32 34 36 37");
}

TEST_F(VariationsTest, FourAndTwoWayForksLeaveGaps) {
    CCourse* c = Course("R", {"30|31", "40", "41|42|43|44"});
    EXPECT_EQ(c->groupLimits, "BD");
    EXPECT_EQ(c->Variations(), (std::vector<std::int32_t>{0, 1, 4, 5, 8, 9, 12, 13}));
    EXPECT_FALSE(c->IsValidVariation(2));
    std::int32_t i = 2;
    ASSERT_TRUE(c->FindVariation(i));
    EXPECT_EQ(i, 4);
    i = 14;
    EXPECT_FALSE(c->FindVariation(i));
}

TEST_F(VariationsTest, EmptyBranchUsesUpANumber) {
    // A three-way fork in a course whose largest fork has four: branch D is empty.
    Control("S1", TypeStart);
    for (auto code : {"31", "32", "33", "40", "41", "42", "43", "44", "50"})
        Control(code);
    CCourse* c = Course("R", {"31|32|33", "40", "41|42|43|44", "50"});
    EXPECT_EQ(c->groupLimits, "DD");
    const auto withD = c->VariationControls(static_cast<std::int32_t>(CodeValue("DA", 4)));
    EXPECT_EQ(Codes(withD), "S1 40 41 50");
    EXPECT_EQ(withD.firstNumber, 2); // 40 is number 2: the empty branch took number 1
    EXPECT_EQ(c->VariationControls(0).firstNumber, 1);
}

TEST_F(VariationsTest, MapChangesSplitTheCourseIntoParts) {
    Control("S1", TypeStart);
    Control("F1", TypeFinishFull);
    Control("31");
    Control("32", TypeMapChange);
    Control("33");
    Control("34");
    CCourse* c = Course("A", {"31", "32", "33", "34"});
    EXPECT_EQ(c->CountParts(0), 2);
    const auto part1 = c->VariationControls(0, 1);
    EXPECT_EQ(Codes(part1), "S1 31 32");
    EXPECT_EQ(part1.firstNumber, 1);
    const auto part2 = c->VariationControls(0, 2);
    EXPECT_EQ(Codes(part2), "32 33 34 F1");
    EXPECT_EQ(part2.firstNumber, 2);
    EXPECT_TRUE(c->VariationControls(0, 3).items.empty());
    CCourse* plain = Course("B", {"31", "33"});
    EXPECT_EQ(Codes(plain->VariationControls(0, 1)), Codes(plain->VariationControls(0, 0)));
    EXPECT_EQ(plain->CountParts(0), 1);
}

TEST_F(VariationsTest, CalculatedLength) {
    doc.SetMapScale(15000);
    Control("S1", TypeStart, {0, 0});
    Control("31", TypeNormal, {300, 400});
    Control("F1", TypeFinishFull, {300, 1400});
    EXPECT_EQ(Course("A", {"31"})->GetCalculatedLength(0), 2250);
    EXPECT_EQ(Course("B", {})->GetCalculatedLength(0), MulDiv(1431, 15000, 10000)); // start to finish
    EXPECT_EQ(Course("C", {"31"}, "S1", "F9")->GetCalculatedLength(0), 0);          // finish missing
    EXPECT_EQ(Course("D", {"31", "77"})->GetCalculatedLength(0), 0);                // a control missing

    doc.SetMapScale(10000);
    Control("S2", TypeStart, {0, 0});
    Control("41", TypeNormal, {1, 1});
    Control("42", TypeNormal, {2, 2});
    Control("F2", TypeFinishFull, {3, 3});
    EXPECT_EQ(Course("E", {"41", "42"}, "S2", "F2")->GetCalculatedLength(0), 3);
}

TEST_F(VariationsTest, TypedLength) {
    CCourse* c = Course("A", {});
    c->useCalculatedLength = false;
    for (auto [text, metres] : {std::pair{"  12", 12}, {"abc", 0}, {"4.5", 4}, {"4500m", 4500}, {"", 0}}) {
        c->length = text;
        EXPECT_EQ(c->GetLength(0), metres) << text;
    }
    c->length = "4.2 km";
    EXPECT_EQ(c->GetVariationLength(0), "4.2 km");
}

} // namespace
