// The numbered texts of the program in English, Danish and German.
#pragma once

#include <string>
#include <string_view>

enum class Language { English, Danish, German };

namespace Strings {

// Numbers of the texts the core refers to by name; every other text is asked for by number.
enum Id : int {
    VariationLabel = 4,
    NewEventName = 8,
    DeleteControlQuestion = 34,
    DeleteCourseQuestion = 35,
    DeleteClassQuestion = 36,
    ClassKind = 48,
    CourseKind = 49,
    TypeNormal = 60,
    TypeStart = 61,
    TypeFinishFull = 63,
    TypeFinishForked = 64,
    TypeFinishNone = 65,
    TypeCrossing = 66,
    TypeMarkedRoute = 67,
    TypeMarkingToMapChange = 68,
    NewerVersion = 87,
    ControlExists = 105,
    CourseExists = 106,
    ClassExists = 107,
    ControlKind = 133,
    TypeMapChange = 146,
    SubstituteExists = 159,
    SubstituteInUse = 160,
    // Texts of the application framework.
    UnexpectedFormat = 61440,
    FailedToOpen = 61441,
    DiskFull = 61442,
    WriteError = 61443,
    IntegerRange = 61444,
    PositiveInteger = 61445,
    ReadError = 61446,
    SaveChanges = 61447,
    NumberRange = 61448,
    OutOfMemory = 61449,
    // Why a file could not be read.
    FileEndsEarly = 62200,
    CountBeyondFile = 62201,
    NotThisKindOfFile = 62202,
    ListTooLong = 62203,
};

// The language of the texts; starts from the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language CurrentLanguage();
void SetLanguage(Language lang);
// The language a locale name such as "da_DK.UTF-8" or "de" stands for; English otherwise.
Language LanguageFromLocale(std::string_view locale);

// The text of a number in the current language; an unknown number gives an empty text.
std::string text(int id);
std::string text(int id, Language lang);

// The text with printf-style arguments (%s, %d, %c, %lu) or numbered ones (%1, %2).
std::string Format(int id, std::initializer_list<std::string> args);

// Replaces %1, %2, ... in a text.
std::string FormatNumbered(std::string_view pattern, std::initializer_list<std::string> args);

} // namespace Strings
