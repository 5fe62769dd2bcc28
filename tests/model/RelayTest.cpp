#include "model/Course.h"

#include <gtest/gtest.h>

namespace {

CourseEntry Plain(const std::string& code) {
    CourseEntry e;
    e.codes[0] = code;
    return e;
}

CourseEntry Fork(std::array<std::string, 4> codes) {
    CourseEntry e;
    e.branched = 1;
    e.codes = codes;
    return e;
}

struct Derived {
    int relayLegs, groupCount;
    std::string limits;
    int variationCount, teamIndexSum;
    std::vector<int> groupSizes;
};

void Expect(const std::vector<CourseEntry>& entries, const Derived& d) {
    CCourse c(nullptr);
    c.entries = entries;
    c.UpdateVariations();
    EXPECT_EQ(c.relayLegs, d.relayLegs);
    EXPECT_EQ(c.groupCount, d.groupCount);
    EXPECT_EQ(c.groupLimits, d.limits);
    EXPECT_EQ(c.variationCount, d.variationCount);
    EXPECT_EQ(c.teamIndexSum, d.teamIndexSum);
    std::vector<int> sizes;
    for (const auto& e : c.entries)
        sizes.push_back(e.groupSize);
    EXPECT_EQ(sizes, d.groupSizes);
}

TEST(UpdateVariations, CourseWithoutForks) {
    Expect({Plain("31"), Plain("32")}, {1, 0, "", 1, 0, {1, 1}});
}

TEST(UpdateVariations, AdjacentForksFormOneGroup) {
    Expect({Plain("31"), Plain("32"), Fork({"33", "34", "", ""}), Fork({"35", "36", "", ""}), Plain("37")},
           {2, 1, "B", 2, 1, {1, 1, 2, 2, 1}});
}

TEST(UpdateVariations, TwoSeparateTwoWayForks) {
    Expect({Plain("31"), Plain("32"), Fork({"33", "34", "", ""}), Plain("35"), Plain("36"),
            Fork({"37", "38", "", ""})},
           {2, 2, "BB", 4, 3, {1, 1, 2, 1, 1, 2}});
}

TEST(UpdateVariations, GroupsWidenToADivisorOfTheLegs) {
    // A four-way and a two-way fork: D and B.
    Expect({Fork({"31", "32", "33", "34"}), Plain("40"), Fork({"35", "36", "", ""})},
           {4, 2, "DB", 8, 6 * 1 + 4 * 2 * 1, {4, 1, 2}});
    // A three-way group in a course whose largest fork has four becomes a four-way group.
    Expect({Fork({"31", "32", "33", ""}), Plain("40"), Fork({"35", "36", "37", "38"})},
           {4, 2, "DD", 16, 6 * 4 + 6, {4, 1, 4}});
    // A two-way group in a three-legged course becomes three-way.
    Expect({Fork({"31", "32", "", ""}), Plain("40"), Fork({"35", "36", "37", ""})},
           {3, 2, "CC", 9, 3 * 3 + 3, {3, 1, 3}});
}

TEST(UpdateVariations, BranchCountFollowsTheHighestFilledLetter) {
    // A and C filled, B empty: three branches.
    Expect({Fork({"31", "", "33", ""})}, {3, 1, "C", 3, 3, {3}});
}

} // namespace
