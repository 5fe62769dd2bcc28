#include "relay/TeamCombinations.h"
#include "model/Course.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Entries given as code lists: one code an ordinary entry, several a fork.
CCourse Course(const std::vector<std::vector<std::string>>& entries) {
    CCourse c(nullptr);
    for (const auto& codes : entries) {
        CourseEntry e;
        e.branched = codes.size() > 1 ? 1 : 0;
        for (std::size_t b = 0; b < codes.size(); ++b)
            e.codes[b] = codes[b];
        c.entries.push_back(e);
    }
    c.UpdateVariations();
    return c;
}

std::vector<std::string> Legs(const TeamCombination& t) {
    std::vector<std::string> v;
    for (const auto& leg : t.legs)
        v.push_back(std::to_string(leg.index) + " " + leg.code);
    return v;
}

struct Case {
    const char* name;
    std::vector<std::vector<std::string>> entries;
    std::size_t combinations;
    // Leg 1 index -> every leg of its team.
    std::map<std::int32_t, std::vector<std::string>> teams;
};

TEST(TeamCombinationsTest, TeamsOfEachForkLayout) {
    const Case cases[] = {
        {"no forks", {{"31"}, {"32"}}, 0, {}},
        {"three legs, one fork of three",
         {{"31"}, {"41", "42", "43"}, {"32"}},
         3,
         {{0, {"0 A", "1 B", "2 C"}}, {1, {"1 B", "2 C", "0 A"}}, {2, {"2 C", "0 A", "1 B"}}}},
        {"two legs, two forks of two",
         {{"41", "42"}, {"31"}, {"43", "44"}},
         4,
         {{0, {"0 AA", "3 BB"}}, {1, {"1 BA", "2 AB"}}, {2, {"2 AB", "1 BA"}}, {3, {"3 BB", "0 AA"}}}},
        {"four legs, fork of four then fork of two",
         {{"41", "42", "43", "44"}, {"31"}, {"45", "46"}},
         8,
         {{0, {"0 AA", "5 BB", "2 CA", "7 DB"}},
          {3, {"3 DA", "0 AA", "5 BB", "6 CB"}},
          {7, {"7 DB", "4 AB", "1 BA", "2 CA"}}}},
        {"four legs, fork of three then fork of four",
         {{"41", "42", "43"}, {"31"}, {"45", "46", "47", "48"}},
         16,
         {{0, {"0 AA", "5 BB", "10 CC", "15 DD"}}, {6, {"6 CB", "11 DC", "0 AA", "13 BD"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CCourse course = Course(c.entries);
        const auto teams = TeamCombinations(course);
        ASSERT_EQ(teams.size(), c.combinations);
        const auto variations = course.Variations();
        for (std::size_t i = 0; i < teams.size(); ++i) {
            EXPECT_EQ(teams[i].number, static_cast<int>(i + 1));
            ASSERT_EQ(teams[i].legs.size(), course.relayLegs);
            EXPECT_EQ(teams[i].legs[0].index, variations[i]);
            // Every branch of every group is run by the same number of members.
            for (std::size_t g = 0; g < course.groupLimits.size(); ++g) {
                std::map<char, int> runs;
                for (const auto& leg : teams[i].legs)
                    ++runs[leg.code[g]];
                for (const auto& [letter, count] : runs)
                    EXPECT_EQ(count, course.relayLegs / (course.groupLimits[g] - 64)) << "team " << i;
            }
            const auto want = c.teams.find(variations[i]);
            if (want != c.teams.end()) {
                EXPECT_EQ(Legs(teams[i]), want->second);
            }
        }
    }
}

TEST(TeamCombinationsTest, EnumeratesBeyondTheWrappedVariationCount) {
    // Eight four-branch groups: 65536 variations, which the 16-bit count shows as 0.
    std::vector<std::vector<std::string>> entries;
    for (int g = 0; g < 8; ++g) {
        entries.push_back({"1", "2", "3", "4"});
        entries.push_back({"9"});
    }
    const CCourse course = Course(entries);
    EXPECT_EQ(course.variationCount, 0);
    const auto teams = TeamCombinations(course);
    ASSERT_EQ(teams.size(), 65536u);
    EXPECT_EQ(teams.back().number, 65536);
    EXPECT_EQ(teams.back().legs[0].code, "DDDDDDDD");
    EXPECT_EQ(teams.back().legs[1].code, "ABBBBBBB"); // the carry runs through every group
}

TEST(TeamCombinationsTest, TeamsStayBalancedWhenTheIndexSumPassesSixteenBits) {
    // Eight four-branch groups and four legs: every team's indices add up to 131070, which the
    // course's 16-bit field keeps as 65534.
    std::vector<std::vector<std::string>> entries;
    for (int g = 0; g < 8; ++g) {
        entries.push_back({"1", "2", "3", "4"});
        entries.push_back({"9"});
    }
    const CCourse course = Course(entries);
    EXPECT_EQ(course.teamIndexSum, 65534);
    EXPECT_EQ(TeamIndexSum(course), 131070);

    const auto teams = TeamCombinations(course);
    ASSERT_EQ(teams.size(), 65536u);
    EXPECT_EQ(Legs(teams[0]),
              (std::vector<std::string>{"0 AAAAAAAA", "21845 BBBBBBBB", "43690 CCCCCCCC", "65535 DDDDDDDD"}));
    std::set<std::string> lastLegs;
    for (const auto& team : teams) {
        std::int64_t sum = 0;
        for (const auto& leg : team.legs)
            sum += leg.index;
        ASSERT_EQ(sum, 131070) << "team " << team.number;
        // Each of the four members runs a different branch at every fork.
        for (std::size_t g = 0; g < 8; ++g) {
            std::set<char> branches;
            for (const auto& leg : team.legs)
                branches.insert(leg.code[g]);
            ASSERT_EQ(branches.size(), 4u) << "team " << team.number << ", group " << g;
        }
        lastLegs.insert(team.legs.back().code);
    }
    // The last leg is no longer one and the same variation for every team.
    EXPECT_EQ(lastLegs.size(), 65536u);
}

TEST(TeamCombinationsTest, NormaliseWrapsLettersBeyondTheLimit) {
    const struct {
        const char* code;
        const char* limits;
        const char* want;
    } cases[] = {
        {"AC", "DB", "AA"}, {"BD", "DB", "BB"}, {"DD", "CD", "AD"}, {"CB", "CC", "CB"}, {"", "", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseCode(c.code, c.limits), c.want) << c.code << " in " << c.limits;
}

TEST(TeamCombinationsTest, LegTextPadsTheIndexToFourPlaces) {
    EXPECT_EQ(LegText(5, "BB"), "   5 (BB)");
    EXPECT_EQ(LegText(12345, "DDDDDDD"), "12345 (DDDDDDD)");
}

} // namespace
