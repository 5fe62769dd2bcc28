// The settings that belong to the person rather than to one event: read once at start-up,
// written back group by group when a settings page is confirmed.
#pragma once

#include "settings/SettingsStore.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A font as the settings keep it: the members of a Windows logical font. A negative height is
// the character height, a positive one the cell height, both in logical units (0.1 mm).
struct LogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;  // tenths of a degree
    std::int32_t orientation = 0; // tenths of a degree
    std::int32_t weight = 0;      // 400 normal, 700 bold
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName; // at most kMaxFaceName characters
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

inline constexpr std::size_t kMaxFaceName = 32;

// The ranges the settings are read in. A value outside its range is as good as no value: the
// default takes its place, so that no setting, whoever edited the file, can push the layout's
// arithmetic past its integers.
namespace SettingsRange {
inline constexpr std::int32_t kMaxMargin = 10000;    // 1 m, as the settings page takes it
inline constexpr std::int32_t kMaxFontHeight = 2970; // a letter as tall as an A4 page
inline constexpr std::int32_t kMaxEscapement = 3600; // a full turn, tenths of a degree
inline constexpr std::int32_t kMaxFontWeight = 1000; // the heaviest a font is
inline constexpr std::int32_t kMaxPaletteBox = 9999; // four characters are read
inline constexpr std::int32_t kMaxOverprint = 1000;  // 10 cm for a circle's radius or a gap
inline constexpr std::int32_t kMaxLegLineWidth = 20; // the page's limit, tenths of a millimetre
inline constexpr std::int32_t kPens = 8;             // pens 1 to 8
inline constexpr double kMinPlotterUnit = 0.001;     // millimetres per plotter step
inline constexpr double kMaxPlotterUnit = 10.0;
} // namespace SettingsRange

// "height,width,escapement,orientation,weight,italic,underline,strikeOut,charSet,outPrecision,
// clipPrecision,quality,pitchAndFamily,\face\".
std::string FormatLogFont(const LogFont& font);
// Nothing unless all fourteen items are there, each within its range (a height and width of
// at most a page, an escapement and orientation of at most a turn, a weight of at most 1000),
// and the face name has 1 to 32 characters followed by the closing backslash.
std::optional<LogFont> ParseLogFont(std::string_view text);

// The seven fonts, in the order the rest of the program numbers them (font setting 0 is the
// listing font, 5 the control-number font).
enum class FontSetting : int { Listing, Header, CDHeader, CDNumber, CDDimension, ControlNumber, CDTextual };
inline constexpr int kFontSettingCount = 7;
std::string_view FontSettingName(FontSetting which); // "ListingFont", ...
LogFont DefaultFont(FontSetting which);

// Symbol title language: the combo box of the application settings page lists eight entries.
inline constexpr int kSymbolLanguageCount = 8;
// The language identifier stored for a combo entry (0 for "default"); 0 for an index out of range.
std::uint16_t SymbolLanguageId(int index);
// The language identifier of a locale name such as "da_DK.UTF-8" or "en_AU": the person's
// default when no symbol language was chosen. English (US) for anything else.
std::uint16_t LanguageIdFromLocale(std::string_view locale);
// The combo entry that shows a stored identifier, matched on its primary language.
int SymbolLanguageIndex(std::uint16_t languageId);

// Page margins of description sheets and listings, tenths of a millimetre.
struct PageMargins {
    std::int32_t left = 100;
    std::int32_t top = 200;
    std::int32_t right = 100;
    std::int32_t bottom = 100;
    friend bool operator==(const PageMargins&, const PageMargins&) = default;
};

// Dimensions of the course overprint, tenths of a millimetre.
struct OverprintSettings {
    std::int32_t startRadius = 35;
    std::int32_t finishRadius1 = 25;
    std::int32_t finishRadius2 = 35;
    std::int32_t controlRadius = 30;
    std::int32_t controlGap = 0;
    std::int32_t allControlsRadius = 30;
    std::int32_t legLineWidth = 4;
    friend bool operator==(const OverprintSettings&, const OverprintSettings&) = default;
};

inline constexpr std::uint32_t kDefaultCourseColor = 7481999; // purple, red in the low byte

struct PlotterSettings {
    bool hpgl = true;      // plot through our own HP-GL driver
    bool landscape = true; // paper orientation when digitizing
    double unit = 0.025;   // millimetres per plotter step
    std::int32_t pen = 2;
    std::int32_t calibrationPen = 1;
    std::string port = "LPT1:";
    friend bool operator==(const PlotterSettings&, const PlotterSettings&) = default;
};

struct UserSettings {
    bool startMaximised = false;      // the main window was maximised when it was last closed
    std::int32_t paletteBoxSize = 24; // width of a symbol palette box
    std::uint16_t symbolLanguage = 0; // language identifier of the symbol titles; 0: none chosen
    bool showMap = true;              // draw the linked map under course layouts
    PageMargins margins;
    std::array<LogFont, kFontSettingCount> fonts;
    OverprintSettings overprint;
    std::uint32_t courseColor = kDefaultCourseColor;
    PlotterSettings plotter;

    UserSettings();
    friend bool operator==(const UserSettings&, const UserSettings&) = default;

    const LogFont& Font(FontSetting which) const { return fonts[static_cast<int>(which)]; }
    LogFont& Font(FontSetting which) { return fonts[static_cast<int>(which)]; }

    // Reads every setting. Missing or unreadable values, and values outside their range, take
    // their defaults without a word; the margins and each font that were missing, malformed or
    // out of range are written back at once.
    static UserSettings Load(ISettingsStore& store);
    // Writes every group. Write failures are ignored: the values in memory stay in use.
    void Save(ISettingsStore& store) const;

    // One group each, as the window and the settings pages write them; each ends with a flush.
    void WriteWindowState(ISettingsStore& store) const;
    void WriteApplication(ISettingsStore& store) const; // palette box size and symbol language
    void WriteShowMap(ISettingsStore& store) const;
    void WriteMargins(ISettingsStore& store) const;
    void WriteFonts(ISettingsStore& store) const;
    void WriteOverprint(ISettingsStore& store) const; // the seven dimensions and the course colour
    void WritePlotter(ISettingsStore& store) const;
};
