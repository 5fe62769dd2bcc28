// The symbol library's windows driven offscreen, on a library file in a temporary directory.
#include "cards/Punches.h"
#include "descriptions/SymbolLibrary.h"
#include "descriptions/ui/AllSymbolsView.h"
#include "descriptions/ui/SelectSymbol.h"
#include "descriptions/ui/SymbolCommands.h"
#include "descriptions/ui/SymbolDialog.h"
#include "platform/DataDirectory.h"
#include "platform/MetafileWriters.h"
#include "settings/UserSettings.h"
#include "settings/qt/QtSettingsStore.h"
#include "ui/AppContext.h"
#include "ui/WindowKinds.h"

#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A placeable metafile of width x height units at unitsPerInch, holding only its end record.
QByteArray PlaceableMetafile(int width, int height, int unitsPerInch) {
    QByteArray b;
    auto word = [&b](int v) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>((v >> 8) & 0xFF));
    };
    word(0xCDD7), word(0x9AC6), word(0), word(0), word(0), word(width), word(height), word(unitsPerInch);
    word(0), word(0);
    int checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= static_cast<std::uint8_t>(b[i]) | (static_cast<std::uint8_t>(b[i + 1]) << 8);
    word(checksum);
    // Header: type 1, 9 words, version 0x300, 12 words in all, no objects, largest record 3.
    word(1), word(9), word(0x300), word(12), word(0), word(0), word(3), word(0), word(0);
    word(3), word(0), word(0); // end record
    return b;
}

QString Field(QWidget& w, const char* name) {
    return w.findChild<QLineEdit*>(name)->text();
}
void Type(QWidget& w, const char* name, const QString& text) {
    auto* edit = w.findChild<QLineEdit*>(name);
    edit->clear();
    QTest::keyClicks(edit, text);
}
void Click(QWidget& w, const char* name) {
    QTest::mouseClick(w.findChild<QPushButton*>(name), Qt::LeftButton);
}
void Ok(QDialog& d) {
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

class SymbolWindowsTest : public ::testing::Test {
protected:
    SymbolWindowsTest() {
        directories.program = dir.path().toStdString();
        directories.installed = dir.path().toStdString();
        directories.user = dir.filePath("user").toStdString();
        store = std::make_unique<QtSettingsStore>(dir.filePath("settings.ini"));
        settings = UserSettings::Load(*store);
        app = std::make_unique<AppContext>(
            AppContext{settings, *store, symbols, punches, windows, directories, nullptr});
    }
    // A placeable metafile in the temporary directory, for the dialog's Read.
    QString PictureFile() {
        const QString path = dir.filePath("picture.wmf");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PlaceableMetafile(1000, 500, 1000));
        return path;
    }
    // The library as the file holds it now.
    CSymbolLibrary ReadBack() {
        CSymbolLibrary read;
        const SymbolFileResult r = LoadSymbolLibraryFile(read, dir.filePath("WORVSYMS.DAT").toStdString());
        EXPECT_TRUE(r.ok) << r.message;
        return read;
    }

    QApplication& qapp = App();
    QTemporaryDir dir;
    DataDirectories directories;
    std::unique_ptr<QtSettingsStore> store;
    UserSettings settings;
    CSymbolLibrary symbols;
    PredefinedPunches punches;
    QMdiArea area;
    WindowKindTable windows{area};
    std::unique_ptr<AppContext> app;
};

TEST_F(SymbolWindowsTest, ScaleButtonsShowTheRulesInTheFields) {
    CSymbol start;
    start.SetScale({80, 40, 10, 30});
    SymbolDialog dialog(start);
    dialog.show();

    Type(dialog, "scaleX", "75");
    Type(dialog, "scaleY", "50");
    Click(dialog, "applyScale");
    EXPECT_EQ(dialog.Symbol().GetScale(), (SymbolScale{75, 50, 13, 25}));

    Click(dialog, "enlarge");
    EXPECT_EQ(Field(dialog, "scaleX"), "83");
    EXPECT_EQ(Field(dialog, "scaleY"), "55");
    EXPECT_EQ(dialog.Symbol().GetScale(), EnlargedScale({75, 50, 13, 25}));

    Click(dialog, "shrink");
    EXPECT_EQ(dialog.Symbol().GetScale(), ShrunkScale(EnlargedScale({75, 50, 13, 25})));
    EXPECT_EQ(Field(dialog, "scaleX"), QString::number(dialog.Symbol().scaleX));
}

TEST_F(SymbolWindowsTest, PasteTakesThePictureAtThePasteScale) {
    struct Case {
        int width, height;
        SymbolScale expected;
    };
    for (const Case& c : {Case{1000, 500, {80, 40, 10, 30}}, Case{350, 700, {50, 100, 25, 0}}}) {
        auto* data = new QMimeData;
        const QByteArray wmf = PlaceableMetafile(c.width, c.height, 2540);
        data->setData("image/x-wmf", wmf);
        QGuiApplication::clipboard()->setMimeData(data);

        SymbolDialog dialog(CSymbol{});
        dialog.show();
        ASSERT_TRUE(dialog.findChild<QPushButton*>("paste")->isEnabled());
        Click(dialog, "paste");
        EXPECT_EQ(dialog.Symbol().GetScale(), c.expected) << c.width << "x" << c.height;
        EXPECT_EQ(Field(dialog, "scaleX"), QString::number(c.expected.scaleX));
        EXPECT_EQ(Field(dialog, "scaleY"), QString::number(c.expected.scaleY));
        EXPECT_EQ(dialog.findChild<QLabel*>("metafileSize")->text(),
                  QString("MetaFile size : %1").arg(wmf.size() - 22));
    }
}

TEST_F(SymbolWindowsTest, PasteConvertsAnEnhancedMetafile) {
    test_metafiles::EmfWriter emf;
    emf.frame = {0, 0, 5000, 10000}; // 50 × 100 mm
    emf.Rec(emf::Polyline, {0, 0, 0, 0, 2, 100, 100, 400, 900});
    const auto bytes = emf.Bytes();
    auto* data = new QMimeData;
    data->setData("image/x-emf", QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    QGuiApplication::clipboard()->setMimeData(data);

    SymbolDialog dialog(CSymbol{});
    dialog.show();
    ASSERT_TRUE(dialog.findChild<QPushButton*>("paste")->isEnabled());
    Click(dialog, "paste");
    const CSymbol& s = dialog.Symbol();
    EXPECT_EQ(s.GetScale(), (SymbolScale{40, 80, 30, 10}));
    EXPECT_EQ(Field(dialog, "scaleX"), "40");
    EXPECT_EQ(s.xExtent, 5000);
    // Stored as a plain metafile, header first.
    ASSERT_GE(s.metafile.size(), 18u);
    EXPECT_EQ(s.metafile[0], 1);
    EXPECT_EQ(s.metafile[2], 9);
    EXPECT_EQ(dialog.findChild<QLabel*>("metafileSize")->text(),
              QString("MetaFile size : %1").arg(s.metafile.size()));
}

TEST_F(SymbolWindowsTest, PasteWithoutPictureIsRefused) {
    QGuiApplication::clipboard()->setText("not a picture");
    SymbolDialog dialog(CSymbol{});
    EXPECT_FALSE(dialog.findChild<QPushButton*>("paste")->isEnabled());
    QString shown;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    EXPECT_FALSE(dialog.Paste());
    EXPECT_TRUE(shown.startsWith("Cannot paste."));
    EXPECT_FALSE(dialog.Symbol().HasPicture());
}

TEST_F(SymbolWindowsTest, ScaleOutsideRangeKeepsTheDialogOpen) {
    SymbolDialog dialog(CSymbol{});
    dialog.show();
    Type(dialog, "scaleX", "101");
    QString shown;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    Ok(dialog);
    EXPECT_EQ(shown, "Please enter an integer between 0 and 100.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(SymbolWindowsTest, ReadingAFileShowsItsFailureOrTakesThePicture) {
    const QString junk = dir.filePath("junk.wmf");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(64, 'x'));
    f.close();
    struct Case {
        QString path;
        QString message;
    };
    const QString missing = dir.filePath("missing.wmf");
    for (const Case& c : {Case{junk, "File is not an ALDUS Placeable Metafile\n" + junk},
                          Case{missing, "File not found\n" + missing + ": No such file or directory"}}) {
        SymbolDialog dialog(CSymbol{});
        QString shown, caption;
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            shown = box.text();
            caption = box.windowTitle();
            box.accept();
        });
        EXPECT_FALSE(dialog.ReadPicture(c.path));
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(caption, "ORVANE");
        EXPECT_FALSE(dialog.Symbol().HasPicture());
    }

    const QString good = dir.filePath("good.wmf");
    QFile g(good);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(PlaceableMetafile(1000, 500, 1000));
    g.close();
    SymbolDialog dialog(CSymbol{});
    ASSERT_TRUE(dialog.ReadPicture(good));
    EXPECT_EQ(dialog.Symbol().xExtent, 2540);
    EXPECT_EQ(Field(dialog, "scaleX"), "80");
    EXPECT_EQ(Field(dialog, "scaleY"), "40");
}

TEST_F(SymbolWindowsTest, SymbolCreatedEditedAndDeletedIsSavedEachTime) {
    WhenModal<SymbolDialog>([picture = PictureFile()](SymbolDialog& d) {
        Type(d, "code", "1.1");
        Type(d, "englishTitle", "Terrace");
        Type(d, "germanTitle", "Terrasse");
        ASSERT_TRUE(d.ReadPicture(picture));
        Ok(d);
    });
    ASSERT_TRUE(SymbolCommands::NewSymbol(*app, nullptr));
    {
        CSymbolLibrary file = ReadBack();
        ASSERT_EQ(file.size(), 1u);
        EXPECT_EQ(file.Symbols()[0]->code, "1.1");
        EXPECT_EQ(file.Symbols()[0]->englishTitle, "Terrace");
        EXPECT_EQ(file.Symbols()[0]->germanTitle, "Terrasse");
        EXPECT_EQ(file.Symbols()[0]->GetScale(), (SymbolScale{80, 40, 10, 30})) << "the picture's";
    }

    QString count;
    WhenModal<SelectSymbolDialog>([&](SelectSymbolDialog& d) {
        count = d.findChild<QLabel*>("count")->text();
        EXPECT_EQ(d.findChild<QListWidget*>()->currentItem()->text(), "1.1 Terrace");
        Ok(d);
    });
    WhenModal<SymbolDialog>([](SymbolDialog& d) {
        EXPECT_EQ(Field(d, "code"), "1.1");
        Type(d, "englishTitle", "Spur");
        Type(d, "scaleX", "50");
        Ok(d);
    });
    ASSERT_TRUE(SymbolCommands::OpenSymbol(*app, nullptr));
    EXPECT_EQ(count, "Number of symbols: 1");
    {
        CSymbolLibrary file = ReadBack();
        ASSERT_EQ(file.size(), 1u);
        EXPECT_EQ(file.Symbols()[0]->englishTitle, "Spur");
        EXPECT_EQ(file.Symbols()[0]->GetScale(), (SymbolScale{50, 40, 25, 30}));
    }

    for (const bool yes : {false, true}) {
        QString question;
        WhenModal<SelectSymbolDialog>([](SelectSymbolDialog& d) { Ok(d); });
        WhenModal<QMessageBox>([&question, yes](QMessageBox& box) {
            question = box.text();
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
            box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(SymbolCommands::DeleteSymbol(*app, nullptr), yes);
        EXPECT_EQ(question, "Do you really want to delete symbol \"1.1 Spur\"?");
        EXPECT_EQ(ReadBack().size(), yes ? 0u : 1u);
        EXPECT_EQ(symbols.size(), yes ? 0u : 1u);
    }
}

// Each OK names what is missing and keeps the dialog open; the library file is not touched
// until the symbol is whole.
TEST_F(SymbolWindowsTest, ANewSymbolNeedsACodeOfItsOwnAndAPicture) {
    auto taken = std::make_unique<CSymbol>();
    taken->code = "1.1";
    symbols.Add(std::move(taken));
    const QString picture = PictureFile();
    std::vector<QString> shown;
    const auto okAndAnswer = [&shown](SymbolDialog& d) {
        WhenModal<QMessageBox>([&shown](QMessageBox& box) {
            shown.push_back(box.text());
            box.accept();
        });
        Ok(d);
    };
    WhenModal<SymbolDialog>([&](SymbolDialog& d) {
        okAndAnswer(d);
        Type(d, "code", "  ");
        okAndAnswer(d);
        Type(d, "code", " 1.1 ");
        okAndAnswer(d);
        EXPECT_TRUE(d.isVisible());
        Type(d, "code", " 9.9 ");
        okAndAnswer(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(QFile::exists(dir.filePath("WORVSYMS.DAT")));
        ASSERT_TRUE(d.ReadPicture(picture));
        Ok(d);
    });
    ASSERT_TRUE(SymbolCommands::NewSymbol(*app, nullptr));
    EXPECT_EQ(shown, (std::vector<QString>{
                         "Please enter a symbol code.", "Please enter a symbol code.",
                         "The library already holds a symbol with the code \"1.1\".",
                         "Please give the symbol a picture: read a placeable metafile or paste one."}));
    const CSymbolLibrary file = ReadBack();
    ASSERT_EQ(file.size(), 2u);
    EXPECT_NE(file.Find("9.9"), nullptr) << "stored without the blanks around it";
}

TEST_F(SymbolWindowsTest, SaveThatFailsIsShownAndTheSymbolKept) {
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    directories.program = dir.filePath("missing").toStdString();
    directories.user = dir.filePath("blocker/user").toStdString();

    WhenModal<SymbolDialog>([picture = PictureFile()](SymbolDialog& d) {
        Type(d, "code", "2.1");
        ASSERT_TRUE(d.ReadPicture(picture));
        Ok(d);
    });
    QString shown;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    EXPECT_TRUE(SymbolCommands::NewSymbol(*app, nullptr));
    EXPECT_EQ(shown, "Cannot open symbol file for write.\n" + dir.filePath("blocker/user/WORVSYMS.DAT") +
                         ": Not a directory");
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols.Symbols()[0]->code, "2.1");
}

TEST_F(SymbolWindowsTest, AllSymbolsPageGrowsWithTheLibrary) {
    AllSymbolsView view(*app);
    view.resize(400, 300);
    view.show();
    const double px = view.widget()->logicalDpiY() / 254.0;
    EXPECT_EQ(view.widget()->height(), qRound(AllSymbolsView::PageHeight(0) * px));
    for (const char* code : {"1.1", "8.1a", "x"}) {
        auto s = std::make_unique<CSymbol>();
        s->code = code;
        symbols.Add(std::move(s));
    }
    AllSymbolsView::RefreshAll();
    EXPECT_EQ(view.widget()->height(), qRound(AllSymbolsView::PageHeight(3) * px));
    EXPECT_FALSE(view.widget()->grab().isNull()); // draws every row, the one without a column too
    EXPECT_EQ(view.windowTitle(), "All symbols");
}

} // namespace
