// Names, text forms and defaults of the person's settings, and how each is read back.
#include "settings/UserSettings.h"

#include "platform/Utf8.h"

#include <charconv>
#include <limits>

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a text the way the settings were always read with scanf: numbers skip leading white
// space, literal characters must match exactly, anything after the last item is ignored.
// Unlike scanf, a number that does not fit its type does not parse.
class Scanner {
public:
    explicit Scanner(std::string_view text) : s_(text) {}

    // "%d" into 32 bits.
    std::optional<std::int32_t> Int() {
        SkipSpace();
        bool negative = false;
        if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) negative = s_[pos_++] == '-';
        auto magnitude = Digits(10, std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1);
        if (!magnitude || (!negative && *magnitude > std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        auto v = static_cast<std::int64_t>(*magnitude);
        return static_cast<std::int32_t>(negative ? -v : v);
    }

    // "%hu" without a sign, at most max.
    std::optional<std::uint32_t> Unsigned(std::uint32_t max) {
        SkipSpace();
        auto v = Digits(10, max);
        return v ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*v)) : std::nullopt;
    }

    // "%hx": hexadecimal digits with an optional 0x in front.
    std::optional<std::uint16_t> Hex() {
        SkipSpace();
        if (s_.substr(pos_, 2) == "0x" || s_.substr(pos_, 2) == "0X")
            if (pos_ + 2 < s_.size() && HexDigit(s_[pos_ + 2]) >= 0) pos_ += 2;
        auto v = Digits(16, 0xFFFF);
        return v ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(*v)) : std::nullopt;
    }

    // "%f", always with a decimal point whatever the locale says.
    std::optional<double> Real() {
        SkipSpace();
        if (pos_ < s_.size() && s_[pos_] == '+' && pos_ + 1 < s_.size() && s_[pos_ + 1] != '-') ++pos_;
        double v = 0;
        auto [end, ec] = std::from_chars(s_.data() + pos_, s_.data() + s_.size(), v);
        if (ec != std::errc()) return std::nullopt;
        pos_ = static_cast<std::size_t>(end - s_.data());
        return v;
    }

    bool Literal(char c) {
        if (pos_ >= s_.size() || s_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // "%N[^stop]": 1 to maxChars characters up to (not including) stop.
    std::optional<std::string> Until(char stop, std::size_t maxChars) {
        std::size_t end = s_.find(stop, pos_);
        std::string_view item = s_.substr(pos_, end == std::string_view::npos ? s_.npos : end - pos_);
        if (item.empty()) return std::nullopt;
        if (utf8::Length(item) > maxChars) {
            // scanf stops after maxChars; what follows is then not the stop character.
            pos_ = s_.size();
            return std::nullopt;
        }
        pos_ += item.size();
        return std::string(item);
    }

private:
    void SkipSpace() {
        while (pos_ < s_.size() && IsSpace(s_[pos_]))
            ++pos_;
    }
    // At least one digit; nothing when the value exceeds max.
    std::optional<std::uint64_t> Digits(int base, std::uint64_t max) {
        std::size_t start = pos_;
        std::uint64_t v = 0;
        bool tooBig = false;
        for (int d; pos_ < s_.size() && (d = HexDigit(s_[pos_])) >= 0 && d < base; ++pos_) {
            v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
            if (v > max) {
                tooBig = true;
                v = max; // keeps the product from wrapping on long inputs
            }
        }
        if (pos_ == start || tooBig) return std::nullopt;
        return v;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

// Read buffers of the original were this small; longer texts are cut, not refused.
constexpr std::size_t kPaletteBoxSizeChars = 4;
constexpr std::size_t kLanguageChars = 9;
constexpr std::size_t kCourseColorChars = 9;

std::int32_t ReadInt(const ISettingsStore& store, std::string_view name, std::int32_t fallback,
                     std::size_t maxChars = std::string_view::npos) {
    auto text = store.Get(name);
    if (!text) return fallback;
    return Scanner(std::string_view(*text).substr(0, maxChars)).Int().value_or(fallback);
}

// The same, with a value outside [lo, hi] as good as none.
std::int32_t ReadIntIn(const ISettingsStore& store, std::string_view name, std::int32_t fallback,
                       std::int32_t lo, std::int32_t hi, std::size_t maxChars = std::string_view::npos) {
    const std::int32_t v = ReadInt(store, name, fallback, maxChars);
    return v >= lo && v <= hi ? v : fallback;
}

bool Within(std::int32_t v, std::int32_t limit) {
    return v >= -limit && v <= limit;
}

// Only a missing value takes the default; any text but "1" is false.
bool ReadBool(const ISettingsStore& store, std::string_view name, bool fallback) {
    auto text = store.Get(name);
    return text ? *text == "1" : fallback;
}

std::string IntText(std::int64_t v) {
    return std::to_string(v);
}
std::string BoolText(bool v) {
    return v ? "1" : "0";
}

std::string UnitText(double unit) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, unit, std::chars_format::fixed, 3);
    if (ec != std::errc()) return "0.025";
    return std::string(buffer, end);
}

std::string HexText(std::uint16_t v) {
    char buffer[8];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, 16);
    return std::string(buffer, end);
}

constexpr std::string_view kFontNames[kFontSettingCount] = {
    "ListingFont",     "HeaderFont",        "CDHeaderFont",  "CDNumberFont",
    "CDDimensionFont", "ControlNumberFont", "CDTextualFont",
};

struct FontDefault {
    std::int32_t height;
    std::int32_t weight;
    const char* face;
};
constexpr FontDefault kFontDefaults[kFontSettingCount] = {
    {-42, 400, "Arial"},        {-42, 700, "Arial"}, {-48, 700, "Arial Narrow"}, {-48, 700, "Arial Narrow"},
    {-28, 400, "Arial Narrow"}, {-48, 400, "Arial"}, {-32, 400, "Arial"},
};

constexpr std::uint16_t kLanguageIds[kSymbolLanguageCount] = {0, 1030, 1031, 1033, 3081, 1036, 1040, 1053};

std::optional<PageMargins> ParseMargins(std::string_view text) {
    Scanner in(text);
    PageMargins m;
    std::int32_t* items[] = {&m.left, &m.top, &m.right, &m.bottom};
    for (std::size_t i = 0; i < std::size(items); ++i) {
        if (i > 0 && !in.Literal(',')) return std::nullopt;
        auto v = in.Int();
        if (!v || *v < 0 || *v > SettingsRange::kMaxMargin) return std::nullopt;
        *items[i] = *v;
    }
    return m;
}

std::string MarginsText(const PageMargins& m) {
    return IntText(m.left) + "," + IntText(m.top) + "," + IntText(m.right) + "," + IntText(m.bottom);
}

} // namespace

std::string FormatLogFont(const LogFont& f) {
    std::string out;
    for (std::int32_t v : {f.height, f.width, f.escapement, f.orientation, f.weight})
        out += IntText(v) + ",";
    for (std::uint8_t v : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision,
                           f.quality, f.pitchAndFamily})
        out += IntText(v) + ",";
    return out + "\\" + f.faceName + "\\";
}

std::optional<LogFont> ParseLogFont(std::string_view text) {
    Scanner in(text);
    LogFont f;
    for (std::int32_t* item : {&f.height, &f.width, &f.escapement, &f.orientation, &f.weight}) {
        auto v = in.Int();
        if (!v || !in.Literal(',')) return std::nullopt;
        *item = *v;
    }
    for (std::uint8_t* item : {&f.italic, &f.underline, &f.strikeOut, &f.charSet, &f.outPrecision,
                               &f.clipPrecision, &f.quality, &f.pitchAndFamily}) {
        auto v = in.Unsigned(0xFF);
        if (!v || !in.Literal(',')) return std::nullopt;
        *item = static_cast<std::uint8_t>(*v);
    }
    if (!in.Literal('\\')) return std::nullopt;
    auto face = in.Until('\\', kMaxFaceName);
    if (!face || !in.Literal('\\')) return std::nullopt;
    f.faceName = std::move(*face);
    using namespace SettingsRange;
    if (!Within(f.height, kMaxFontHeight) || !Within(f.width, kMaxFontHeight) ||
        !Within(f.escapement, kMaxEscapement) || !Within(f.orientation, kMaxEscapement) || f.weight < 0 ||
        f.weight > kMaxFontWeight)
        return std::nullopt;
    return f;
}

std::string_view FontSettingName(FontSetting which) {
    return kFontNames[static_cast<int>(which)];
}

LogFont DefaultFont(FontSetting which) {
    const FontDefault& d = kFontDefaults[static_cast<int>(which)];
    LogFont f;
    f.height = d.height;
    f.weight = d.weight;
    f.pitchAndFamily = 48;
    f.faceName = d.face;
    return f;
}

std::uint16_t SymbolLanguageId(int index) {
    return index >= 0 && index < kSymbolLanguageCount ? kLanguageIds[index] : 0;
}

std::uint16_t LanguageIdFromLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, 2);
    if (language == "da") return 1030;
    if (language == "nb" || language == "nn" || language == "no") return 1044;
    if (language == "is") return 1039;
    if (language == "de") return 1031;
    if (language == "fr") return 1036;
    if (language == "it") return 1040;
    if (language == "sv") return 1053;
    if (locale.substr(0, 5) == "en_AU") return 3081;
    return 1033;
}

int SymbolLanguageIndex(std::uint16_t languageId) {
    switch (languageId & 0x3FF) {
    case 6: // Danish
        return 1;
    case 7: // German
        return 2;
    case 9: // English: Australia has its own entry, every other country reads as the US
        return (languageId >> 10) == 3 ? 4 : 3;
    case 12: // French
        return 5;
    case 16: // Italian
        return 6;
    case 29: // Swedish
        return 7;
    default:
        return 0;
    }
}

UserSettings::UserSettings() {
    for (int i = 0; i < kFontSettingCount; ++i)
        fonts[i] = DefaultFont(static_cast<FontSetting>(i));
}

UserSettings UserSettings::Load(ISettingsStore& store) {
    UserSettings s;
    bool wroteBack = false;

    for (int i = 0; i < kFontSettingCount; ++i) {
        auto text = store.Get(kFontNames[i]);
        auto font = text ? ParseLogFont(*text) : std::nullopt;
        if (font) {
            s.fonts[i] = std::move(*font);
        } else {
            store.Set(kFontNames[i], FormatLogFont(s.fonts[i]));
            wroteBack = true;
        }
    }

    auto marginsText = store.Get("Margins");
    auto margins = marginsText ? ParseMargins(*marginsText) : std::nullopt;
    if (margins) {
        s.margins = *margins;
    } else {
        store.Set("Margins", MarginsText(s.margins));
        wroteBack = true;
    }

    PlotterSettings& p = s.plotter;
    p.hpgl = ReadBool(store, "PlotterHPGL", p.hpgl);
    p.landscape = ReadBool(store, "PlotterLandscape", p.landscape);
    if (auto text = store.Get("PlotterUnit")) {
        // A unit of zero or less would divide by zero in the plotter; it is as good as no number.
        auto unit = Scanner(*text).Real();
        if (unit && *unit >= SettingsRange::kMinPlotterUnit && *unit <= SettingsRange::kMaxPlotterUnit)
            p.unit = *unit;
    }
    p.pen = ReadIntIn(store, "PlotterPen", p.pen, 1, SettingsRange::kPens);
    p.calibrationPen = ReadIntIn(store, "PlotterCalibrationPen", p.calibrationPen, 1, SettingsRange::kPens);
    if (auto port = store.Get("PlotterPort"); port && !port->empty()) p.port = *port;

    OverprintSettings& o = s.overprint;
    constexpr std::int32_t kOverprint = SettingsRange::kMaxOverprint;
    o.startRadius = ReadIntIn(store, "StartRadius", o.startRadius, 0, kOverprint);
    o.finishRadius1 = ReadIntIn(store, "FinishRadius1", o.finishRadius1, 0, kOverprint);
    o.finishRadius2 = ReadIntIn(store, "FinishRadius2", o.finishRadius2, 0, kOverprint);
    o.controlRadius = ReadIntIn(store, "ControlRadius", o.controlRadius, 0, kOverprint);
    o.controlGap = ReadIntIn(store, "ControlGap", o.controlGap, 0, kOverprint);
    o.allControlsRadius = ReadIntIn(store, "AllControlsRadius", o.allControlsRadius, 0, kOverprint);
    o.legLineWidth = ReadIntIn(store, "LegLineWidth", o.legLineWidth, 1, SettingsRange::kMaxLegLineWidth);

    // Any packed value is a colour.
    s.courseColor = static_cast<std::uint32_t>(
        ReadInt(store, "CourseColor", static_cast<std::int32_t>(s.courseColor), kCourseColorChars));

    s.paletteBoxSize = ReadIntIn(store, "PaletteBoxSize", s.paletteBoxSize, 1, SettingsRange::kMaxPaletteBox,
                                 kPaletteBoxSizeChars);
    if (auto text = store.Get("Language"))
        s.symbolLanguage = Scanner(std::string_view(*text).substr(0, kLanguageChars)).Hex().value_or(0);
    s.showMap = ReadBool(store, "ShowMap", s.showMap);
    s.startMaximised = store.Get("WindowState") == "Z";

    if (wroteBack) store.Flush();
    return s;
}

void UserSettings::Save(ISettingsStore& store) const {
    WriteFonts(store);
    WriteMargins(store);
    WritePlotter(store);
    WriteOverprint(store);
    WriteApplication(store);
    WriteShowMap(store);
    WriteWindowState(store);
}

void UserSettings::WriteWindowState(ISettingsStore& store) const {
    store.Set("WindowState", startMaximised ? "Z" : "N");
    store.Flush();
}

void UserSettings::WriteApplication(ISettingsStore& store) const {
    store.Set("PaletteBoxSize", IntText(paletteBoxSize));
    store.Set("Language", HexText(symbolLanguage));
    store.Flush();
}

void UserSettings::WriteShowMap(ISettingsStore& store) const {
    store.Set("ShowMap", BoolText(showMap));
    store.Flush();
}

void UserSettings::WriteMargins(ISettingsStore& store) const {
    store.Set("Margins", MarginsText(margins));
    store.Flush();
}

void UserSettings::WriteFonts(ISettingsStore& store) const {
    for (int i = 0; i < kFontSettingCount; ++i)
        store.Set(kFontNames[i], FormatLogFont(fonts[i]));
    store.Flush();
}

void UserSettings::WriteOverprint(ISettingsStore& store) const {
    const OverprintSettings& o = overprint;
    store.Set("StartRadius", IntText(o.startRadius));
    store.Set("FinishRadius1", IntText(o.finishRadius1));
    store.Set("FinishRadius2", IntText(o.finishRadius2));
    store.Set("ControlRadius", IntText(o.controlRadius));
    store.Set("ControlGap", IntText(o.controlGap));
    store.Set("AllControlsRadius", IntText(o.allControlsRadius));
    store.Set("LegLineWidth", IntText(o.legLineWidth));
    // Written as "%d" of the packed value, so a colour with the top byte set reads back the same.
    store.Set("CourseColor", IntText(static_cast<std::int32_t>(courseColor)));
    store.Flush();
}

void UserSettings::WritePlotter(ISettingsStore& store) const {
    store.Set("PlotterHPGL", BoolText(plotter.hpgl));
    store.Set("PlotterLandscape", BoolText(plotter.landscape));
    store.Set("PlotterUnit", UnitText(plotter.unit));
    store.Set("PlotterPen", IntText(plotter.pen));
    store.Set("PlotterCalibrationPen", IntText(plotter.calibrationPen));
    store.Set("PlotterPort", plotter.port);
    store.Flush();
}
