// The consistency check window driven offscreen: its lines, Recheck, Cancel, editing a faulty
// record and the check before printing.
#include "cards/Punches.h"
#include "descriptions/SymbolLibrary.h"
#include "model/EventDocument.h"
#include "platform/DataDirectory.h"
#include "platform/WindowOpener.h"
#include "settings/UserSettings.h"
#include "ui/AppContext.h"
#include "ui/WindowKinds.h"
#include "views/ConsistencyCheckView.h"

#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

struct RecordingOpener : IWindowOpener {
    std::vector<COrvaneObject*> opened;
    void OpenEditor(COrvaneObject& record) override { opened.push_back(&record); }
    void CloseEditors(COrvaneObject&) override {}
};

struct RecordingPerson : NobodyThere {
    std::vector<std::string> stops;
    void ShowStop(const std::string& text) override { stops.push_back(text); }
};

std::vector<std::string> Lines(const QListWidget& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i)
        lines.push_back(list.item(i)->text().toStdString());
    return lines;
}

class ConsistencyCheckTest : public ::testing::Test {
protected:
    ConsistencyCheckTest() {
        area.resize(900, 700);
        area.show();
        windows.Register(
            WindowKind::ConsistencyCheck, FrameKind::Dialog,
            [this](EventDocument& d, COrvaneObject*) { return MakeConsistencyCheckView(d, app); });
        doc.SetWindowOpener(&opener);
        doc.SetPerson(&person);

        auto start = std::make_unique<CControl>(&doc);
        start->SetName("S1");
        start->type = TypeStart;
        doc.AddLoadedControl(std::move(start));
        auto finish = std::make_unique<CControl>(&doc);
        finish->SetName("F1");
        finish->type = TypeFinishFull;
        doc.AddLoadedControl(std::move(finish));
        auto course = std::make_unique<CCourse>(&doc);
        course->SetName("A"); // no start yet
        course->finish = "F1";
        courseA = doc.AddLoadedCourse(std::move(course));
        auto cls = std::make_unique<CClass>(&doc);
        cls->SetName("H21");
        cls->course = "B"; // no such course
        classH21 = doc.AddLoadedClass(std::move(cls));
    }

    ~ConsistencyCheckTest() override {
        // Windows go before the event they show.
        for (QMdiSubWindow* w : area.subWindowList())
            delete w;
    }

    void Fix() {
        courseA->start = "S1";
        classH21->course = "A";
    }

    QMdiSubWindow* Window() const { return windows.Find(WindowKind::ConsistencyCheck, doc); }
    ConsistencyCheckView* View() const {
        QMdiSubWindow* w = Window();
        return w ? qobject_cast<ConsistencyCheckView*>(w->widget()) : nullptr;
    }
    QListWidget& List() const { return *View()->findChild<QListWidget*>("checkLines"); }

    void DoubleClick(int row) {
        QListWidget& list = List();
        const QPoint at = list.visualItemRect(list.item(row)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
    }

    static void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    const std::vector<std::string> errorsWithClasses{
        "Checking controls...",
        "Checking courses...",
        "A: Please define start point",
        "Checking classes...",
        "H21: Course \"B\" does not exist",
    };

    QApplication& application = App(); // before any widget
    EventDocument doc;
    CCourse* courseA = nullptr;
    CClass* classH21 = nullptr;
    RecordingOpener opener;
    RecordingPerson person;
    UserSettings settings;
    MemorySettingsStore store;
    CSymbolLibrary symbols;
    PredefinedPunches punches;
    DataDirectories directories;
    QMdiArea area;
    WindowKindTable windows{area};
    AppContext app{settings, store, symbols, punches, windows, directories, &area};
    ConsistencyWindows checkWindows{doc, app};
};

TEST_F(ConsistencyCheckTest, ListsHeadingsAndErrorsAndASecondRunUsesTheSameWindow) {
    EXPECT_FALSE(checkWindows.OpenAndRun(true));
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Window()->windowTitle().toStdString(), "Database consistency check - " + doc.GetName());
    EXPECT_EQ(Lines(List()), errorsWithClasses);
    EXPECT_EQ(List().currentRow(), 2) << "the first error is where the work starts";
    QPointer<QMdiSubWindow> first = Window();

    EXPECT_FALSE(checkWindows.OpenAndRun(false));
    EXPECT_EQ(Window(), first);
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.activeSubWindow(), first);
    EXPECT_FALSE(View()->CheckClasses());
    EXPECT_EQ(Lines(List()), (std::vector<std::string>{"Checking controls...", "Checking courses...",
                                                       "A: Please define start point"}));
}

TEST_F(ConsistencyCheckTest, RecheckAfterTheFixShowsOnlyHeadingsAndOpenAndRunIsThenTrue) {
    ASSERT_FALSE(checkWindows.OpenAndRun(true));
    Fix();
    QTest::mouseClick(View()->findChild<QPushButton*>("recheck"), Qt::LeftButton);
    EXPECT_EQ(Lines(List()), (std::vector<std::string>{"Checking controls...", "Checking courses...",
                                                       "Checking classes...", "No errors found."}));
    EXPECT_EQ(List().currentRow(), 3);
    EXPECT_TRUE(View()->AllWell());

    EXPECT_TRUE(checkWindows.OpenAndRun(true));
    QPointer<QMdiSubWindow> window = Window();
    checkWindows.Close();
    DeleteClosedWindows();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(ConsistencyCheckTest, RefreshRunsTheCheckAgainWithTheWindowsFlag) {
    ASSERT_FALSE(checkWindows.OpenAndRun(false));
    Fix();
    courseA->finish = "S1"; // a start used as finish
    View()->Refresh();
    EXPECT_EQ(Lines(List()),
              (std::vector<std::string>{"Checking controls...", "Checking courses...",
                                        "A: Finish point \"S1\" cannot be used as a finishpoint"}));
}

TEST_F(ConsistencyCheckTest, DoubleClickOnAnErrorEditsItsRecordAndOnAHeadingDoesNothing) {
    ASSERT_FALSE(checkWindows.OpenAndRun(true));
    DoubleClick(2);
    DoubleClick(4);
    DoubleClick(0);
    DoubleClick(3);
    EXPECT_EQ(opener.opened, (std::vector<COrvaneObject*>{courseA, classH21}));
}

TEST_F(ConsistencyCheckTest, EnterOnAnErrorEditsItsRecord) {
    ASSERT_FALSE(checkWindows.OpenAndRun(true));
    List().setCurrentRow(2);
    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(opener.opened, std::vector<COrvaneObject*>{courseA});
}

TEST_F(ConsistencyCheckTest, ALineWhoseRecordWasDeletedNoLongerEditsIt) {
    ASSERT_FALSE(checkWindows.OpenAndRun(true));
    ASSERT_TRUE(doc.DeleteRecord(*courseA, false));
    courseA = nullptr;
    DoubleClick(2);
    EXPECT_TRUE(opener.opened.empty());
    DoubleClick(4);
    EXPECT_EQ(opener.opened, std::vector<COrvaneObject*>{classH21});
}

TEST_F(ConsistencyCheckTest, TheFinishedCheckIsClosedWithClose) {
    ASSERT_FALSE(checkWindows.OpenAndRun(true));
    QPointer<QMdiSubWindow> window = Window();
    auto* close = View()->findChild<QPushButton*>("close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "&Close");
    QTest::mouseClick(close, Qt::LeftButton);
    DeleteClosedWindows();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(ConsistencyCheckTest, CheckBeforePrintingKeepsTheWindowOpenOnErrorsAndClosesItWhenClean) {
    doc.SetConsistencyWindow(&checkWindows);
    EXPECT_FALSE(doc.CheckBeforePrinting(true));
    ASSERT_EQ(person.stops.size(), 1u);
    EXPECT_EQ(person.stops[0].rfind("Orvane has checked the database and found errors", 0), 0u);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Lines(List()), errorsWithClasses);

    Fix();
    EXPECT_TRUE(doc.CheckBeforePrinting(true));
    DeleteClosedWindows();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(person.stops.size(), 1u);
}

TEST_F(ConsistencyCheckTest, AWindowThatCannotBeMadeCountsAsAllWell) {
    windows.Register(WindowKind::ConsistencyCheck, FrameKind::Dialog,
                     [](EventDocument&, COrvaneObject*) -> QWidget* { return nullptr; });
    EXPECT_TRUE(checkWindows.OpenAndRun(true));
    checkWindows.Close(); // nothing to close
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

} // namespace
