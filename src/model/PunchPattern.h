// A control's punch pattern as stored: a byte count and that many pattern bytes.
#pragma once

#include <cstdint>
#include <vector>

struct PunchPattern {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(11, 0);

    friend bool operator==(const PunchPattern&, const PunchPattern&) = default;
};
