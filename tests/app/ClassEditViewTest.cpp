// The class editor and the editing protocol under it, driven through the form offscreen.
#include "views/ClassEditView.h"

#include "model/Change.h"
#include "model/Course.h"
#include "model/EventDocument.h"
#include "model/ViewObserver.h"
#include "platform/PersonInterface.h"
#include "platform/WindowOpener.h"
#include "ui/WindowKinds.h"

#include "app/EditorTestKit.h"
#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace {

using Script = ScriptedPerson;

class ClassEditViewTest : public ::testing::Test {
protected:
    ClassEditViewTest() {
        App();
        doc.SetPerson(&script);
        for (const char* name : {"A", "B", "C"}) {
            auto c = std::make_unique<CClass>(&doc);
            c->SetName(name);
            c->course = "Long";
            c->competitors = 5;
            doc.AddLoadedClass(std::move(c));
        }
        auto course = std::make_unique<CCourse>(&doc);
        course->SetName("Long");
        doc.AddLoadedCourse(std::move(course));
        doc.AddObserver(&script);
    }
    ~ClassEditViewTest() override {
        view.reset();
        doc.RemoveObserver(&script);
    }

    ClassEditView& Open(CClass& c) {
        view = std::make_unique<ClassEditView>(doc, c);
        view->show();
        view->activateWindow();
        return *view;
    }
    CClass& Class(const char* name) { return *doc.FindClass(name); }
    QLineEdit* Competitors() const { return view->findChild<QLineEdit*>(QStringLiteral("competitors")); }
    QComboBox* Course() const { return view->findChild<QComboBox*>(QStringLiteral("course")); }
    void Click(const char* button) {
        auto* b = view->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void RenameTo(const QString& name) {
        OnModal([name](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Rename class"));
            Type(d.findChild<QLineEdit*>(QStringLiteral("name")), name);
            QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        Click("rename");
    }

    Script script;
    EventDocument doc;
    std::unique_ptr<ClassEditView> view;
};

TEST_F(ClassEditViewTest, ShowsTheClassAndItsTitle) {
    Class("A").printTextual = 1;
    Open(Class("A"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Class: A"));
    EXPECT_EQ(Course()->currentText(), QStringLiteral("Long"));
    ASSERT_EQ(Course()->count(), 1);
    EXPECT_EQ(Course()->itemText(0), QStringLiteral("Long"));
    EXPECT_EQ(Competitors()->text(), QStringLiteral("5"));
    EXPECT_TRUE(view->findChild<QCheckBox*>(QStringLiteral("textual"))->isChecked());
}

TEST_F(ClassEditViewTest, CompetitorCountIsCheckedOnClose) {
    struct Case {
        const char* typed;
        std::int32_t stored;
        const char* message; // none: accepted
    } cases[] = {
        {"10000", 10000, nullptr},
        {"0", 0, nullptr},
        {"10001", 5, "Please enter an integer between 0 and 10000."},
        {"99999999999", 5, "Please enter an integer between 0 and 10000."},
        {"-1", 5, "Please enter a positive integer."},
        {"", 5, "Please enter a positive integer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Class("A").competitors = 5;
        script.stops.clear();
        Open(Class("A"));
        Type(Competitors(), QString::fromLatin1(c.typed));
        Click("close");
        EXPECT_EQ(Class("A").competitors, c.stored);
        if (c.message) {
            ASSERT_EQ(script.stops.size(), 1u);
            EXPECT_EQ(script.stops[0], c.message);
            EXPECT_TRUE(view->isVisible()) << "a refused field keeps the window open";
            EXPECT_EQ(view->focusWidget(), Competitors());
        } else {
            EXPECT_TRUE(script.stops.empty());
            EXPECT_FALSE(view->isVisible());
        }
    }
}

TEST_F(ClassEditViewTest, EditIsStoredOnlyWhenItDiffers) {
    Open(Class("A"));
    Click("close");
    EXPECT_EQ(script.Count(Change::RecordChanged), 0);
    EXPECT_FALSE(doc.IsModified());

    Open(Class("A"));
    // A course name no course has is accepted as it stands.
    Course()->setEditText(QStringLiteral("Nowhere"));
    QTest::mouseClick(view->findChild<QCheckBox*>(QStringLiteral("textual")), Qt::LeftButton);
    Click("close");
    EXPECT_EQ(script.Count(Change::RecordChanged), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Class("A").course, "Nowhere");
    EXPECT_EQ(Class("A").printTextual, 1);

    Open(Class("A"));
    Click("close");
    EXPECT_EQ(script.Count(Change::RecordChanged), 1);
    EXPECT_TRUE(script.questions.empty());
}

TEST_F(ClassEditViewTest, RenameRefusesAnotherClassesName) {
    Open(Class("A"));
    RenameTo(QStringLiteral("B"));
    ASSERT_EQ(script.stops.size(), 1u);
    EXPECT_EQ(script.stops[0],
              "A class with this name already exists.  Please give this class a different name.");
    EXPECT_NE(doc.FindClass("A"), nullptr);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Class: A"));
    EXPECT_EQ(script.Count(Change::RecordChanged), 0);

    // Its own name is no clash; nothing changes, so nothing is stored.
    RenameTo(QStringLiteral("A"));
    EXPECT_EQ(script.stops.size(), 1u);

    RenameTo(QStringLiteral(" D "));
    EXPECT_EQ(script.stops.size(), 1u);
    EXPECT_EQ(doc.FindClass("A"), nullptr);
    ASSERT_NE(doc.FindClass("D"), nullptr);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Class: D"));
    EXPECT_EQ(script.Count(Change::RecordChanged), 1);
}

TEST_F(ClassEditViewTest, NavigationStoresEditsFirst) {
    Open(Class("A"));
    Type(Competitors(), QStringLiteral("7"));
    view->NavigationAction(ObjectEditView::Step::Next)->trigger();
    EXPECT_EQ(Class("A").competitors, 7);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Class: B"));
    EXPECT_EQ(view->Record(), &Class("B"));

    view->NavigationAction(ObjectEditView::Step::Last)->trigger();
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Class: C"));
    // At the end "next" stores and stays.
    Type(Competitors(), QStringLiteral("9"));
    view->NavigationAction(ObjectEditView::Step::Next)->trigger();
    EXPECT_EQ(Class("C").competitors, 9);
    EXPECT_EQ(view->Record(), &Class("C"));

    view->NavigationAction(ObjectEditView::Step::Previous)->trigger();
    EXPECT_EQ(view->Record(), &Class("B"));
    view->NavigationAction(ObjectEditView::Step::First)->trigger();
    EXPECT_EQ(view->Record(), &Class("A"));
    EXPECT_EQ(Competitors()->text(), QStringLiteral("7"));

    // A refused field stops the move.
    Type(Competitors(), QStringLiteral("x"));
    view->NavigationAction(ObjectEditView::Step::Next)->trigger();
    EXPECT_EQ(view->Record(), &Class("A"));
    EXPECT_EQ(script.stops.size(), 1u);
}

TEST_F(ClassEditViewTest, BlankClassIsRemovedOnCloseWithoutPrompt) {
    CClass* blank = doc.AddLoadedClass(std::make_unique<CClass>(&doc));
    Open(*blank);
    Click("close");
    EXPECT_EQ(doc.Classes().size(), 3u);
    EXPECT_EQ(script.Count(Change::ClassDeleted), 1);
    EXPECT_TRUE(script.questions.empty());
    EXPECT_EQ(view->Record(), nullptr);
    view.reset(); // destroying the window afterwards touches nothing gone

    // Also when the window is destroyed without being closed.
    blank = doc.AddLoadedClass(std::make_unique<CClass>(&doc));
    Open(*blank);
    view.reset();
    EXPECT_EQ(doc.Classes().size(), 3u);
    EXPECT_TRUE(script.questions.empty());
}

// In its MDI child, as the program opens it: the title follows the class, closing the child
// stores the edits, and deleting the class from elsewhere takes the editor away.
TEST_F(ClassEditViewTest, InItsWindowClosingStoresAndDeletingTheClassClosesIt) {
    EditorWindows windows(doc);
    WindowKindTable& table = windows.table;
    table.Register(WindowKind::ClassEditor, FrameKind::Dialog, &ClassEditView::Make);

    QMdiSubWindow* window = table.Open(WindowKind::ClassEditor, doc, &Class("A"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Class: A"));
    Type(window->widget()->findChild<QLineEdit*>(QStringLiteral("competitors")), QStringLiteral("8"));
    QPointer<QMdiSubWindow> closed(window);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Class("A").competitors, 8);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());

    window = table.Open(WindowKind::ClassEditor, doc, &Class("B"));
    ASSERT_NE(window, nullptr);
    QPointer<QMdiSubWindow> gone(window);
    ASSERT_TRUE(Class("B").Delete(false));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(doc.Classes().size(), 2u);
}

} // namespace
