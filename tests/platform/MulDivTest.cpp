#include "platform/MulDiv.h"

#include <gtest/gtest.h>

namespace {

TEST(MulDiv, RoundsHalfAwayFromZeroWithA64BitIntermediate) {
    struct Case {
        int a, b, c, expected;
    } cases[] = {
        {10, 1, 3, 3},          {20, 1, 3, 7},
        {5, 1, 2, 3},           {-5, 1, 2, -3},
        {5, -1, 2, -3},         {5, 1, -2, -3},
        {-5, -1, -2, -3},       {7, 1, 2, 4},
        {150, 80, 100, 120},    {2000000000, 3, 4, 1500000000},
        {3, 0, 7, 0},           {1, 1, 0, -1},
        {2000000000, 2, 1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

} // namespace
