// String table lookup and the small formatter the messages need.
#include "platform/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct Entry {
    int id;
    const char* en;
    const char* da;
    const char* de;
};

#define ORV_STRING(id, name, en, da, de) {id, en, da, de},
constexpr Entry kTable[] = {
#include "strings/Strings.inc"
};
#undef ORV_STRING

Language DetectLanguage() {
    // LANGUAGE may list several; the first decides.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            std::string_view s(v);
            s = s.substr(0, s.find(':'));
            if (!s.empty() && s != "C" && s != "POSIX") return Strings::LanguageFromLocale(s);
        }
    }
    return Language::English;
}

Language& Current() {
    static Language lang = DetectLanguage();
    return lang;
}

} // namespace

namespace Strings {

Language LanguageFromLocale(std::string_view locale) {
    const auto lang = locale.substr(0, 2);
    if (lang == "da") return Language::Danish;
    if (lang == "de") return Language::German;
    return Language::English;
}

Language CurrentLanguage() {
    return Current();
}
void SetLanguage(Language lang) {
    Current() = lang;
}

std::string text(int id, Language lang) {
    const auto it = std::lower_bound(std::begin(kTable), std::end(kTable), id,
                                     [](const Entry& e, int v) { return e.id < v; });
    if (it == std::end(kTable) || it->id != id) return {};
    switch (lang) {
    case Language::Danish:
        return it->da;
    case Language::German:
        return it->de;
    default:
        return it->en;
    }
}

std::string text(int id) {
    return text(id, Current());
}

std::string FormatNumbered(std::string_view pattern, std::initializer_list<std::string> args) {
    std::vector<std::string> a(args);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < a.size()) out += a[k];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string Format(int id, std::initializer_list<std::string> args) {
    const std::string pattern = text(id);
    std::vector<std::string> a(args);
    std::size_t next = 0;
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        std::size_t j = i + 1;
        if (pattern[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        if (pattern[j] >= '1' && pattern[j] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[j] - '1');
            if (k < a.size()) out += a[k];
            i = j;
            continue;
        }
        while (j < pattern.size() && (pattern[j] == 'l' || pattern[j] == 'h'))
            ++j;
        if (j < pattern.size() && std::string_view("sdcuxi").find(pattern[j]) != std::string_view::npos) {
            // Arguments arrive already formatted as text.
            if (next < a.size()) out += a[next++];
            i = j;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

} // namespace Strings
