// The application shell driven offscreen: start-up, the window-kind table, the open events,
// the main frame's commands and settings, the message boxes and the translations.
#include "app/DocumentManager.h"
#include "app/MainFrame.h"
#include "app/OrvaneApp.h"
#include "model/EventDocument.h"
#include "platform/Strings.h"
#include "settings/qt/QtSettingsStore.h"
#include "ui/CommandTarget.h"
#include "ui/QtPerson.h"
#include "ui/WindowKinds.h"

#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <deque>
#include <functional>
#include <memory>

namespace {

const QString kExample = QStringLiteral(ORVANE_SOURCE_DIR "/examples/forest-cup.wcd");
const QString kProgramDir = QStringLiteral(ORVANE_BINARY_DIR "/src"); // holds the built WORVSYMS.DAT

// Answers every modal window that comes up while it lives: message boxes with the next
// scripted button (Escape's button when the script is used up), other dialogs with onDialog.
class Modals {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
    };

    explicit Modals(std::deque<QMessageBox::StandardButton> answers = {}) : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(5);
    }
    std::function<void(QDialog&)> onDialog;
    std::vector<Box> boxes;
    std::vector<QString> dialogs;

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled_) return;
        handled_ = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
            if (box->defaultButton()) defaultButton = box->standardButton(box->defaultButton());
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), defaultButton});
            QAbstractButton* button = box->escapeButton();
            if (!answers_.empty()) {
                button = box->button(answers_.front());
                answers_.pop_front();
            }
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialogs.push_back(dialog->windowTitle());
            // From the dialog's own loop, so that a box it raises finds this timer free.
            QTimer::singleShot(0, dialog, [this, dialog] {
                if (onDialog)
                    onDialog(*dialog);
                else
                    dialog->reject();
            });
        }
    }

    std::deque<QMessageBox::StandardButton> answers_;
    QTimer timer_;
    QPointer<QWidget> handled_;
};

// A window of a test kind: a title, and answers to the Edit commands.
class TestView : public QWidget, public ICommandTarget {
public:
    explicit TestView(const QString& title, bool canCopy = false) : canCopy_(canCopy) {
        setWindowTitle(title);
        setMinimumSize(240, 120);
    }
    bool CanCopy() const override { return canCopy_; }
    void Copy() override { ++copies; }
    void Refresh() override { ++refreshes; }
    int copies = 0;
    int refreshes = 0;

private:
    bool canCopy_;
};

WindowFactory Titled(const QString& title) {
    return [title](EventDocument&, COrvaneObject* record) -> QWidget* {
        return new TestView(record ? title + QString::fromStdString(record->GetName()) : title);
    };
}

QAction* ActionOf(QWidget& frame, const char* name) {
    auto* action = frame.findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        App();
        Reopen();
    }
    ~AppTest() override { app.reset(); }

    void Reopen() { store = std::make_unique<QtSettingsStore>(tmp.filePath(QStringLiteral("settings.ini"))); }
    DataDirectories Dirs(const QString& program) const {
        return {program.toStdString(), tmp.filePath(QStringLiteral("installed")).toStdString(),
                tmp.filePath(QStringLiteral("user")).toStdString()};
    }

    // Starts the program with test windows for the event form and the control editor.
    OrvaneApp& Start(QStringList arguments = {}, ShowMode show = ShowMode::Normal,
                     QString program = kProgramDir) {
        app = std::make_unique<OrvaneApp>(*store, Dirs(program), std::move(arguments));
        OrvaneApp::Options options;
        options.show = show;
        options.afterRegistration = [](WindowKindTable& table) {
            table.Register(WindowKind::EventForm, FrameKind::Dialog, Titled(QStringLiteral("Event form")));
            table.Register(WindowKind::ControlEditor, FrameKind::Dialog, Titled(QStringLiteral("Control ")));
        };
        EXPECT_TRUE(app->Start(options));
        return *app;
    }
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        QFile f(tmp.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QMdiArea& Area() { return app->Frame().Area(); }
    std::vector<EventDocument*> Events() { return app->Documents().Documents(); }

    QTemporaryDir tmp;
    std::unique_ptr<QtSettingsStore> store;
    std::unique_ptr<OrvaneApp> app;
};

// --- start-up ---

TEST_F(AppTest, StartUpReadsTheSettingsRegistersEveryKindInOrderAndOpensTheNamedFile) {
    store->Set("CourseColor", "255");
    store->Set("Recent File List/File1", "/old/one.wcd");
    store->Set("Recent File List/File2", "/old/two.wcd");
    Modals modals;
    Start({kExample});

    EXPECT_TRUE(modals.boxes.empty());
    EXPECT_EQ(app->Frame().Settings().courseColor, 255u);
    EXPECT_EQ(app->ApplicationDirectory(), kProgramDir);
    EXPECT_FALSE(app->Symbols().empty());

    std::vector<WindowKind> expected;
    for (int k = 1; k <= kWindowKindCount; ++k)
        expected.push_back(static_cast<WindowKind>(k));
    EXPECT_EQ(app->Windows().RegisteredOrder(), expected);

    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(app->Documents().PathOf(*Events()[0]), kExample);
    EXPECT_FALSE(Events()[0]->Controls().empty());
    ASSERT_EQ(Area().subWindowList().size(), 1);
    EXPECT_EQ(Area().subWindowList()[0]->windowTitle(), QStringLiteral("Event form"));
    EXPECT_TRUE(app->Frame().isVisible());
    EXPECT_FALSE(app->Frame().isMaximized());

    // The opened file heads the recent files, the older ones follow in the File menu.
    EXPECT_EQ(app->Recent().Files(), (QStringList{kExample, "/old/one.wcd", "/old/two.wcd"}));
    EXPECT_EQ(store->Get("Recent File List/File1"), kExample.toStdString());
    app->Frame().UpdateCommands();
    EXPECT_TRUE(ActionOf(app->Frame(), "fileMru3")->isVisible());
    EXPECT_TRUE(ActionOf(app->Frame(), "fileMru3")->text().endsWith(QStringLiteral("/old/two.wcd")));
    EXPECT_FALSE(ActionOf(app->Frame(), "fileMru4")->isVisible());
}

TEST_F(AppTest, AMissingSymbolLibraryShowsOneStopBoxAndTheProgramStaysUsable) {
    Modals modals;
    Start({}, ShowMode::Normal, tmp.filePath(QStringLiteral("empty")));

    ASSERT_EQ(modals.boxes.size(), 1u);
    EXPECT_EQ(modals.boxes[0].text, QString::fromStdString(CannotReadSymbols()) + "\n" +
                                        tmp.filePath("empty/WORVSYMS.DAT") + ": No such file or directory");
    EXPECT_EQ(modals.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(modals.boxes[0].title, QStringLiteral("ORVANE"));
    EXPECT_TRUE(app->Symbols().empty());

    ActionOf(app->Frame(), "fileNew")->trigger();
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Area().subWindowList().size(), 1);
    EXPECT_EQ(modals.boxes.size(), 1u);
}

TEST_F(AppTest, MemoryThatRunsOutWhileAnEventIsHandledIsShownAndTheProgramGoesOn) {
    Start();
    Modals modals;
    EXPECT_FALSE(DeliverOrReport([]() -> bool { throw std::bad_alloc(); }));
    ASSERT_EQ(modals.boxes.size(), 1u);
    EXPECT_EQ(modals.boxes[0].text, "Out of memory.\nCannot allocate memory");
    EXPECT_EQ(modals.boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(DeliverOrReport([] { return true; }));
    EXPECT_EQ(modals.boxes.size(), 1u);
}

TEST_F(AppTest, APunchFileThatCannotBeReadIsNamedAtStartUp) {
    // No punch file is no punches yet, without a word; a broken one would be saved over.
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("program")));
    QFile::copy(kProgramDir + QStringLiteral("/WORVSYMS.DAT"), tmp.filePath("program/WORVSYMS.DAT"));
    {
        Modals modals;
        Start({}, ShowMode::Normal, tmp.filePath(QStringLiteral("program")));
        EXPECT_TRUE(modals.boxes.empty());
        app.reset();
    }
    const QString punches = WriteFile(QStringLiteral("program/PUNCHES.DAT"), QByteArray("\x01\x00\x05x", 4));
    Modals modals;
    Start({}, ShowMode::Normal, tmp.filePath(QStringLiteral("program")));
    ASSERT_EQ(modals.boxes.size(), 1u);
    EXPECT_EQ(modals.boxes[0].text, "Unexpected file format.\n" + punches + ": The file ends too early.");
    EXPECT_EQ(modals.boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(app->Punches().empty());
}

TEST_F(AppTest, StartsMaximisedWhenItWasClosedMaximisedWhateverTheStartAsks) {
    struct Case {
        const char* windowState;
        ShowMode show;
        bool maximised;
    };
    for (const Case c : {Case{"Z", ShowMode::Normal, true}, Case{"N", ShowMode::Normal, false},
                         Case{nullptr, ShowMode::Normal, false}, Case{"N", ShowMode::Maximised, true}}) {
        if (c.windowState)
            store->Set("WindowState", c.windowState);
        else
            store->Remove("WindowState");
        Start({}, c.show);
        EXPECT_EQ(app->Frame().isMaximized(), c.maximised) << (c.windowState ? c.windowState : "none");
        app.reset();
    }
}

// --- closing: window state and bar layout ---

TEST_F(AppTest, ClosingWritesTheWindowStateAndTheBarLayoutThatTheNextStartRestores) {
    for (const bool maximised : {true, false}) {
        Start();
        MainFrame& frame = app->Frame();
        if (maximised) {
            frame.showMaximized();
        } else {
            frame.showNormal(); // the run before closed maximised
            frame.resize(700, 500);
        }
        frame.addToolBar(maximised ? Qt::LeftToolBarArea : Qt::BottomToolBarArea, frame.StandardBar());
        EXPECT_TRUE(frame.close());
        EXPECT_EQ(store->Get("WindowState"), maximised ? "Z" : "N");
        ASSERT_TRUE(store->Get(MainFrame::kBarStateKey).has_value());
        app.reset();

        Reopen(); // what the file holds, not what the old store kept in memory
        Start();
        EXPECT_EQ(app->Frame().toolBarArea(app->Frame().StandardBar()),
                  maximised ? Qt::LeftToolBarArea : Qt::BottomToolBarArea);
        EXPECT_EQ(app->Frame().isMaximized(), maximised);
        if (!maximised) {
            EXPECT_EQ(app->Frame().size(), QSize(700, 500));
        }
        app.reset();
    }
}

TEST_F(AppTest, ABarLayoutThatCannotBeRestoredIsIgnored) {
    store->Set(MainFrame::kBarStateKey, "bm90IGEgbGF5b3V0");
    Start();
    EXPECT_EQ(app->Frame().toolBarArea(app->Frame().StandardBar()), Qt::TopToolBarArea);
    EXPECT_TRUE(app->Frame().StandardBar()->isVisibleTo(&app->Frame()));
}

// --- the window-kind table ---

TEST_F(AppTest, ASecondOpenOfAKindActivatesTheFirstAndEditorsOpenOncePerRecord) {
    Start();
    EventDocument* doc = app->Documents().New();
    WindowKindTable& table = app->Windows();
    table.Register(WindowKind::ControlsListing, FrameKind::Sizable, Titled(QStringLiteral("Controls")));

    QMdiSubWindow* listing = table.Open(WindowKind::ControlsListing, *doc);
    ASSERT_NE(listing, nullptr);
    Area().setActiveSubWindow(table.Find(WindowKind::EventForm, *doc));
    EXPECT_EQ(table.Open(WindowKind::ControlsListing, *doc), listing);
    EXPECT_EQ(Area().currentSubWindow(), listing);
    EXPECT_EQ(Area().subWindowList().size(), 2);

    // Creating a control opens its editor; a second control has an editor of its own, and
    // editing the first again comes back to its window.
    CControl* c31 = doc->CreateControl("31");
    CControl* c32 = doc->CreateControl("32");
    ASSERT_TRUE(c31 && c32);
    QMdiSubWindow* editor31 = table.Find(WindowKind::ControlEditor, *doc, c31);
    QMdiSubWindow* editor32 = table.Find(WindowKind::ControlEditor, *doc, c32);
    ASSERT_TRUE(editor31 && editor32);
    EXPECT_NE(editor31, editor32);
    EXPECT_EQ(editor31->windowTitle(), QStringLiteral("Control 31"));
    c31->Edit();
    EXPECT_EQ(Area().currentSubWindow(), editor31);
    EXPECT_EQ(Area().subWindowList().size(), 4);

    // Deleting the record closes its editor.
    QPointer<QMdiSubWindow> gone(editor32);
    ASSERT_TRUE(doc->DeleteRecord(*c32, false));
    EXPECT_EQ(table.Find(WindowKind::ControlEditor, *doc, c32), nullptr);
    EXPECT_TRUE(WaitFor([&] { return gone.isNull(); }));

    // A window closed by the person is forgotten.
    listing->close();
    EXPECT_TRUE(WaitFor([&] { return table.Find(WindowKind::ControlsListing, *doc) == nullptr; }));
    EXPECT_EQ(table.WindowsOf(*doc).back(), table.Find(WindowKind::EventForm, *doc));
}

TEST_F(AppTest, DialogFramesKeepTheirSizeAndEveryWindowTakesItsTitleFromItsView) {
    Start();
    EventDocument* doc = app->Documents().New();
    WindowKindTable& table = app->Windows();
    table.Register(WindowKind::Relations, FrameKind::Sizable, Titled(QStringLiteral("Relations")));

    QMdiSubWindow* dialog = table.Find(WindowKind::EventForm, *doc);
    QMdiSubWindow* sizable = table.Open(WindowKind::Relations, *doc);
    ASSERT_TRUE(dialog && sizable);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_NE(sizable->minimumSize(), sizable->maximumSize());

    dialog->widget()->setWindowTitle(QStringLiteral("Forest Cup"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Forest Cup"));
    EXPECT_EQ(table.DocumentOf(dialog), doc);

    // A window cascaded below the others is pulled back inside the area where it fits.
    app->Frame().resize(900, 700);
    const QSize room = Area().viewport()->size();
    table.Register(WindowKind::TeamCombinations, FrameKind::Dialog, [room](EventDocument&, COrvaneObject*) {
        auto* big = new QWidget;
        big->setMinimumSize(room.width() * 2 / 3, room.height() * 2 / 3);
        return big;
    });
    for (WindowKind kind :
         {WindowKind::CoursesListing, WindowKind::ClassesListing, WindowKind::ControlsListing}) {
        table.Register(kind, FrameKind::Dialog, Titled(QStringLiteral("Listing")));
        table.Open(kind, *doc);
    }
    QMdiSubWindow* big = table.Open(WindowKind::TeamCombinations, *doc);
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(big->geometry()))
        << big->geometry().x() << "," << big->geometry().y();
}

TEST_F(AppTest, KindsWithoutAWindowYetOpenNothing) {
    Start();
    EventDocument* doc = app->Documents().New();
    EXPECT_TRUE(app->Windows().IsRegistered(WindowKind::PlotCourseLayouts));
    EXPECT_EQ(app->Windows().Open(WindowKind::PlotCourseLayouts, *doc), nullptr);
    EXPECT_EQ(Area().subWindowList().size(), 1);
}

// --- events: open, save, close ---

TEST_F(AppTest, OpeningAnOpenEventAgainActivatesIt) {
    Start({kExample});
    EventDocument* first = Events().at(0);
    app->Documents().New();
    EXPECT_EQ(app->Documents().Open(kExample), first);
    EXPECT_EQ(app->Documents().Open(ORVANE_SOURCE_DIR "/examples/../examples/forest-cup.wcd"), first);
    EXPECT_EQ(Events().size(), 2u);
    EXPECT_EQ(app->Documents().Active(), first);
}

TEST_F(AppTest, AFileThatCannotBeReadShowsWhyAndOpensNothing) {
    QFile example(kExample);
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QByteArray newer = example.readAll();
    newer[4] = char(0x0F); // version 9999
    newer[5] = char(0x27);
    struct Case {
        QString path;
        std::string message;
    };
    Start();
    const QStringList recent = app->Recent().Files();
    for (const Case& c :
         {Case{WriteFile("corrupt.wcd", "not an event file"), "Unexpected file format.\n" +
                                                                  tmp.filePath("corrupt.wcd").toStdString() +
                                                                  ": The file is not of the expected kind."},
          Case{WriteFile("cut.wcd", newer.left(40).replace(4, 2, "\x05\x19")),
               "Unexpected file format.\n" + tmp.filePath("cut.wcd").toStdString() +
                   ": The file ends too early."},
          Case{WriteFile("newer.wcd", newer), Strings::Format(Text::NewerVersion, {"9999"})},
          Case{tmp.filePath("missing.wcd"), "Failed to open document.\n" +
                                                tmp.filePath("missing.wcd").toStdString() +
                                                ": No such file or directory"},
          Case{tmp.path(), "Failed to open document.\n" + tmp.path().toStdString() + ": Is a directory"}}) {
        Modals modals;
        EXPECT_EQ(app->Documents().Open(c.path), nullptr);
        ASSERT_EQ(modals.boxes.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(modals.boxes[0].text.toStdString(), c.message);
        EXPECT_EQ(modals.boxes[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(Events().empty());
        EXPECT_TRUE(Area().subWindowList().isEmpty());
        EXPECT_EQ(app->Recent().Files(), recent);
    }
}

TEST_F(AppTest, ANewEventUsesEmitCardsWhereTheSymbolLanguageIsDanish) {
    for (const auto& [language, emitCards] : {std::pair{"406", true}, std::pair{"407", false}}) {
        store->Set("Language", language);
        Start();
        EventDocument* doc = app->Documents().New();
        EXPECT_EQ(doc->GetCardDimensions().cardType == CCardDimensions::EmitBackup, emitCards) << language;
        EXPECT_EQ(app->Documents().TitleOf(*doc), QStringLiteral("Event1"));
        EXPECT_FALSE(doc->IsModified());
        app.reset();
    }
}

TEST_F(AppTest, SaveAsWritesTheFileAndTheRecentListKeepsTheNewestFour) {
    Start();
    for (int i = 1; i <= 5; ++i) {
        EventDocument* doc = app->Documents().New();
        doc->SetModifiedFlag();
        ASSERT_TRUE(app->Documents().SaveAs(*doc, tmp.filePath(QStringLiteral("e%1.wcd").arg(i))));
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(app->Documents().TitleOf(*doc), QStringLiteral("e%1.wcd").arg(i));
    }
    EXPECT_EQ(app->Recent().Files(), (QStringList{tmp.filePath("e5.wcd"), tmp.filePath("e4.wcd"),
                                                  tmp.filePath("e3.wcd"), tmp.filePath("e2.wcd")}));
    EXPECT_EQ(store->Get("Recent File List/File4"), tmp.filePath("e2.wcd").toStdString());

    // A file that cannot be written is reported and the event stays modified.
    EventDocument* doc = app->Documents().New();
    doc->SetModifiedFlag();
    Modals modals;
    EXPECT_FALSE(app->Documents().SaveAs(*doc, tmp.filePath(QStringLiteral("no/such/dir/e.wcd"))));
    ASSERT_EQ(modals.boxes.size(), 1u);
    EXPECT_EQ(modals.boxes[0].text, "An unexpected error occurred while writing " +
                                        tmp.filePath("no/such/dir/e.wcd") + ".\nNo such file or directory");
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(AppTest, ClosingAModifiedEventAsksAndCancelKeepsIt) {
    struct Case {
        QMessageBox::StandardButton answer;
        bool stays;
        bool saved;
    };
    Start();
    const QString file = tmp.filePath(QStringLiteral("asked.wcd"));
    app->Documents().SetFileNameAsker([file](bool save, const QString&) { return save ? file : QString(); });
    for (const Case c : {Case{QMessageBox::Cancel, true, false}, Case{QMessageBox::No, false, false},
                         Case{QMessageBox::Yes, false, true}}) {
        EventDocument* doc = app->Documents().New();
        const QString title = app->Documents().TitleOf(*doc);
        doc->SetModifiedFlag();
        Modals modals({c.answer});
        EXPECT_EQ(app->Documents().Close(*doc), !c.stays);
        ASSERT_EQ(modals.boxes.size(), 1u);
        EXPECT_EQ(modals.boxes[0].text, QStringLiteral("Save changes to %1?").arg(title));
        EXPECT_EQ(modals.boxes[0].icon, QMessageBox::Question);
        EXPECT_EQ(app->Documents().Contains(doc), c.stays);
        EXPECT_EQ(Area().subWindowList().size(), c.stays ? 1 : 0);
        EXPECT_EQ(QFile::exists(file), c.saved);
        if (c.stays) {
            doc->SetModifiedFlag(false);
            EXPECT_TRUE(app->Documents().Close(*doc));
        }
    }
}

TEST_F(AppTest, ClosingTheEventFormClosesTheEventWithItsWindows) {
    Start({kExample});
    EventDocument* doc = Events().at(0);
    WindowKindTable& table = app->Windows();
    table.Register(WindowKind::Relations, FrameKind::Sizable, Titled(QStringLiteral("Relations")));
    table.Open(WindowKind::Relations, *doc);
    QMdiSubWindow* form = table.Find(WindowKind::EventForm, *doc);
    doc->SetModifiedFlag();

    {
        Modals modals({QMessageBox::Cancel});
        EXPECT_FALSE(form->close());
        ASSERT_TRUE(WaitFor([&] { return !modals.boxes.empty(); }));
        QTest::qWait(20);
        EXPECT_TRUE(app->Documents().Contains(doc));
        EXPECT_EQ(table.Find(WindowKind::EventForm, *doc), form);
    }
    Modals modals({QMessageBox::No});
    form->close();
    ASSERT_TRUE(WaitFor([&] { return !app->Documents().Contains(doc); }));
    EXPECT_TRUE(Area().subWindowList().isEmpty());
}

TEST_F(AppTest, ClosingTheMainWindowAsksForEachModifiedEventAndOneCancelKeepsThemAll) {
    Start({kExample});
    app->Documents().New();
    for (EventDocument* doc : Events())
        doc->SetModifiedFlag();
    {
        Modals modals({QMessageBox::No, QMessageBox::Cancel});
        EXPECT_FALSE(app->Frame().close());
        EXPECT_EQ(modals.boxes.size(), 2u);
        EXPECT_TRUE(app->Frame().isVisible());
        EXPECT_EQ(Events().size(), 2u);
        EXPECT_EQ(Area().subWindowList().size(), 2);
    }
    Modals modals({QMessageBox::No, QMessageBox::No});
    EXPECT_TRUE(app->Frame().close());
    EXPECT_TRUE(Events().empty());
}

// --- the main frame's commands ---

TEST_F(AppTest, EditCommandsGoToTheActiveWindowAndEventCommandsNeedAnEvent) {
    Start();
    MainFrame& frame = app->Frame();
    frame.UpdateCommands();
    for (const char* name : {"fileSave", "fileClose", "fileCheck", "controlNew", "courseNew", "classNew",
                             "editCopy", "editRefresh"})
        EXPECT_FALSE(ActionOf(frame, name)->isEnabled()) << name;
    EXPECT_TRUE(ActionOf(frame, "fileNew")->isEnabled());

    EventDocument* doc = app->Documents().New();
    app->Windows().Register(
        WindowKind::CoursesListing, FrameKind::Sizable,
        [](EventDocument&, COrvaneObject*) { return new TestView(QStringLiteral("Courses"), true); });
    QMdiSubWindow* listing = app->Windows().Open(WindowKind::CoursesListing, *doc);
    frame.UpdateCommands();
    for (const char* name : {"fileSave", "fileClose", "fileCheck", "controlNew", "editCopy", "editRefresh"})
        EXPECT_TRUE(ActionOf(frame, name)->isEnabled()) << name;
    EXPECT_FALSE(ActionOf(frame, "editPaste")->isEnabled());
    EXPECT_FALSE(ActionOf(frame, "editDelete")->isEnabled());

    auto* view = dynamic_cast<TestView*>(listing->widget());
    ActionOf(frame, "editCopy")->trigger();
    ActionOf(frame, "editRefresh")->trigger();
    EXPECT_EQ(view->copies, 1);
    EXPECT_EQ(view->refreshes, 1);

    // The listing commands open their kinds on the active event.
    app->Windows().Register(WindowKind::ClassesListing, FrameKind::Sizable,
                            Titled(QStringLiteral("Classes")));
    ActionOf(frame, "classListing")->trigger();
    EXPECT_NE(app->Windows().Find(WindowKind::ClassesListing, *doc), nullptr);

    // The event form here answers no Copy.
    Area().setActiveSubWindow(app->Windows().Find(WindowKind::EventForm, *doc));
    frame.UpdateCommands();
    EXPECT_FALSE(ActionOf(frame, "editCopy")->isEnabled());
    EXPECT_TRUE(frame.windowTitle().startsWith(QStringLiteral("Orvane - Event1")));
}

// The real course editor as the program opens it: the Record menu and Rename reach it, and its
// window follows it to the next course.
TEST_F(AppTest, RecordCommandsAndRenameGoToTheActiveEditor) {
    Start();
    MainFrame& frame = app->Frame();
    EventDocument* doc = app->Documents().New();
    for (const char* name : {"Long", "Short"}) {
        auto course = std::make_unique<CCourse>(doc);
        course->SetName(name);
        doc->AddLoadedCourse(std::move(course));
    }
    frame.UpdateCommands();
    EXPECT_FALSE(ActionOf(frame, "recordNext")->isEnabled()) << "the event form has no records to step";
    EXPECT_FALSE(ActionOf(frame, "editRename")->isEnabled());

    doc->FindCourse("Long")->Edit();
    QMdiSubWindow* editor = app->Windows().Find(WindowKind::CourseEditor, *doc, doc->FindCourse("Long"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Area().activeSubWindow(), editor);
    frame.UpdateCommands();
    EXPECT_TRUE(ActionOf(frame, "recordNext")->isEnabled());
    ActionOf(frame, "recordNext")->trigger();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Course: Short"));
    EXPECT_EQ(app->Windows().Find(WindowKind::CourseEditor, *doc, doc->FindCourse("Short")), editor);
    // The keys belong to the editor; the menu only shows them, so they are never ambiguous.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QWidget* field = editor->widget()->findChild<QLineEdit*>(QStringLiteral("climb"));
    QTest::keyClick(field, Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Course: Long"));
    QTest::keyClick(field, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Course: Short"));

    OnModal([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("Sprint"));
        d.accept();
    });
    ActionOf(frame, "editRename")->trigger();
    EXPECT_NE(doc->FindCourse("Sprint"), nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Course: Sprint"));
}

// --- the person's boxes ---

TEST_F(AppTest, YesNoQuestionsDefaultToNoAndStopBoxesShowTheStopIcon) {
    QtPerson person;
    for (const auto& [answer, yes] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
        Modals modals({answer});
        EXPECT_EQ(person.AskYesNo("Delete control 31?"), yes);
        ASSERT_EQ(modals.boxes.size(), 1u);
        EXPECT_EQ(modals.boxes[0].icon, QMessageBox::Question);
        EXPECT_EQ(modals.boxes[0].defaultButton, QMessageBox::No);
        EXPECT_EQ(modals.boxes[0].title, QStringLiteral("ORVANE"));
        EXPECT_EQ(modals.boxes[0].text, QStringLiteral("Delete control 31?"));
    }
    Modals modals;
    person.ShowStop("Stop here.");
    ASSERT_EQ(modals.boxes.size(), 1u);
    EXPECT_EQ(modals.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(modals.boxes[0].text, QStringLiteral("Stop here."));
}

TEST_F(AppTest, TheNameDialogShowsTheTakenNameForEditing) {
    QtPerson person;
    struct Case {
        NameRequest what;
        QString title;
        QString typed;
        std::optional<std::string> result;
    };
    for (const Case& c : {Case{NameRequest::PasteControl, "Paste control", "4711", "471"},
                          Case{NameRequest::PasteCourse, "Paste course", " Long ", "Long"},
                          Case{NameRequest::PasteClass, "Paste class", QString(), std::nullopt},
                          Case{NameRequest::RenameCourse, "Rename course", "Sprint", "Sprint"},
                          Case{NameRequest::RenameClass, "Rename class", " H21 ", "H21"}}) {
        Modals modals;
        QString shown;
        modals.onDialog = [&](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            shown = edit->text();
            if (c.typed.isEmpty()) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
                return;
            }
            edit->clear();
            QTest::keyClicks(edit, c.typed);
            QTest::keyClick(edit, Qt::Key_Return);
        };
        EXPECT_EQ(person.AskName(c.what, "31"), c.result);
        EXPECT_EQ(modals.dialogs, std::vector<QString>{c.title});
        EXPECT_EQ(shown, QStringLiteral("31"));
    }
}

TEST_F(AppTest, TheNameDialogRefusesANameTheEventFileCannotHold) {
    QtPerson person;
    Modals modals;
    int attempts = 0;
    modals.onDialog = [&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>();
        edit->setText(++attempts == 1 ? QStringLiteral("Łódź") : QStringLiteral("Lodz"));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    // The refusal's box comes up over the dialog, and the dialog stays for a second try.
    EXPECT_EQ(person.AskName(NameRequest::PasteCourse, "Lake"), std::optional<std::string>("Lodz"));
    ASSERT_EQ(modals.boxes.size(), 1u);
    EXPECT_TRUE(modals.boxes[0].text.contains(QStringLiteral("Łódź")));
}

// --- languages ---

TEST_F(AppTest, MenusFollowTheLanguage) {
    struct Case {
        Language language;
        QString file;
        QString pasteControl;
    };
    for (const Case& c : {Case{Language::Danish, "&Filer", "Indsæt post"},
                          Case{Language::German, "&Datei", "Posten einfügen"},
                          Case{Language::English, "&File", "Paste control"}}) {
        Translations translations;
        EXPECT_TRUE(translations.Install(c.language));
        MemorySettingsStore memory;
        MainFrame frame(memory);
        EXPECT_EQ(frame.menuBar()->actions().at(0)->text(), c.file);
        EXPECT_EQ(QtPerson::tr("Paste control"), c.pasteControl);
    }
    EXPECT_EQ(QtPerson::tr("Paste control"), QStringLiteral("Paste control")); // removed again
}

} // namespace
