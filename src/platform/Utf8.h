// Small UTF-8 helpers: names are limited in characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Number of code points; a stray byte that does not start a valid sequence counts as one.
std::size_t Length(std::string_view s);

// The first n code points of s.
std::string Prefix(std::string_view s, std::size_t n);

// s without leading and trailing blanks, tabs and line breaks.
std::string Trim(std::string_view s);

// Appends the UTF-8 form of a code point.
void Append(std::string& out, char32_t cp);

// Decodes the code point at s[i] and advances i; an invalid sequence yields the byte value
// itself (one byte consumed).
char32_t Next(std::string_view s, std::size_t& i);

} // namespace utf8
