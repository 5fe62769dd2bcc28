// Edit → Undo and Redo through the real windows of the example event: every kind of change the
// windows make is taken back to the very bytes of the file and made again.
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
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class UndoTest : public ExampleApp {
public: // the table of changes below works on the fixture
    QAction* Action(const char* name) const { return Frame().findChild<QAction*>(QLatin1String(name)); }
    void Trigger(const char* name) const {
        // Windows that closed go, as they would before the person's next click; the offscreen
        // platform then leaves no window active, where a window manager activates the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        if (!Frame().Area().currentSubWindow())
            Frame().Area().setActiveSubWindow(app->Windows().Find(WindowKind::EventForm, *event));
        Frame().UpdateCommands();
        ASSERT_TRUE(Action(name)->isEnabled()) << name;
        Action(name)->trigger();
    }
    QWidget* Form() const { return app->Windows().Find(WindowKind::EventForm, *event)->widget(); }
    // Makes the event form active with the record of that text selected in one of its lists.
    void Select(const char* list, const QString& text) const {
        Frame().Area().setActiveSubWindow(app->Windows().Find(WindowKind::EventForm, *event));
        auto* widget = Form()->findChild<QListWidget*>(QLatin1String(list));
        const auto items = widget->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        widget->setCurrentItem(items[0]);
        widget->setFocus();
    }
    QStringList Lines(const char* list) const {
        QStringList lines;
        auto* widget = Form()->findChild<QListWidget*>(QLatin1String(list));
        for (int i = 0; i < widget->count(); ++i)
            lines << widget->item(i)->text();
        return lines;
    }
    QMdiSubWindow* Editor(WindowKind kind, COrvaneObject* record) const {
        return app->Windows().Find(kind, *event, record);
    }
    template <class T> T* Field(QMdiSubWindow* window, const char* name) const {
        return window->widget()->findChild<T*>(QLatin1String(name));
    }
};

// One change made through the windows, and what the menu then calls it.
struct Change {
    const char* what;
    std::function<void(UndoTest&)> make;
    const char* undoText;
};

TEST_F(UndoTest, EveryKindOfChangeIsTakenBackToTheSavedBytesAndMadeAgain) {
    const std::vector<Change> changes = {
        {"delete a control",
         [](UndoTest& t) {
             t.Select("controls", QStringLiteral("33"));
             WhenModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
             t.Trigger("editDelete");
         },
         "&Undo Delete control 33"},
        {"new course",
         [](UndoTest& t) {
             OnModal([](QDialog& d) {
                 d.findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("Night"));
                 d.accept();
             });
             t.Trigger("courseNew");
         },
         "&Undo New course Night"},
        {"paste a copied class",
         [](UndoTest& t) {
             t.Select("classes", QStringLiteral("D21"));
             t.Trigger("editCopy");
             OnModal([](QDialog& d) {
                 d.findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("D21B"));
                 d.accept();
             });
             t.Trigger("editPaste");
         },
         "&Undo Paste class D21B"},
        {"store the course editor",
         [](UndoTest& t) {
             CCourse* course = t.event->FindCourse("B");
             course->Edit();
             QMdiSubWindow* editor = t.Editor(WindowKind::CourseEditor, course);
             t.Field<QLineEdit>(editor, "climb")->setText(QStringLiteral("999"));
             t.Trigger("windowClose");
         },
         "&Undo Edit course B"},
        {"rename in the class editor",
         [](UndoTest& t) {
             CClass* c = t.event->FindClass("D16");
             c->Edit();
             OnModal([](QDialog& d) {
                 d.findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("D17"));
                 d.accept();
             });
             t.Trigger("editRename");
             t.Trigger("windowClose");
         },
         "&Undo Edit class D16"},
        {"event data",
         [](UndoTest& t) {
             OnModal([](QDialog& d) {
                 d.findChild<QLineEdit*>(QStringLiteral("eventName"))->setText(QStringLiteral("Night Cup"));
                 d.findChild<QLineEdit*>(QStringLiteral("mapScale"))->setText(QStringLiteral("10000"));
                 d.accept();
             });
             t.Trigger("fileEventData");
         },
         "&Undo Event data"},
        {"event settings",
         [](UndoTest& t) {
             OnModal([](QDialog& d) {
                 d.findChild<QLineEdit*>(QStringLiteral("boxWidth"))->setText(QStringLiteral("9"));
                 d.accept();
             });
             t.Trigger("fileEventSettings");
         },
         "&Undo Event specific settings"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        event->SetModifiedFlag(false);
        const auto before = event->Save();
        const QStringList classesBefore = Lines("classes");
        change.make(*this);
        const auto after = event->Save();
        ASSERT_NE(after, before);
        ASSERT_TRUE(event->IsModified());
        Frame().UpdateCommands();
        EXPECT_EQ(Action("editUndo")->text(), QString::fromUtf8(change.undoText));

        Trigger("editUndo");
        EXPECT_EQ(event->Save(), before);
        EXPECT_FALSE(event->IsModified()) << "undone back to the saved event";
        EXPECT_EQ(Lines("classes"), classesBefore);
        Trigger("editRedo");
        EXPECT_EQ(event->Save(), after);
        EXPECT_TRUE(event->IsModified());
        Trigger("editUndo");
        EXPECT_EQ(event->Save(), before);
    }
}

TEST_F(UndoTest, AnOpenEditorShowsTheUndoneRecordAndItsUnstoredFieldsComeFirst) {
    CClass* c = event->FindClass("D21");
    c->Edit();
    QMdiSubWindow* editor = Editor(WindowKind::ClassEditor, c);
    auto* competitors = Field<QLineEdit>(editor, "competitors");
    competitors->setText(QStringLiteral("60"));
    // Stored with the close-check: one step.
    Trigger("recordNext");
    Trigger("recordPrevious");
    ASSERT_EQ(event->FindClass("D21")->competitors, 60);
    // Typed but not stored: Undo stores it first and takes back just that.
    competitors->setText(QStringLiteral("61"));
    Trigger("editUndo");
    EXPECT_EQ(event->FindClass("D21")->competitors, 60);
    EXPECT_EQ(competitors->text(), QStringLiteral("60"));
    Trigger("editUndo");
    EXPECT_EQ(event->FindClass("D21")->competitors, 48);
    EXPECT_EQ(competitors->text(), QStringLiteral("48"));
    Trigger("editRedo");
    EXPECT_EQ(competitors->text(), QStringLiteral("60"));

    // Undoing a record's creation closes its editor; a new change drops what was undone.
    OnModal([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("H90"));
        d.accept();
    });
    Trigger("classNew");
    CClass* h90 = event->FindClass("H90");
    ASSERT_NE(Editor(WindowKind::ClassEditor, h90), nullptr);
    Trigger("editUndo");
    EXPECT_EQ(event->FindClass("H90"), nullptr);
    EXPECT_EQ(Editor(WindowKind::ClassEditor, h90), nullptr);
    EXPECT_EQ(Editor(WindowKind::ClassEditor, c), editor);
    Select("courses", QStringLiteral("N"));
    WhenModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    Trigger("editDelete");
    Frame().UpdateCommands();
    EXPECT_FALSE(Action("editRedo")->isEnabled());
}

} // namespace
