// Listing windows driven offscreen on the example event.
#include "views/ListingView.h"
#include "cards/Punches.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/qt/PainterSurface.h"
#include "listings/ListingReport.h"
#include "model/EventDocument.h"
#include "platform/DataDirectory.h"
#include "platform/Strings.h"
#include "settings/UserSettings.h"
#include "settings/qt/QtSettingsStore.h"
#include "ui/AppContext.h"
#include "ui/WindowKinds.h"

#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <sstream>

namespace {

class ListingViewTest : public ::testing::Test {
protected:
    ListingViewTest() {
        doc.LoadFile(ORVANE_SOURCE_DIR "/examples/forest-cup.wcd");
        LoadSymbolLibraryFile(symbols, ORVANE_BINARY_DIR "/src/WORVSYMS.DAT");
        area.resize(1000, 700);
        area.show();
        RegisterListingWindows(app);
    }
    ~ListingViewTest() override {
        for (QMdiSubWindow* w : area.subWindowList())
            delete w;
    }
    ListingView* Open(WindowKind kind) {
        QMdiSubWindow* w = windows.Open(kind, doc);
        return w ? qobject_cast<ListingView*>(w->widget()) : nullptr;
    }
    static std::string Cell(const ListingView& v, int row, int column) {
        return v.Grid().model()->index(row, column).data().toString().toStdString();
    }

    QApplication& qapp = App(); // before any widget
    QTemporaryDir dir;
    QtSettingsStore store{dir.filePath("settings.ini")};
    UserSettings settings;
    CSymbolLibrary symbols;
    PredefinedPunches punches;
    QMdiArea area;
    WindowKindTable windows{area};
    DataDirectories dirs;
    AppContext app{settings, store, symbols, punches, windows, dirs, &area};
    EventDocument doc;
};

TEST_F(ListingViewTest, EachListingShowsItsCellsAndRowHeights) {
    struct Case {
        WindowKind kind;
        std::string title;
        int row, column;
        std::string text;
    };
    const Case cases[] = {
        {WindowKind::ControlsListing, "All controls listing", 0, 1, "Description"},
        {WindowKind::CoursesListing, "All courses listing", 0, 0, "Course"},
        {WindowKind::ClassesListing, "All classes listing", 0, 0, "Class"},
        {WindowKind::Relations, "Control/Course Relations Diagram", 0, 1, doc.Courses()[0].GetName()},
        {WindowKind::CourseVariations, "Course Variations Listing", 0, 0, "Course"},
        {WindowKind::TeamCombinations, "Team Combinations Listing", 0, 0, "Course"},
        {WindowKind::PunchOverview, "Predefined punches listing", 0, 1, "Punch pattern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ListingView* view = Open(c.kind);
        ASSERT_NE(view, nullptr);
        // Which event a listing shows; the punches are the program's, of no event.
        const bool ofTheEvent = c.kind != WindowKind::PunchOverview;
        EXPECT_EQ(view->windowTitle().toStdString(), ofTheEvent ? c.title + " - " + doc.GetName() : c.title);
        EXPECT_EQ(Cell(*view, c.row, c.column), c.text);
        view->grab(); // every cell kind draws
    }
    ListingView* controls = Open(WindowKind::ControlsListing);
    EXPECT_EQ(controls->Grid().model()->rowCount(), 1 + static_cast<int>(doc.Controls().size()));
    EXPECT_EQ(controls->RowHeightPixels(1), 40) << "every row of the controls listing is 40 units";
    ListingView* courses = Open(WindowKind::CoursesListing);
    EXPECT_EQ(courses->RowHeightPixels(0), 40) << "the header row is two default rows";
    EXPECT_GE(courses->RowHeightPixels(1), 20);
    EXPECT_EQ(area.subWindowList().size(), 7) << "opening again activates the open window";
}

// On screen as on paper: each word of a header fits on a line of its column, in every language,
// so headers wrap between words, and the header row shows the whole header.
TEST_F(ListingViewTest, HeadersWrapBetweenWordsInEveryLanguage) {
    const std::int32_t margin = GridUnitsToTenths(2);
    const auto tenths = [](int pixels) {
        return static_cast<std::int32_t>(std::lround(pixels * 254 / 96.0));
    };
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(static_cast<int>(std::lround(96 / 0.0254)));
    probe.setDotsPerMeterY(static_cast<int>(std::lround(96 / 0.0254)));
    QPainter painter(&probe);
    PainterSurface s(painter);
    s.SetFont(CellFontsOf(settings).text);
    for (const Language language : {Language::English, Language::Danish, Language::German}) {
        Strings::SetLanguage(language);
        for (const WindowKind kind :
             {WindowKind::ControlsListing, WindowKind::CoursesListing, WindowKind::ClassesListing,
              WindowKind::Relations, WindowKind::CourseVariations, WindowKind::TeamCombinations,
              WindowKind::PunchOverview}) {
            ListingView* view = Open(kind);
            ASSERT_NE(view, nullptr);
            SCOPED_TRACE(view->windowTitle().toStdString());
            const ListingTable& table = view->Table();
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                const ListingCell& header = table.rows[0].cells[c];
                if (header.kind != CellKind::HeaderCentred) continue;
                const std::int32_t width = tenths(view->Grid().columnWidth(static_cast<int>(c))) - 2 * margin;
                const std::int32_t line = s.WrappedTextHeight("x", width);
                std::istringstream words(header.text);
                for (std::string word; words >> word;)
                    EXPECT_EQ(s.WrappedTextHeight(word, width), line) << "\"" << word << "\" is broken";
                const std::int32_t needed = s.WrappedTextHeight(header.text, width) + 2 * margin;
                EXPECT_GE(view->RowHeightPixels(0), std::lround(needed * 96 / 254.0))
                    << "\"" << header.text << "\" is cut";
            }
            delete view->parentWidget();
        }
    }
    Strings::SetLanguage(Language::English);
}

// The punches are the installation's: without a punch file the window says where it is looked for.
TEST_F(ListingViewTest, AnEmptyPunchesListingSaysWherePunchesDatIsLookedFor) {
    dirs = {dir.filePath("program").toStdString(), dir.filePath("installed").toStdString(),
            dir.filePath("user").toStdString()};
    ListingView* view = Open(WindowKind::PunchOverview);
    ASSERT_NE(view, nullptr);
    auto* note = view->findChild<QLabel*>(QStringLiteral("note"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              QStringLiteral("There are no predefined punches: PUNCHES.DAT was not found.\n"
                             "PUNCHES.DAT is looked for in these folders, in this order:\n%1\n%2\n%3")
                  .arg(dir.filePath("user"), dir.filePath("program"), dir.filePath("installed")));
    delete view->parentWidget(); // the table forgets it

    punches.Add({"31", PunchPattern(PunchPattern::kConventionalBytes)});
    view = Open(WindowKind::PunchOverview);
    ASSERT_NE(view, nullptr);
    note = view->findChild<QLabel*>(QStringLiteral("note"));
    EXPECT_TRUE(!note || !note->isVisible());
    EXPECT_EQ(Cell(*view, 1, 0), "31");
}

TEST_F(ListingViewTest, AListingOutlivesTheRecordsBehindIt) {
    ListingView* view = Open(WindowKind::ControlsListing);
    ASSERT_NE(view, nullptr);
    const std::string first = Cell(*view, 1, 0);
    while (!doc.Controls().empty())
        doc.Controls()[0].Delete(false);
    view->grab();
    EXPECT_EQ(Cell(*view, 1, 0), first) << "filled once, when the window opened";
}

TEST_F(ListingViewTest, TheCellTheKeysMoveToShows) {
    ListingView* view = Open(WindowKind::ControlsListing);
    ASSERT_NE(view, nullptr);
    QTableView& grid = view->Grid();
    const QModelIndex start = grid.model()->index(1, 2), below = grid.model()->index(2, 2);
    const auto pixel = [&grid](const QModelIndex& cell) {
        return grid.viewport()->grab().toImage().pixel(grid.visualRect(cell).topLeft() + QPoint(3, 3));
    };
    const QRgb plain = pixel(below);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(start).center());
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(grid.currentIndex(), below);
    EXPECT_NE(pixel(below), plain);
    EXPECT_EQ(pixel(start), plain) << "only the current cell is marked";
}

} // namespace
