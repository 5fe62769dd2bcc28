// The Window menu and the keys on child windows, driven offscreen on the real windows of the
// example event: arranging, closing, activating, and what a quit's Cancel leaves open.
#include "app/DocumentManager.h"
#include "app/MainFrame.h"
#include "app/OrvaneApp.h"
#include "model/EventDocument.h"
#include "platform/DataDirectory.h"
#include "settings/qt/QtSettingsStore.h"
#include "ui/WindowKinds.h"

#include "app/ExampleApp.h"
#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>

namespace {

const QString kExample = QStringLiteral(ORVANE_SOURCE_DIR "/examples/forest-cup.wcd");

// Answers the next message box with button.
void Answer(QMessageBox::StandardButton button) {
    WhenModal<QMessageBox>([button](QMessageBox& box) { box.button(button)->click(); });
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool Sizable(const QMdiSubWindow& w) {
    return w.minimumSize() != w.maximumSize();
}

class WindowMenuTest : public ExampleApp {
protected:
    WindowMenuTest() {
        Frame().resize(900, 650);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }
    QMdiArea& Area() const { return Frame().Area(); }
    QRect Room() const { return QRect(QPoint(0, 0), Area().viewport()->size()); }
    QAction* Action(const char* name) const {
        auto* action = Frame().findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    void Trigger(const char* name) const {
        Frame().UpdateCommands();
        Action(name)->trigger();
    }
    // The Window menu as it is about to show: arrangements, closing and the open windows.
    QMenu& WindowMenu() const {
        QMenu* menu = nullptr;
        for (QAction* a : Frame().menuBar()->actions())
            if (a->menu() && a->menu()->actions().contains(Action("windowTile"))) menu = a->menu();
        EXPECT_NE(menu, nullptr);
        emit menu->aboutToShow();
        return *menu;
    }
    QMdiSubWindow* Window(WindowKind kind) const { return app->Windows().Find(kind, *event); }
    // Every listing and the check window of the example event, then two new events.
    void OpenMany() const {
        for (const char* command : {"controlListing", "controlRelations", "punchListing", "courseListing",
                                    "courseVariations", "courseTeams", "classListing", "fileCheck"})
            Trigger(command);
        Trigger("fileNew");
        Trigger("fileNew");
    }
    // What has the keyboard. The offscreen platform does not give the main window back its
    // activation once a message box has closed: it is made active again, as a window manager
    // would, and restores its focus.
    QWidget* Keyboard() const {
        if (QApplication::activeWindow() != &Frame()) {
            Frame().activateWindow();
            EXPECT_TRUE(WaitFor([this] { return QApplication::activeWindow() == &Frame(); }));
        }
        return QApplication::focusWidget();
    }
    // Sends a key as the person's key press would arrive.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QWidget* target = Keyboard();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    // Course A's editor, with a start code the editor refuses.
    QMdiSubWindow* EditorWithARefusedStart() const {
        CCourse* course = event->FindCourse("A");
        course->Edit();
        QMdiSubWindow* editor = app->Windows().Find(WindowKind::CourseEditor, *event, course);
        editor->widget()->findChild<QComboBox*>(QStringLiteral("start"))->setEditText("S1 and more");
        return editor;
    }
};

TEST_F(WindowMenuTest, TileAndCascadeArrangeInsideTheAreaAndLeaveTheMainWindowItsSize) {
    OpenMany();
    ASSERT_EQ(Area().subWindowList().size(), 11);
    const QSize frameSize = Frame().size();
    for (const char* command : {"windowTile", "windowCascade", "windowTile"}) {
        SCOPED_TRACE(command);
        Trigger(command);
        EXPECT_EQ(Frame().size(), frameSize);
        const QList<QMdiSubWindow*> windows = Area().subWindowList();
        std::set<std::pair<int, int>> corners;
        for (QMdiSubWindow* w : windows) {
            EXPECT_TRUE(Room().contains(w->geometry()))
                << w->windowTitle().toStdString() << " at " << Describe(w->geometry()).toStdString()
                << " outside " << Describe(Room()).toStdString();
            corners.insert({w->x(), w->y()});
        }
        EXPECT_EQ(corners.size(), static_cast<std::size_t>(windows.size())) << "no window hides another";
    }
    // Tiled, the windows that can shrink take a cell each and overlap nothing of their kind.
    const QList<QMdiSubWindow*> windows = Area().subWindowList();
    for (QMdiSubWindow* a : windows) {
        for (QMdiSubWindow* b : windows) {
            if (a == b || !Sizable(*a) || !Sizable(*b)) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->windowTitle().toStdString() << " and " << b->windowTitle().toStdString();
        }
    }
}

TEST_F(WindowMenuTest, NewEventsOpenOffsetFromTheWindowsBeforeThem) {
    OpenMany();
    Trigger("fileNew");
    std::set<std::pair<int, int>> corners;
    for (QMdiSubWindow* w : Area().subWindowList()) {
        EXPECT_TRUE(Room().contains(w->geometry())) << w->windowTitle().toStdString();
        EXPECT_TRUE(corners.insert({w->x(), w->y()}).second)
            << w->windowTitle().toStdString() << " opened on top of another window at "
            << Describe(w->geometry()).toStdString();
    }
}

TEST_F(WindowMenuTest, CtrlWAndCtrlF4CloseTheActiveWindowAfterTheEditorsCloseCheck) {
    for (const auto& [kind, key] : {std::pair{WindowKind::ControlsListing, Qt::Key_W},
                                    std::pair{WindowKind::CoursesListing, Qt::Key_F4}}) {
        QPointer<QMdiSubWindow> listing = app->Windows().Open(kind, *event);
        ASSERT_EQ(Area().currentSubWindow(), listing.data());
        Key(key, Qt::ControlModifier);
        EXPECT_TRUE(WaitFor([&] { return listing.isNull(); })) << "Ctrl+" << QTest::toString(key);
    }

    // An editor keeps a refused field open, and stores what was typed as it closes.
    QPointer<QMdiSubWindow> editor = EditorWithARefusedStart();
    auto* climb = editor->widget()->findChild<QLineEdit*>(QStringLiteral("climb"));
    climb->setFocus();
    climb->setText(QStringLiteral("215 m"));
    Answer(QMessageBox::Ok);
    Key(Qt::Key_W, Qt::ControlModifier);
    QTest::qWait(50);
    ASSERT_FALSE(editor.isNull()) << "the refused start keeps the editor open";
    CCourse* course = event->FindCourse("A");
    editor->widget()
        ->findChild<QComboBox*>(QStringLiteral("start"))
        ->setEditText(QString::fromStdString(course->start));
    Key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([&] { return editor.isNull(); }));
    EXPECT_EQ(course->climb, "215 m");

    // The Window menu offers both commands beside the arrangements.
    QMenu& menu = WindowMenu();
    EXPECT_TRUE(menu.actions().contains(Action("windowClose")));
    EXPECT_TRUE(menu.actions().contains(Action("windowCloseAll")));
}

TEST_F(WindowMenuTest, CloseAllClosesEveryWindowAfterOneRoundOfQuestions) {
    OpenMany();
    event->SetModifiedFlag();
    const int open = static_cast<int>(Area().subWindowList().size());
    Answer(QMessageBox::Cancel);
    Trigger("windowCloseAll");
    QTest::qWait(20);
    EXPECT_EQ(Area().subWindowList().size(), open) << "Cancel keeps every window";

    Answer(QMessageBox::No);
    Trigger("windowCloseAll");
    EXPECT_TRUE(WaitFor([&] { return Area().subWindowList().isEmpty(); }));
    EXPECT_TRUE(app->Documents().Documents().empty());
    EXPECT_TRUE(Frame().isVisible()) << "the program goes on";
}

TEST_F(WindowMenuTest, CancelOnQuitKeepsEveryWindowOfTheEventOpen) {
    Trigger("courseListing");
    Trigger("fileCheck");
    Trigger("fileNew");
    const QList<QMdiSubWindow*> before = Area().subWindowList();
    ASSERT_EQ(before.size(), 4);
    event->SetModifiedFlag();
    Answer(QMessageBox::Cancel);
    EXPECT_FALSE(Frame().close());
    QTest::qWait(20);
    EXPECT_EQ(Area().subWindowList(), before);
    EXPECT_TRUE(Window(WindowKind::CoursesListing)->isVisible());
    EXPECT_TRUE(Window(WindowKind::ConsistencyCheck)->isVisible());

    // A field an editor refuses stops the quit before any question, with the field in front.
    QMdiSubWindow* editor = EditorWithARefusedStart();
    Trigger("controlListing");
    Answer(QMessageBox::Ok);
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(Area().subWindowList().size(), before.size() + 2);
    EXPECT_EQ(Area().currentSubWindow(), editor);
    EXPECT_EQ(Keyboard(), editor->widget()->findChild<QComboBox*>(QStringLiteral("start")));
}

// The keyboard goes to the first list or field of a window, never to the window itself where
// no key does anything.
TEST_F(WindowMenuTest, AWindowOpenedOrChosenInTheWindowMenuTakesTheKeysAtOnce) {
    Trigger("controlListing");
    QMdiSubWindow* controls = Window(WindowKind::ControlsListing);
    auto* grid = controls->widget()->findChild<QAbstractItemView*>();
    EXPECT_EQ(QApplication::focusWidget(), grid) << "a listing just opened";
    Trigger("fileCheck");
    auto* lines = Window(WindowKind::ConsistencyCheck)->widget()->findChild<QAbstractItemView*>();
    EXPECT_EQ(QApplication::focusWidget(), lines) << "the check just run";

    QAction* entry = nullptr;
    for (QAction* a : WindowMenu().actions())
        if (a->text().endsWith(controls->windowTitle())) entry = a;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(Area().currentSubWindow(), controls);
    EXPECT_EQ(QApplication::focusWidget(), grid) << "a listing chosen in the Window menu";
    const int row = grid->currentIndex().row();
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), row + 1) << "the arrow keys move in the listing";
}

} // namespace
