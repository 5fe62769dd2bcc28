// Conversion between the program's UTF-8 text and the single-byte code pages of its files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class CodePage {
    Windows1252, // event file, symbol library, punch file
    Oem850,      // course data export, DOS backup
};

// Every byte has a meaning: the five bytes that Windows-1252 leaves undefined map to the
// C1 control characters of the same value, so they survive a load and save unchanged.
std::string ToUtf8(std::string_view bytes, CodePage cp);

// The bytes of a UTF-8 text, or nothing when a character has no place in the code page.
std::optional<std::string> FromUtf8(std::string_view text, CodePage cp);

// As FromUtf8, with '?' for characters the code page cannot hold.
std::string FromUtf8Lossy(std::string_view text, CodePage cp);

inline bool CanEncode(std::string_view text, CodePage cp) {
    return FromUtf8(text, cp).has_value();
}
