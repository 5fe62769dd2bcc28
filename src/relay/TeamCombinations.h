// Relay team combinations: for each variation of a course, the team whose first leg runs it
// and whose members share every fork's branches evenly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CCourse;

struct TeamLeg {
    std::int64_t index = 0;
    std::string code;
};

struct TeamCombination {
    int number = 0;            // from 1 within the course
    std::vector<TeamLeg> legs; // relayLegs of them, leg 1 first
};

// Wraps every letter beyond its group's limit around the group's branch count ("D" in a
// two-branch group becomes "B").
std::string NormaliseCode(const std::string& code, const std::string& groupLimits);

// The index sum every team shares, as teamIndexSum holds it but without its 16-bit wrap:
// a course of eight four-branch groups already passes 65535.
std::int64_t TeamIndexSum(const CCourse& course);

// One combination per valid variation in ascending order; none for a course without forks.
std::vector<TeamCombination> TeamCombinations(const CCourse& course);

// "%4d (%s)": the index right-aligned in four places, then the code in parentheses.
std::string LegText(std::int64_t index, const std::string& code);
