// The one rounded multiply-divide used wherever geometry is scaled.
#pragma once

#include <cstdint>

// a × b / c with a 64-bit intermediate, rounded half away from zero.
// Returns -1 when c is 0 or the result does not fit in 32 bits, as callers of the
// original platform expect.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);
