// The similarity (rotation and uniform scale about an origin) that aligns plots with a
// pre-printed map.
#pragma once

#include "platform/Geometry.h"

#include <bit>
#include <cstdint>

struct PlotTransform {
    Point origin;
    double c = 1.0;
    double s = 0.0;
    std::int32_t active = 0;

    friend bool operator==(const PlotTransform& a, const PlotTransform& b) {
        // Bitwise for the factors, so that a stored value always compares equal to itself.
        using Bits = std::uint64_t;
        return a.origin == b.origin && std::bit_cast<Bits>(a.c) == std::bit_cast<Bits>(b.c) &&
               std::bit_cast<Bits>(a.s) == std::bit_cast<Bits>(b.s) && a.active == b.active;
    }
};
