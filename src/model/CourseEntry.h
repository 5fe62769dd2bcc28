// One position of a course's running order; a fork has a code for each of branches A to D.
#pragma once

#include "platform/Geometry.h"

#include <array>
#include <cstdint>
#include <string>

struct CourseEntry {
    std::uint16_t groupSize = 1; // derived: branches of the fork group the entry belongs to
    std::int32_t branched = 0;   // 1 at a relay fork
    std::array<std::string, 4> codes;
    std::array<Point, 4> numberOffsets;

    bool IsBranched() const { return branched != 0; }
    // 4 when D is set, else 3 when C is set, else 2 when B is set, else 1.
    int BranchCount() const {
        for (int b = 3; b > 0; --b)
            if (!codes[b].empty()) return b + 1;
        return 1;
    }

    // Equal in what is stored; the derived group size does not count.
    bool SameStored(const CourseEntry& o) const {
        return branched == o.branched && codes == o.codes && numberOffsets == o.numberOffsets;
    }
};
