// Team combinations from the course's variation numbering and its teamIndexSum.
#include "relay/TeamCombinations.h"

#include "model/Course.h"

#include <cstdio>

std::string NormaliseCode(const std::string& code, const std::string& groupLimits) {
    std::string out = code;
    for (std::size_t i = 0; i < out.size() && i < groupLimits.size(); ++i) {
        const int m = groupLimits[i] - 64;
        if (m > 0 && out[i] > groupLimits[i]) out[i] = static_cast<char>('A' + (out[i] - 'A') % m);
    }
    return out;
}

std::string LegText(std::int64_t index, const std::string& code) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%4lld", static_cast<long long>(index));
    return std::string(buf) + " (" + code + ")";
}

namespace {

// The code of v + add × (1 + N + ... + N^(G-1)) in base N: add to every digit, carrying, and
// drop the carry out of the last group. Done on the digits so that no power of N can overflow.
std::string AddToEveryDigit(const std::string& code, int add, int base) {
    std::string out = code;
    int carry = 0;
    for (char& c : out) {
        const int t = (c - 'A') + add + carry;
        c = static_cast<char>('A' + t % base);
        carry = t / base;
    }
    return out;
}

} // namespace

std::vector<TeamCombination> TeamCombinations(const CCourse& course) {
    std::vector<TeamCombination> out;
    const int n = course.relayLegs;
    if (n <= 1) return out;
    const int g = course.groupCount;
    int number = 1;
    // Enumerated, never sized from variationCount: that is 16 bits and wraps.
    for (const std::int32_t v : course.Variations()) {
        TeamCombination combination;
        combination.number = number++;
        const std::string first = VariationCode(v, n, g);
        std::int64_t sum = CodeValue(first, n);
        combination.legs.push_back({sum, first});
        for (int k = 2; k <= n - 1; ++k) {
            const std::string code = NormaliseCode(AddToEveryDigit(first, k - 1, n), course.groupLimits);
            const std::int64_t value = CodeValue(code, n);
            combination.legs.push_back({value, code});
            sum += value;
        }
        // The last leg makes the team's index sum balanced; it is neither normalised nor checked.
        const std::string last = VariationCode(std::int64_t{course.teamIndexSum} - sum, n, g);
        combination.legs.push_back({CodeValue(last, n), last});
        out.push_back(std::move(combination));
    }
    return out;
}
