#include "settings/qt/QtSettingsStore.h"
#include "settings/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test gets its own configuration directory, so the person's settings are never touched.
class QtSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    QString File(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir_;
};

TEST_F(QtSettingsStoreTest, TheUsersStoreIsAnIniFileOfTheOrganisation) {
    {
        QtSettingsStore store;
        EXPECT_EQ(store.Location(), QDir(dir_.path()).filePath("VUdazez/Orvane.ini"));
        EXPECT_TRUE(store.Set("PaletteBoxSize", "30"));
        store.Flush();
    }
    EXPECT_TRUE(QFile::exists(File("VUdazez/Orvane.ini")));
    QtSettingsStore again;
    EXPECT_EQ(again.Get("PaletteBoxSize"), "30");
}

TEST_F(QtSettingsStoreTest, TextsComeBackAsTheyWereWritten) {
    const std::string texts[] = {
        "100,200,100,100",
        "-42,0,0,0,400,0,0,0,0,0,0,0,48,\\Arial Narrow\\",
        "  spaces around  ",
        "Ærø; \"quoted\" = [x]",
        "",
        "a\nb",
    };
    const QString file = File("texts.ini");
    {
        QtSettingsStore store(file);
        for (std::size_t i = 0; i < std::size(texts); ++i)
            store.Set("Value" + std::to_string(i), texts[i]);
        store.Flush();
    }
    QtSettingsStore store(file);
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(store.Get("Value" + std::to_string(i)), texts[i]) << texts[i];
}

TEST_F(QtSettingsStoreTest, MissingAndRemovedNamesHaveNoValue) {
    QtSettingsStore store(File("remove.ini"));
    EXPECT_EQ(store.Get("Margins"), std::nullopt);
    store.Set("Margins", "1,2,3,4");
    store.Remove("Margins");
    store.Remove("NeverWritten");
    store.Flush();
    EXPECT_EQ(QtSettingsStore(File("remove.ini")).Get("Margins"), std::nullopt);
}

TEST_F(QtSettingsStoreTest, AHandEditedFileReadsAsItsText) {
    const QString file = File("edited.ini");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[General]\nMargins=50, 60,70,80\nPlotterPort=COM2:\nPaletteBoxSize=wide\n");
    out.close();

    QtSettingsStore store(file);
    EXPECT_EQ(store.Get("Margins"), "50,60,70,80");
    UserSettings s = UserSettings::Load(store);
    EXPECT_EQ(s.margins, (PageMargins{50, 60, 70, 80}));
    EXPECT_EQ(s.plotter.port, "COM2:");
    EXPECT_EQ(s.paletteBoxSize, 24);
}

TEST_F(QtSettingsStoreTest, UserSettingsSurviveTheFile) {
    UserSettings s;
    s.startMaximised = true;
    s.symbolLanguage = 1053;
    s.margins = {10, 20, 30, 40};
    s.Font(FontSetting::CDNumber) = {-50, 0, 0, 0, 700, 1, 0, 0, 0, 0, 0, 0, 34, "DejaVu Sans, Condensed"};
    s.plotter.unit = 0.0125;
    s.plotter.port = "/dev/ttyS0";
    {
        QtSettingsStore store;
        s.Save(store);
    }
    QtSettingsStore store;
    UserSettings loaded = UserSettings::Load(store);
    s.plotter.unit = 0.013; // written with three decimals
    EXPECT_EQ(loaded, s);
}

} // namespace
