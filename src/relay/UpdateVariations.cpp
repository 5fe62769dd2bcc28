// Derives a course's fork groups and variation numbering from its entries.
#include "model/Course.h"

namespace {

// Adjacent branched entries form one group. Its branch count is widened to the smallest
// divisor of relayLegs not below its largest fork, so every team member can run a branch.
std::uint16_t CloseGroup(std::vector<CourseEntry>& entries, std::size_t first, std::size_t end, int b,
                         int relayLegs, std::string& groupLimits) {
    while (relayLegs % b != 0)
        ++b;
    groupLimits += static_cast<char>(64 + b);
    for (std::size_t i = first; i < end; ++i)
        entries[i].groupSize = static_cast<std::uint16_t>(b);
    return 1;
}

} // namespace

void CCourse::UpdateVariations() {
    groupCount = 0;
    relayLegs = 1;
    groupLimits.clear();
    for (const auto& e : entries)
        if (e.IsBranched() && e.BranchCount() > relayLegs)
            relayLegs = static_cast<std::uint16_t>(e.BranchCount());

    bool open = false;
    int b = 0;
    std::size_t s = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CourseEntry& e = entries[i];
        if (e.IsBranched()) {
            if (!open) {
                open = true;
                b = e.BranchCount();
                s = i;
            } else if (e.BranchCount() >= b) {
                b = e.BranchCount();
            }
        } else {
            if (open) {
                groupCount += CloseGroup(entries, s, i, b, relayLegs, groupLimits);
                open = false;
            }
            e.groupSize = 1;
        }
    }
    if (open) groupCount += CloseGroup(entries, s, entries.size(), b, relayLegs, groupLimits);

    // Both are kept as 16-bit values, as the numbering has always done.
    std::uint16_t count = 1;
    std::uint16_t sum = 0;
    for (int g = static_cast<int>(groupLimits.size()) - 1; g >= 0; --g) {
        const int m = groupLimits[static_cast<std::size_t>(g)] - 64;
        count = static_cast<std::uint16_t>(count * m);
        sum = static_cast<std::uint16_t>(sum * relayLegs + (relayLegs / m) * (m - 1) * m / 2);
    }
    variationCount = count;
    teamIndexSum = sum;
}
