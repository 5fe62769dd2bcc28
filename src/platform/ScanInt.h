// Reading a number from the start of a text the way "%d" does.
#pragma once

#include <cstdint>
#include <string_view>

// Skips leading white space, takes an optional sign and the digits that follow; 0 when there
// are none. Values beyond 32 bits are clamped.
std::int32_t ScanInt(std::string_view s);
