// The "Common settings" sheet driven offscreen, on a settings file of its own.
#include "app/SettingsSheet.h"
#include "cards/Punches.h"
#include "descriptions/SymbolLibrary.h"
#include "platform/DataDirectory.h"
#include "settings/UserSettings.h"
#include "settings/qt/QtSettingsStore.h"
#include "ui/AppContext.h"
#include "ui/WindowKinds.h"

#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

class SettingsSheetTest : public ::testing::Test {
protected:
    SettingsSheetTest() { Reopen(); }

    // The settings as the program reads them at start-up; the first start writes the margins
    // and the fonts.
    void Reopen() {
        store = std::make_unique<QtSettingsStore>(dir.filePath("settings.ini"));
        settings = UserSettings::Load(*store);
        app = std::make_unique<AppContext>(
            AppContext{settings, *store, symbols, punches, windows, directories, nullptr});
    }

    SettingsSheet& Open() {
        sheet.reset(MakeCommonSettings(*app, nullptr));
        sheet->show();
        return *sheet;
    }
    template <class T> T& Field(const char* name) {
        T* w = sheet->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    void Type(const char* field, const QString& text) {
        auto& edit = Field<QLineEdit>(field);
        edit.clear();
        QTest::keyClicks(&edit, text);
    }
    void Click(QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(sheet->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
    QByteArray FileBytes() {
        store->Flush();
        QFile file(dir.filePath("settings.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QApplication& application = App(); // before any widget
    QTemporaryDir dir;
    std::unique_ptr<QtSettingsStore> store;
    UserSettings settings;
    CSymbolLibrary symbols;
    PredefinedPunches punches;
    DataDirectories directories;
    QMdiArea area;
    WindowKindTable windows{area};
    std::unique_ptr<AppContext> app;
    std::unique_ptr<SettingsSheet> sheet;
};

TEST_F(SettingsSheetTest, HasItsPagesInOrder) {
    Open();
    EXPECT_EQ(sheet->windowTitle(), "Common settings");
    ASSERT_EQ(sheet->Tabs().count(), 3);
    EXPECT_EQ(sheet->Tabs().tabText(0), "Application settings");
    EXPECT_EQ(sheet->Tabs().tabText(1), "Page margins");
    EXPECT_EQ(sheet->Tabs().tabText(2), "Fonts settings");
    EXPECT_EQ(Field<QComboBox>("symbolLanguage").count(), kSymbolLanguageCount);
}

TEST_F(SettingsSheetTest, ApplicationPageWritesBoxWidthAndLanguageAndResetGivesTheDefaults) {
    Open();
    EXPECT_EQ(Field<QSpinBox>("paletteBoxSize").value(), 24);
    Field<QSpinBox>("paletteBoxSize").setValue(32);
    Field<QComboBox>("symbolLanguage").setCurrentIndex(4);
    Click(QDialogButtonBox::Ok);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(store->Get("PaletteBoxSize"), "32");
    EXPECT_EQ(store->Get("Language"), "c09");
    EXPECT_EQ(settings.paletteBoxSize, 32);
    EXPECT_EQ(settings.symbolLanguage, 3081);

    Reopen();
    EXPECT_EQ(settings.paletteBoxSize, 32);
    EXPECT_EQ(settings.symbolLanguage, 3081);
    Open();
    EXPECT_EQ(Field<QSpinBox>("paletteBoxSize").value(), 32);
    EXPECT_EQ(Field<QComboBox>("symbolLanguage").currentIndex(), 4);
    QTest::mouseClick(&Field<QPushButton>("resetDefaults"), Qt::LeftButton);
    EXPECT_EQ(Field<QSpinBox>("paletteBoxSize").value(), 24);
    EXPECT_EQ(Field<QComboBox>("symbolLanguage").currentIndex(), 0);
    Click(QDialogButtonBox::Ok);
    EXPECT_EQ(store->Get("PaletteBoxSize"), "24");
    EXPECT_EQ(store->Get("Language"), "0");
}

TEST_F(SettingsSheetTest, StoredLanguageSelectsItsEntryAndIsKeptWhenLeftAlone) {
    const struct {
        const char* stored;
        int entry;
    } cases[] = {{"c09", 4}, {"809", 3}, {"406", 1}, {"41d", 7}, {"0", 0}};
    for (const auto& c : cases) {
        store->Set("Language", c.stored);
        Reopen();
        Open();
        EXPECT_EQ(Field<QComboBox>("symbolLanguage").currentIndex(), c.entry) << c.stored;
        Click(QDialogButtonBox::Ok);
        EXPECT_EQ(store->Get("Language"), c.stored);
    }
}

TEST_F(SettingsSheetTest, ValuesTheFieldsCannotShowAreKeptUntilTouchedAndResetClearsThem) {
    store->Set("PaletteBoxSize", "300");
    store->Set("Language", "413"); // Dutch: no entry of its own
    Reopen();
    Open();
    EXPECT_EQ(Field<QComboBox>("symbolLanguage").currentIndex(), 0);
    Click(QDialogButtonBox::Ok);
    EXPECT_EQ(store->Get("PaletteBoxSize"), "300");
    EXPECT_EQ(store->Get("Language"), "413");

    Open();
    QTest::mouseClick(&Field<QPushButton>("resetDefaults"), Qt::LeftButton);
    Click(QDialogButtonBox::Ok);
    EXPECT_EQ(store->Get("PaletteBoxSize"), "24");
    EXPECT_EQ(store->Get("Language"), "0");
}

TEST_F(SettingsSheetTest, MarginsAreShownInMillimetresAndWrittenInTenths) {
    Open();
    EXPECT_EQ(Field<QLineEdit>("marginLeft").text(), "10.0");
    EXPECT_EQ(Field<QLineEdit>("marginTop").text(), "20.0");
    Type("marginLeft", "12.35");
    Type("marginRight", "7,5");
    Type("marginTop", "0");
    Type("marginBottom", "1000");
    Click(QDialogButtonBox::Ok);
    EXPECT_EQ(store->Get("Margins"), "124,0,75,10000");
    EXPECT_EQ(settings.margins, (PageMargins{124, 0, 75, 10000}));

    Reopen();
    EXPECT_EQ(settings.margins, (PageMargins{124, 0, 75, 10000}));
    Open();
    EXPECT_EQ(Field<QLineEdit>("marginLeft").text(), "12.4");
    EXPECT_EQ(Field<QLineEdit>("marginRight").text(), "7.5");
    EXPECT_EQ(Field<QLineEdit>("marginBottom").text(), "1000.0");
}

TEST(MarginTenthsTest, ReadsDecimalMillimetresRoundedHalfUp) {
    const struct {
        const char* text;
        std::optional<std::int32_t> tenths;
    } cases[] = {
        {"10", 100},     {"12.34", 123}, {"12.35", 124},      {"12.349", 123},   {" 7,5 ", 75},
        {"0", 0},        {".5", 5},      {"3.", 30},          {"999.95", 10000}, {"1000.00", 10000},
        {"1000.04", {}}, {"1001", {}},   {"-1", {}},          {"", {}},          {".", {}},
        {"1e2", {}},     {"1.2.3", {}},  {"99999999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarginTenths(c.text), c.tenths) << c.text;
}

TEST_F(SettingsSheetTest, ABadMarginIsRefusedAndNothingIsWritten) {
    const QByteArray before = FileBytes();
    Open();
    Field<QSpinBox>("paletteBoxSize").setValue(40);
    Type("marginTop", "abc");
    QString message;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    Click(QDialogButtonBox::Ok);
    EXPECT_EQ(message, "Please enter a number between 0 and 1000.");
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->Tabs().currentIndex(), 1);
    EXPECT_EQ(sheet->focusWidget(), &Field<QLineEdit>("marginTop"));
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(settings.paletteBoxSize, 24);

    Type("marginTop", "15");
    Click(QDialogButtonBox::Ok);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(store->Get("Margins"), "100,150,100,100");
    EXPECT_EQ(store->Get("PaletteBoxSize"), "40");
}

TEST_F(SettingsSheetTest, FontsAreShownByNameAndTheChosenOneIsWritten) {
    Open();
    EXPECT_EQ(Field<QLabel>("fontSample0").text(), "Arial, 11.9 pt");
    EXPECT_EQ(Field<QLabel>("fontSample2").text(), "Arial Narrow, 13.6 pt, bold");

    // A chooser left with Cancel changes nothing.
    WhenModal<QFontDialog>([](QFontDialog& d) { d.reject(); });
    QTest::mouseClick(&Field<QPushButton>("fontButton2"), Qt::LeftButton);
    EXPECT_EQ(Field<QLabel>("fontSample2").text(), "Arial Narrow, 13.6 pt, bold");

    QFont chosen("Liberation Sans");
    chosen.setPointSize(14);
    chosen.setBold(true);
    WhenModal<QFontDialog>([&](QFontDialog& d) {
        d.setCurrentFont(chosen);
        d.accept();
    });
    QTest::mouseClick(&Field<QPushButton>("fontButton2"), Qt::LeftButton);
    EXPECT_EQ(Field<QLabel>("fontSample2").text(), "Liberation Sans, 13.9 pt, bold");
    EXPECT_EQ(settings.Font(FontSetting::CDHeader), DefaultFont(FontSetting::CDHeader)); // not before OK

    Click(QDialogButtonBox::Ok);
    LogFont expected = DefaultFont(FontSetting::CDHeader);
    expected.height = -49; // 14 pt
    expected.weight = 700;
    expected.faceName = "Liberation Sans";
    EXPECT_EQ(store->Get("CDHeaderFont"), FormatLogFont(expected));
    EXPECT_EQ(store->Get("ListingFont"), FormatLogFont(DefaultFont(FontSetting::Listing)));
    Reopen();
    EXPECT_EQ(settings.Font(FontSetting::CDHeader), expected);
}

TEST_F(SettingsSheetTest, CancelWritesNothing) {
    const QByteArray before = FileBytes();
    const UserSettings inMemory = settings;
    Open();
    Field<QSpinBox>("paletteBoxSize").setValue(50);
    Field<QComboBox>("symbolLanguage").setCurrentIndex(2);
    Type("marginLeft", "30");
    Click(QDialogButtonBox::Cancel);
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(settings, inMemory);
}

TEST_F(SettingsSheetTest, SettingsFontsSurviveTheChoosersFontUnchanged) {
    for (int i = 0; i < kFontSettingCount; ++i) {
        LogFont font = DefaultFont(static_cast<FontSetting>(i));
        font.escapement = 900;
        font.charSet = 1;
        font.italic = 1;
        EXPECT_EQ(LogFontOfQFont(QFontOfLogFont(font), font), font) << i;
    }
}

} // namespace
