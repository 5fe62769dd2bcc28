// Team combinations from the course's variation numbering and its team index sum.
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

std::int64_t TeamIndexSum(const CCourse& course) {
    // Far beyond any course that can be enumerated, and far from overflowing 64 bits.
    constexpr std::int64_t kCap = std::int64_t{1} << 48;
    const std::int64_t n = course.relayLegs;
    std::int64_t sum = 0;
    for (auto g = course.groupLimits.rbegin(); g != course.groupLimits.rend(); ++g) {
        const std::int64_t m = *g - 64;
        if (m <= 0) continue;
        sum = sum * n + (n / m) * (m - 1) * m / 2;
        if (sum > kCap) return kCap;
    }
    return sum;
}

std::vector<TeamCombination> TeamCombinations(const CCourse& course) {
    std::vector<TeamCombination> out;
    const int n = course.relayLegs;
    if (n <= 1) return out;
    const int g = course.groupCount;
    const std::int64_t indexSum = TeamIndexSum(course);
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
        const std::string last = VariationCode(indexSum - sum, n, g);
        combination.legs.push_back({CodeValue(last, n), last});
        out.push_back(std::move(combination));
    }
    return out;
}
