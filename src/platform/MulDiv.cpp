// Rounded multiply-divide.
#include "platform/MulDiv.h"

#include <limits>

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    const std::int64_t product = std::int64_t{a} * b;
    const bool negative = (product < 0) != (c < 0);
    // Work with magnitudes so that rounding is symmetric about zero.
    const std::uint64_t num = product < 0 ? 0 - static_cast<std::uint64_t>(product) : product;
    const std::uint64_t den = c < 0 ? 0 - static_cast<std::uint64_t>(std::int64_t{c}) : c;
    const std::uint64_t q = (num + den / 2) / den;
    if (q > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return -1;
    const auto result = static_cast<std::int32_t>(q);
    return negative ? -result : result;
}
