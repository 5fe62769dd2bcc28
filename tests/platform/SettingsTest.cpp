#include "settings/UserSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

const Texts kDefaultTexts = {
    {"WindowState", "N"},
    {"PaletteBoxSize", "24"},
    {"Language", "0"},
    {"ShowMap", "1"},
    {"CourseColor", "7481999"},
    {"StartRadius", "35"},
    {"FinishRadius1", "25"},
    {"FinishRadius2", "35"},
    {"ControlRadius", "30"},
    {"ControlGap", "0"},
    {"AllControlsRadius", "30"},
    {"LegLineWidth", "4"},
    {"PlotterHPGL", "1"},
    {"PlotterLandscape", "1"},
    {"PlotterUnit", "0.025"},
    {"PlotterPen", "2"},
    {"PlotterCalibrationPen", "1"},
    {"PlotterPort", "LPT1:"},
    {"Margins", "100,200,100,100"},
    {"ListingFont", "-42,0,0,0,400,0,0,0,0,0,0,0,48,\\Arial\\"},
    {"HeaderFont", "-42,0,0,0,700,0,0,0,0,0,0,0,48,\\Arial\\"},
    {"CDHeaderFont", "-48,0,0,0,700,0,0,0,0,0,0,0,48,\\Arial Narrow\\"},
    {"CDNumberFont", "-48,0,0,0,700,0,0,0,0,0,0,0,48,\\Arial Narrow\\"},
    {"CDDimensionFont", "-28,0,0,0,400,0,0,0,0,0,0,0,48,\\Arial Narrow\\"},
    {"ControlNumberFont", "-48,0,0,0,400,0,0,0,0,0,0,0,48,\\Arial\\"},
    {"CDTextualFont", "-32,0,0,0,400,0,0,0,0,0,0,0,48,\\Arial\\"},
};

Texts Saved(const UserSettings& s) {
    MemorySettingsStore store;
    s.Save(store);
    return store.Values();
}

TEST(UserSettings, DefaultsHaveTheNamesAndTextsOfTheStore) {
    UserSettings s;
    EXPECT_EQ(Saved(s), kDefaultTexts);
    EXPECT_EQ(s.Font(FontSetting::ControlNumber).faceName, "Arial");
    EXPECT_EQ(s.Font(FontSetting::CDHeader).height, -48);
    EXPECT_EQ(FontSettingName(FontSetting::CDTextual), "CDTextualFont");
}

TEST(UserSettings, EmptyStoreGivesDefaultsAndWritesBackMarginsAndFonts) {
    MemorySettingsStore store;
    UserSettings s = UserSettings::Load(store);
    EXPECT_EQ(s, UserSettings());
    EXPECT_FALSE(s.startMaximised);

    Texts expected;
    for (const char* name : {"Margins", "ListingFont", "HeaderFont", "CDHeaderFont", "CDNumberFont",
                             "CDDimensionFont", "ControlNumberFont", "CDTextualFont"})
        expected[name] = kDefaultTexts.at(name);
    EXPECT_EQ(store.Values(), expected);
    EXPECT_EQ(store.Flushes(), 1);

    // The second start finds everything it needs and writes nothing.
    UserSettings::Load(store);
    EXPECT_EQ(store.Flushes(), 1);
}

TEST(UserSettings, EverySettingRoundTrips) {
    UserSettings s;
    s.startMaximised = true;
    s.paletteBoxSize = 32;
    s.symbolLanguage = 3081;
    s.showMap = false;
    s.margins = {0, 5, 10000, 15};
    s.Font(FontSetting::Listing) = {-60, 3, 900, 900, 700, 1, 1, 1, 2, 3, 2, 1, 34, "Times New Roman"};
    s.Font(FontSetting::CDTextual).faceName = "Ærø Sans, Bold";
    s.overprint = {40, 20, 30, 50, 5, 25, 20};
    s.courseColor = 0xFF00FF;
    s.plotter = {false, false, 0.1, 8, 3, "/dev/usb/lp0"};

    MemorySettingsStore store;
    s.Save(store);
    EXPECT_EQ(UserSettings::Load(store), s);
    EXPECT_EQ(store.Get("Language"), "c09");
    EXPECT_EQ(store.Get("PlotterUnit"), "0.100");
    EXPECT_EQ(store.Get("WindowState"), "Z");
}

// What a stored text reads as, shown as the text the setting is saved with afterwards.
TEST(UserSettings, StoredTextsReadWithTheirFallBacks) {
    struct Case {
        const char* name;
        const char* stored;
        const char* reads;
    } cases[] = {
        {"PaletteBoxSize", " 30", "30"},
        {"PaletteBoxSize", "30px", "30"},
        {"PaletteBoxSize", "12345", "1234"}, // only four characters are read
        {"PaletteBoxSize", "wide", "24"},
        {"PaletteBoxSize", "", "24"},
        {"Language", "406", "406"},
        {"Language", "0x407", "407"},
        {"Language", "C09", "c09"},
        {"Language", "0000000406", "40"}, // only nine characters are read
        {"Language", "12345", "0"},       // more than a language identifier holds
        {"Language", "dansk", "da"},      // read as far as it is hexadecimal
        {"Language", "svensk", "0"},
        {"CourseColor", "255", "255"},
        {"CourseColor", "1234567890", "123456789"},
        {"CourseColor", "purple", "7481999"},
        {"StartRadius", "5", "5"},
        {"StartRadius", "x", "35"},
        {"FinishRadius1", "99999999999", "25"}, // too big for a number
        {"LegLineWidth", "+6", "6"},
        {"PlotterHPGL", "0", "0"},
        {"PlotterHPGL", "yes", "0"}, // any text but "1" is false; only a missing one is true
        {"PlotterHPGL", "", "0"},
        {"PlotterLandscape", "2", "0"},
        {"PlotterLandscape", "1", "1"},
        {"ShowMap", "0", "0"},
        {"PlotterUnit", "0.05", "0.050"},
        {"PlotterUnit", " 1e-2", "0.010"},
        {"PlotterUnit", "0.1mm", "0.100"},
        {"PlotterUnit", "fine", "0.025"},
        {"PlotterUnit", "0", "0.025"},
        {"PlotterUnit", "-0.025", "0.025"},
        {"PlotterUnit", "nan", "0.025"},
        {"PlotterPen", "7", "7"},
        {"PlotterPen", "red", "2"},
        {"PlotterCalibrationPen", "pen 3", "1"},
        {"PlotterPort", "", "LPT1:"},
        {"PlotterPort", "COM2:", "COM2:"},
        {"Margins", "1, 2, 3, 4", "1,2,3,4"},
        {"Margins", "10,20,30,40,50", "10,20,30,40"},
        {"Margins", "1,2,3", "100,200,100,100"},
        {"Margins", "1 ,2,3,4", "100,200,100,100"},
        {"Margins", "1;2;3;4", "100,200,100,100"},
        {"WindowState", "Z", "Z"},
        {"WindowState", "z", "N"},
        {"WindowState", "ZZ", "N"},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.Set(c.name, c.stored);
        EXPECT_EQ(Saved(UserSettings::Load(store)).at(c.name), c.reads) << c.name << " \"" << c.stored << '"';
    }
}

TEST(UserSettings, MalformedMarginsAndFontsAreReplacedInTheStore) {
    MemorySettingsStore store;
    UserSettings{}.Save(store);
    const std::string listing(kDefaultTexts.at("ListingFont"));
    store.Set("Margins", "1,2");
    store.Set("HeaderFont", "-42,0,0,0,700,0,0,0,0,0,0,0,48,\\" + std::string(40, 'x') + "\\");
    store.Set("ListingFont", "-50,0,0,0,400,0,0,0,0,0,0,0,48,\\Verdana\\");
    store.Set("PlotterUnit", "fine");
    const int flushes = store.Flushes();

    UserSettings s = UserSettings::Load(store);
    EXPECT_EQ(s.Font(FontSetting::Header), DefaultFont(FontSetting::Header));
    EXPECT_EQ(s.Font(FontSetting::Listing).faceName, "Verdana");
    EXPECT_EQ(store.Get("Margins"), "100,200,100,100");
    EXPECT_EQ(store.Get("HeaderFont"), kDefaultTexts.at("HeaderFont"));
    EXPECT_EQ(store.Get("ListingFont"), "-50,0,0,0,400,0,0,0,0,0,0,0,48,\\Verdana\\");
    // Other values that do not read are left as they are in the store.
    EXPECT_EQ(store.Get("PlotterUnit"), "fine");
    EXPECT_EQ(store.Flushes(), flushes + 1);

    // Well-formed margins are not rewritten, odd spacing and all.
    store.Set("Margins", "5, 6, 7, 8");
    UserSettings::Load(store);
    EXPECT_EQ(store.Get("Margins"), "5, 6, 7, 8");
}

// Hand-edited files may hold any number: outside its range a value is as good as none, so
// that no setting can carry the page layout past its integers.
TEST(UserSettings, ValuesOutOfTheirRangeTakeTheDefault) {
    const std::string font = ",0,0,0,400,0,0,0,0,0,0,0,48,\\Arial\\";
    struct Case {
        const char* name;
        std::string stored;
        std::string reads;
    } cases[] = {
        {"Margins", "2147483647,200,100,100", "100,200,100,100"},
        {"Margins", "-2147483648,-2147483648,-2147483648,-2147483648", "100,200,100,100"},
        {"Margins", "100,-1,100,100", "100,200,100,100"},
        {"Margins", "0,0,0,10001", "100,200,100,100"},
        {"Margins", "0,10000,0,10000", "0,10000,0,10000"},
        {"ListingFont", "2147483647" + font, kDefaultTexts.at("ListingFont")},
        {"ListingFont", "-2147483648" + font, kDefaultTexts.at("ListingFont")},
        {"ListingFont", "-2971" + font, kDefaultTexts.at("ListingFont")},
        {"ListingFont", "-2970" + font, "-2970" + font},
        {"HeaderFont", "-42,2147483647,0,0,700,0,0,0,0,0,0,0,48,\\Arial\\", kDefaultTexts.at("HeaderFont")},
        {"HeaderFont", "-42,0,3601,0,700,0,0,0,0,0,0,0,48,\\Arial\\", kDefaultTexts.at("HeaderFont")},
        {"HeaderFont", "-42,0,0,-3601,700,0,0,0,0,0,0,0,48,\\Arial\\", kDefaultTexts.at("HeaderFont")},
        {"HeaderFont", "-42,0,900,900,1001,0,0,0,0,0,0,0,48,\\Arial\\", kDefaultTexts.at("HeaderFont")},
        {"HeaderFont", "-42,0,900,-900,-1,0,0,0,0,0,0,0,48,\\Arial\\", kDefaultTexts.at("HeaderFont")},
        {"HeaderFont", "-42,0,900,-900,1000,0,0,0,0,0,0,0,48,\\Arial\\",
         "-42,0,900,-900,1000,0,0,0,0,0,0,0,48,\\Arial\\"},
        {"PaletteBoxSize", "0", "24"},
        {"PaletteBoxSize", "-1", "24"},
        {"StartRadius", "-5", "35"},
        {"StartRadius", "2147483647", "35"},
        {"ControlGap", "1000", "1000"},
        {"ControlGap", "1001", "0"},
        {"LegLineWidth", "0", "4"},
        {"LegLineWidth", "21", "4"},
        {"LegLineWidth", "20", "20"},
        {"PlotterPen", "9", "2"},
        {"PlotterPen", "-2147483648", "2"},
        {"PlotterCalibrationPen", "8", "8"},
        {"PlotterUnit", "1e308", "0.025"},
        {"PlotterUnit", "0.0001", "0.025"},
        {"PlotterUnit", "10", "10.000"},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.Set(c.name, c.stored);
        EXPECT_EQ(Saved(UserSettings::Load(store)).at(c.name), c.reads) << c.name << " \"" << c.stored << '"';
    }
}

TEST(UserSettings, AStoreThatRefusesWritesStillGivesTheSettings) {
    MemorySettingsStore store;
    store.Set("PaletteBoxSize", "40");
    store.SetWritable(false);
    UserSettings s = UserSettings::Load(store);
    EXPECT_EQ(s.paletteBoxSize, 40);
    EXPECT_EQ(s.margins, PageMargins());
    EXPECT_EQ(s.Font(FontSetting::Listing), DefaultFont(FontSetting::Listing));
    s.paletteBoxSize = 50;
    s.Save(store);
    EXPECT_EQ(store.Values(), (Texts{{"PaletteBoxSize", "40"}}));
}

TEST(UserSettings, EachGroupWritesItsOwnNamesAndFlushes) {
    struct Case {
        const char* group;
        std::function<void(const UserSettings&, ISettingsStore&)> write;
        std::vector<const char*> names;
    } cases[] = {
        {"window", &UserSettings::WriteWindowState, {"WindowState"}},
        {"application", &UserSettings::WriteApplication, {"Language", "PaletteBoxSize"}},
        {"map", &UserSettings::WriteShowMap, {"ShowMap"}},
        {"margins", &UserSettings::WriteMargins, {"Margins"}},
        {"fonts",
         &UserSettings::WriteFonts,
         {"CDDimensionFont", "CDHeaderFont", "CDNumberFont", "CDTextualFont", "ControlNumberFont",
          "HeaderFont", "ListingFont"}},
        {"overprint",
         &UserSettings::WriteOverprint,
         {"AllControlsRadius", "ControlGap", "ControlRadius", "CourseColor", "FinishRadius1", "FinishRadius2",
          "LegLineWidth", "StartRadius"}},
        {"plotter",
         &UserSettings::WritePlotter,
         {"PlotterCalibrationPen", "PlotterHPGL", "PlotterLandscape", "PlotterPen", "PlotterPort",
          "PlotterUnit"}},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        c.write(UserSettings{}, store);
        std::vector<std::string> written;
        for (const auto& [name, text] : store.Values())
            written.push_back(name);
        EXPECT_EQ(written, std::vector<std::string>(c.names.begin(), c.names.end())) << c.group;
        EXPECT_EQ(store.Flushes(), 1) << c.group;
    }
}

TEST(LogFontText, ParsesOnlyCompleteValues) {
    const std::string numbers = "-42,0,0,0,400,0,0,0,0,0,0,0,48,";
    struct Case {
        std::string text;
        bool reads;
    } cases[] = {
        {numbers + "\\Arial\\", true},
        {numbers + "\\Arial\\trailing", true},
        {" -42, 1, 2, 3, 400, 1, 0, 0, 0, 0, 0, 0, 48,\\Arial\\", true},
        {numbers + "\\" + std::string(32, 'f') + "\\", true},
        {numbers + "\\" + std::string(33, 'f') + "\\", false},
        {numbers + "\\" + std::string(40, 'f') + "\\", false},
        {numbers + "\\Å\\", true},
        {numbers + "\\" +
             [] {
                 std::string s;
                 for (int i = 0; i < 32; ++i)
                     s += "ø";
                 return s;
             }() +
             "\\",
         true},
        {numbers + "\\\\", false},
        {numbers + "\\Arial", false},
        {numbers + "Arial\\", false},
        {numbers + " \\Arial\\", false},
        {"-42,0,0,0,400,0,0,0,0,0,0,48,\\Arial\\", false}, // one number short
        {"-42,0,0,0,400,0,0,0,256,0,0,0,48,\\Arial\\", false},
        {"-42,0,0,0,400,-1,0,0,0,0,0,0,48,\\Arial\\", false},
        {"-42,0,0,0,400,0,0,0,0,0,0,0,48\\Arial\\", false},
        {"-42 ,0,0,0,400,0,0,0,0,0,0,0,48,\\Arial\\", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLogFont(c.text).has_value(), c.reads) << c.text;
}

TEST(LogFontText, FormatAndParseAreInverse) {
    LogFont f{-60, 3, -900, 2700, 700, 1, 1, 1, 238, 3, 2, 1, 34, "Times New Roman, Ø"};
    const std::string text = FormatLogFont(f);
    EXPECT_EQ(text, "-60,3,-900,2700,700,1,1,1,238,3,2,1,34,\\Times New Roman, Ø\\");
    EXPECT_EQ(ParseLogFont(text), f);
}

TEST(SymbolLanguage, IdentifiersMapToComboEntriesByPrimaryLanguage) {
    struct Case {
        std::uint16_t id;
        int index;
    } cases[] = {
        {0, 0},    {1030, 1},   {1031, 2}, {0x0807, 2}, {1033, 3},   {0x0809, 3}, {0x0C09, 4},
        {1036, 5}, {0x080C, 5}, {1040, 6}, {1053, 7},   {0x081D, 7}, {1044, 0},   {0x0409 | 0x1400, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SymbolLanguageIndex(c.id), c.index) << std::hex << c.id;

    for (int i = 0; i < kSymbolLanguageCount; ++i)
        EXPECT_EQ(SymbolLanguageIndex(SymbolLanguageId(i)), i);
    EXPECT_EQ(SymbolLanguageId(4), 3081);
    EXPECT_EQ(SymbolLanguageId(-1), 0);
    EXPECT_EQ(SymbolLanguageId(kSymbolLanguageCount), 0);
}

} // namespace

TEST(SymbolLanguage, ThePersonsLocaleGivesTheDefault) {
    const std::pair<const char*, std::uint16_t> cases[] = {
        {"da_DK.UTF-8", 1030}, {"de_AT", 1031}, {"en_AU.UTF-8", 3081}, {"en_GB", 1033}, {"fr_CH", 1036},
        {"it", 1040},          {"sv_FI", 1053}, {"nb_NO", 1044},       {"C", 1033},     {"", 1033},
    };
    for (const auto& [locale, id] : cases)
        EXPECT_EQ(LanguageIdFromLocale(locale), id) << locale;
}
