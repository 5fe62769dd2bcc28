// The numbered texts of the program in English, Danish and German.
#pragma once

#include <string>
#include <string_view>

enum class Language { English, Danish, German };

// Every numbered text by the name resources/strings/Strings.inc gives it; the number stays the
// value, so that a message can still be found by its number.
enum class Text : int {
#define ORV_STRING(id, name, en, da, de) name = id,
#include "strings/Strings.inc"
#undef ORV_STRING
};

namespace Strings {

// The language of the texts; starts from the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language CurrentLanguage();
void SetLanguage(Language lang);
// The language a locale name such as "da_DK.UTF-8" or "de" stands for; English otherwise.
Language LanguageFromLocale(std::string_view locale);

// The text of a number in the current language; an unknown number gives an empty text.
std::string text(int id);
std::string text(int id, Language lang);
inline std::string text(Text id) {
    return text(static_cast<int>(id));
}
inline std::string text(Text id, Language lang) {
    return text(static_cast<int>(id), lang);
}

// The text with printf-style arguments (%s, %d, %c, %lu) or numbered ones (%1, %2).
std::string Format(int id, std::initializer_list<std::string> args);
inline std::string Format(Text id, std::initializer_list<std::string> args) {
    return Format(static_cast<int>(id), args);
}

// Replaces %1, %2, ... in a text.
std::string FormatNumbered(std::string_view pattern, std::initializer_list<std::string> args);

} // namespace Strings
