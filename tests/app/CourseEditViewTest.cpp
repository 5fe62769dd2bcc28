// The course editor driven through its form offscreen, and the geometry of its entry lines.
#include "views/CourseEditView.h"

#include "app/OrvaneApp.h"
#include "model/Change.h"
#include "model/EventDocument.h"
#include "platform/WindowOpener.h"
#include "ui/WindowKinds.h"
#include "views/CourseEntryDrawing.h"

#include "app/EditorTestKit.h"
#include "app/TestApp.h"
#include "model/EventBuilder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using Segment = EntryLineShapes::Segment;

void PrintTo(const Segment& s, std::ostream* os) {
    *os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

// Lines 40 pixels high and 200 wide: circles 32 across, branches 36 apart around x = 100.
TEST(CourseEntryDrawing, JoinsShowForksAndTheirJoins) {
    using build::Entry;
    const std::vector<CourseEntry> entries = {Entry({"31"}), Entry({"40", "41", "42"}),
                                              Entry({"50", "", "52"}), Entry({"33"}), Entry({"34"})};
    auto line = [&](std::size_t i) { return EntryLineDrawing(entries, i, {0, 40.0 * i, 200, 40}); };

    // The first entry: no stroke upwards, a fan down to the top of each branch below.
    EntryLineShapes first = line(0);
    EXPECT_EQ(first.number, "1");
    ASSERT_EQ(first.circles.size(), 1u);
    EXPECT_EQ(first.circles[0].cx, 100);
    EXPECT_EQ(first.circles[0].cy, 20);
    EXPECT_EQ(first.circles[0].diameter, 32);
    EXPECT_EQ(first.circles[0].code, "31");
    EXPECT_EQ(first.segments,
              (std::vector<Segment>{{100, 36, 64, 44}, {100, 36, 100, 44}, {100, 36, 136, 44}}));

    // A fork under an ordinary entry and over another fork: the same fan, then a stroke per
    // branch; the empty branch below is a mark where its circle would be.
    EntryLineShapes fork = line(1);
    ASSERT_EQ(fork.circles.size(), 3u);
    EXPECT_EQ(fork.circles[0].cx, 64);
    EXPECT_EQ(fork.circles[2].cx, 136);
    EXPECT_EQ(fork.circles[2].cy, 60);
    EXPECT_EQ(fork.segments, (std::vector<Segment>{{100, 36, 64, 44},
                                                   {100, 36, 100, 44},
                                                   {100, 36, 136, 44},
                                                   {64, 76, 64, 84},
                                                   {100, 76, 100, 84},
                                                   {136, 76, 136, 84}}));

    EntryLineShapes gap = line(2);
    ASSERT_EQ(gap.circles.size(), 2u);
    EXPECT_EQ(gap.circles[1].code, "52");
    EXPECT_EQ(gap.segments[0], (Segment{100, 84, 100, 116})) << "the empty B branch";
    // The join: every branch meets the single circle below.
    EXPECT_EQ(std::vector<Segment>(gap.segments.end() - 3, gap.segments.end()),
              (std::vector<Segment>{{64, 116, 100, 124}, {100, 116, 100, 124}, {136, 116, 100, 124}}));

    // The last entry has no stroke downwards; the trailing line shows nothing.
    EntryLineShapes last = line(4);
    EXPECT_EQ(last.number, "5");
    EXPECT_EQ(last.segments, (std::vector<Segment>{{100, 156, 100, 164}}));
    EntryLineShapes end = line(5);
    EXPECT_TRUE(end.number.empty());
    EXPECT_TRUE(end.circles.empty());
    EXPECT_TRUE(end.segments.empty());
}

class CourseEditViewTest : public ::testing::Test {
protected:
    CourseEditViewTest() {
        App();
        doc.SetPerson(&script);
        doc.SetMapScale(10000);
        // Positions in tenths of a millimetre: at 1:10000 one unit is one metre.
        build::Control(doc, "S1", TypeStart, {0, 0});
        build::Control(doc, "31", TypeNormal, {0, 300});
        build::Control(doc, "40", TypeNormal, {400, 300});
        build::Control(doc, "41", TypeNormal, {0, 600});
        build::Control(doc, "42", TypeNormal, {600, 600});
        build::Control(doc, "33", TypeNormal, {400, 0});
        build::Control(doc, "F1", TypeFinishFull, {0, 0});
        using build::Entry;
        build::Course(doc, "Long", "S1", "F1", {Entry({"31"}), Entry({"33"})});
        build::Course(doc, "Relay", "S1", "F1", {Entry({"31"}), Entry({"40", "41", "42"}), Entry({"33"})});
        build::Course(doc, "Short", "S1", "F1", {Entry({"33"})});
        build::Class(doc, "H21", "Relay", 12);
        build::Class(doc, "D21", "Relay", 7);
        doc.SetModifiedFlag(false);
        doc.AddObserver(&script);
    }
    ~CourseEditViewTest() override {
        view.reset();
        doc.RemoveObserver(&script);
    }

    CourseEditView& Open(const char* name) {
        view = std::make_unique<CourseEditView>(doc, *doc.FindCourse(name));
        view->show();
        view->activateWindow();
        // Keys reach shortcuts only in the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        return *view;
    }
    CCourse& Course(const char* name) { return *doc.FindCourse(name); }
    template <class T> T* Field(const char* name) const { return view->findChild<T*>(QLatin1String(name)); }
    QLineEdit* Branch(int b) const {
        const char* names[] = {"branchA", "branchB", "branchC", "branchD"};
        return Field<QLineEdit>(names[b]);
    }
    QListWidget* List() const { return Field<QListWidget>("entries"); }
    QStringList Lines() const {
        QStringList lines;
        for (int i = 0; i < List()->count(); ++i)
            lines << List()->item(i)->text();
        return lines;
    }
    void Click(const char* button) {
        auto* b = Field<QPushButton>(button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void Select(int row) { List()->setCurrentRow(row); }
    void InsertCodes(std::initializer_list<const char*> codes) {
        int b = 0;
        for (const char* code : codes)
            Type(Branch(b++), QLatin1String(code));
        Click("insert");
    }

    ScriptedPerson script;
    EventDocument doc;
    std::unique_ptr<CourseEditView> view;
};

TEST_F(CourseEditViewTest, ShowsTheCourse) {
    Open("Relay");
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Course: Relay"));
    view->setFocus();
    EXPECT_EQ(view->focusWidget(), Branch(0)) << "the form starts in the A field";
    EXPECT_EQ(Lines(), (QStringList{"1  31", "2  40 / 41 / 42", "3  33", ""}));
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Field<QLineEdit>("competitors")->text(), QStringLiteral("19"));
    EXPECT_EQ(Field<QComboBox>("start")->currentText(), QStringLiteral("S1"));
    // Start points, finishes and the other controls each go to their own list.
    auto items = [](QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    EXPECT_EQ(items(Field<QComboBox>("start")), QStringList{"S1"});
    EXPECT_EQ(items(Field<QComboBox>("finish")), QStringList{"F1"});
    QListWidget* others = Field<QListWidget>("branchAList");
    QStringList codes;
    for (int i = 0; i < others->count(); ++i)
        codes << others->item(i)->text();
    EXPECT_EQ(codes, (QStringList{"31", "40", "41", "42", "33"}));
    // Every fork on branch A: S1 31 40 33 F1.
    EXPECT_EQ(Field<QLineEdit>("length")->text(), QStringLiteral("1400"));
    EXPECT_FALSE(Field<QLineEdit>("length")->isEnabled());
    EXPECT_FALSE(Field<QPushButton>("insert")->isEnabled());
    EXPECT_TRUE(Field<QPushButton>("delete")->isEnabled());
    Select(3);
    EXPECT_FALSE(Field<QPushButton>("delete")->isEnabled()) << "the end of the course is no entry";

    // Opening and closing without an edit leaves the event untouched.
    Click("close");
    EXPECT_EQ(script.Count(Change::RecordChanged), 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CourseEditViewTest, InsertAppendsOrPutsTheEntryBeforeTheSelectedLine) {
    Open("Long");
    Select(2);
    InsertCodes({"41"});
    EXPECT_EQ(Lines(), (QStringList{"1  31", "2  33", "3  41", ""}));
    EXPECT_EQ(List()->currentRow(), 3) << "the line after the new entry";
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(Branch(b)->text().isEmpty());
    EXPECT_FALSE(Field<QPushButton>("insert")->isEnabled());

    // Only B filled: a fork whose A branch is empty, now the first entry.
    Select(0);
    InsertCodes({"", "42"});
    EXPECT_EQ(Lines(), (QStringList{"1   / 42", "2  31", "3  33", "4  41", ""}));
    const CourseEntry& fork = view->Copy().entries[0];
    EXPECT_TRUE(fork.IsBranched());
    EXPECT_EQ(fork.codes, (std::array<std::string, 4>{"", "42", "", ""}));
    EXPECT_EQ(List()->currentRow(), 1);

    // The Insert key inserts from anywhere in the form.
    Type(Branch(0), QStringLiteral("33"));
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Insert);
    EXPECT_EQ(view->Copy().entries[1].codes[0], "33");
    EXPECT_EQ(view->Copy().entries.size(), 5u);

    // Return in A inserts too; blanks around a code go.
    Select(5);
    Type(Branch(0), QStringLiteral(" 40 "));
    QTest::keyClick(Branch(0), Qt::Key_Return);
    EXPECT_EQ(view->Copy().entries.back().codes[0], "40");
    EXPECT_FALSE(view->Copy().entries.back().IsBranched());

    // Clicking a control under A takes its code; a double-click inserts it.
    QListWidget* codes = Field<QListWidget>("branchAList");
    const QRect item41 = codes->visualItemRect(codes->item(2));
    QTest::mouseClick(codes->viewport(), Qt::LeftButton, {}, item41.center());
    EXPECT_EQ(Branch(0)->text(), QStringLiteral("41"));
    QTest::mouseDClick(codes->viewport(), Qt::LeftButton, {}, item41.center());
    ASSERT_EQ(view->Copy().entries.size(), 7u);
    EXPECT_EQ(view->Copy().entries.back().codes[0], "41");
    EXPECT_TRUE(Branch(0)->text().isEmpty());

    EXPECT_EQ(Course("Long").entries.size(), 2u) << "nothing stored before closing";
    Click("close");
    ASSERT_EQ(Course("Long").entries.size(), 7u);
    EXPECT_EQ(Course("Long").entries[0].codes[1], "42");
    EXPECT_EQ(script.Count(Change::RecordChanged), 1);
}

TEST_F(CourseEditViewTest, DeleteThenInsertMovesAnEntryWithItsFourCodes) {
    Open("Relay");
    Select(1);
    Click("delete");
    EXPECT_EQ(Lines(), (QStringList{"1  31", "2  33", ""}));
    EXPECT_EQ(List()->currentRow(), 1);
    EXPECT_EQ(Branch(0)->text(), QStringLiteral("40"));
    EXPECT_EQ(Branch(1)->text(), QStringLiteral("41"));
    EXPECT_EQ(Branch(2)->text(), QStringLiteral("42"));
    EXPECT_EQ(view->focusWidget(), Branch(0));
    // 31 then 33 to the finish: 300 + 500 + 400 metres.
    EXPECT_EQ(Field<QLineEdit>("length")->text(), QStringLiteral("1200"));

    Select(2);
    Click("insert");
    EXPECT_EQ(Lines(), (QStringList{"1  31", "2  33", "3  40 / 41 / 42", ""}));
    Click("close");
    const CCourse& stored = Course("Relay");
    ASSERT_EQ(stored.entries.size(), 3u);
    EXPECT_EQ(stored.entries[2].codes, (std::array<std::string, 4>{"40", "41", "42", ""}));
    EXPECT_EQ(stored.variationCount, 3);
}

TEST_F(CourseEditViewTest, CodesLongerThanThreeCharactersAreRefused) {
    Open("Long");
    // Exactly three characters are a code.
    InsertCodes({"123"});
    EXPECT_TRUE(script.stops.empty());
    EXPECT_EQ(view->Copy().entries.size(), 3u);

    struct Case {
        std::initializer_list<const char*> codes;
        int refused;
    } cases[] = {{{"1234"}, 0}, {{"31", "1234"}, 1}, {{"31", "40", "41", "ABCD"}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        script.stops.clear();
        InsertCodes(c.codes);
        ASSERT_EQ(script.stops.size(), 1u);
        EXPECT_EQ(script.stops[0], "Please enter no more than 3 characters for the control code");
        EXPECT_EQ(view->focusWidget(), Branch(c.refused));
        EXPECT_EQ(view->Copy().entries.size(), 3u);
        for (int b = 0; b < 4; ++b)
            Type(Branch(b), QString());
    }

    // The start and finish codes and the length are checked when the edits are stored.
    struct Field_ {
        const char* name;
        const char* text;
        const char* message;
    } fields[] = {{"start", "S123", "Please enter no more than 3 characters."},
                  {"finish", "F123", "Please enter no more than 3 characters."},
                  {"length", "12345678901", "Please enter no more than 10 characters."}};
    for (const Field_& f : fields) {
        SCOPED_TRACE(f.name);
        view.reset();
        Open("Long");
        script.stops.clear();
        if (std::string(f.name) == "length") Field<QCheckBox>("calculated")->click();
        QWidget* field = std::string(f.name) == "length" ? static_cast<QWidget*>(Field<QLineEdit>("length"))
                                                         : Field<QComboBox>(f.name);
        auto* edit = qobject_cast<QLineEdit*>(field);
        Type(edit ? edit : static_cast<QComboBox*>(field)->lineEdit(), QLatin1String(f.text));
        Click("close");
        ASSERT_EQ(script.stops.size(), 1u);
        EXPECT_EQ(script.stops[0], f.message);
        EXPECT_EQ(view->focusWidget(), field);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(Course("Long").start, "S1");
        EXPECT_EQ(Course("Long").finish, "F1");
        EXPECT_TRUE(Course("Long").useCalculatedLength);
    }
}

TEST_F(CourseEditViewTest, TypedLengthIsKeptWhileTheCalculatedOneIsShown) {
    Course("Long").length = "5.2";
    Open("Long");
    QLineEdit* length = Field<QLineEdit>("length");
    EXPECT_EQ(length->text(), QStringLiteral("1200"));
    Field<QCheckBox>("calculated")->click();
    EXPECT_TRUE(length->isEnabled());
    EXPECT_EQ(length->text(), QStringLiteral("5.2"));
    EXPECT_EQ(view->focusWidget(), length);
    Type(length, QStringLiteral("5.4"));
    Field<QCheckBox>("calculated")->click();
    EXPECT_EQ(length->text(), QStringLiteral("1200"));
    Click("close");
    EXPECT_EQ(Course("Long").length, "5.4");
    EXPECT_TRUE(Course("Long").useCalculatedLength);
}

TEST_F(CourseEditViewTest, NavigationStoresEditsFirst) {
    Open("Long");
    Type(Field<QLineEdit>("climb"), QStringLiteral("85"));
    QTest::keyClick(Field<QLineEdit>("climb"), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Course("Long").climb, "85");
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Course: Relay"));
    EXPECT_EQ(Lines().size(), 4);

    view->NavigationAction(ObjectEditView::Step::Last)->trigger();
    InsertCodes({"41"});
    view->NavigationAction(ObjectEditView::Step::Next)->trigger();
    EXPECT_EQ(view->Record(), &Course("Short"));
    EXPECT_EQ(Course("Short").entries.size(), 2u);
}

TEST_F(CourseEditViewTest, RenameRefusesAnotherCoursesName) {
    Open("Long");
    auto renameTo = [this](const QString& name) {
        OnModal([name](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Rename course"));
            Type(d.findChild<QLineEdit*>(QStringLiteral("name")), name);
            QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        Click("rename");
    };
    renameTo(QStringLiteral("Short"));
    ASSERT_EQ(script.stops.size(), 1u);
    EXPECT_EQ(script.stops[0],
              "A course with this name already exists.  Please give this course a different name.");
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Course: Long"));

    // A name the event file cannot hold is refused in the dialog, before anything is stored.
    QString refusal;
    OnModal([&refusal](QDialog& d) {
        WhenModal<QMessageBox>([&refusal](QMessageBox& box) {
            refusal = box.text();
            box.accept();
        });
        d.findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("Łódź")); // no key for these
        QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    Click("rename");
    EXPECT_TRUE(refusal.contains(QStringLiteral("Łódź")));
    EXPECT_NE(doc.FindCourse("Long"), nullptr);
    EXPECT_EQ(script.Count(Change::RecordChanged), 0);

    renameTo(QStringLiteral("Medium"));
    EXPECT_EQ(doc.FindCourse("Long"), nullptr);
    ASSERT_NE(doc.FindCourse("Medium"), nullptr);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Course: Medium"));
    EXPECT_EQ(script.Count(Change::RecordChanged), 1);
}

TEST_F(CourseEditViewTest, CourseEmptiedToBlankIsRemovedOnClose) {
    auto nameless = std::make_unique<CCourse>(&doc);
    nameless->entries = {build::Entry({"31"})};
    nameless->start = "S1";
    CCourse* course = doc.AddLoadedCourse(std::move(nameless));
    view = std::make_unique<CourseEditView>(doc, *course);
    view->show();
    Select(0);
    Click("delete");
    Field<QComboBox>("start")->setEditText(QString());
    Click("close");
    EXPECT_EQ(doc.Courses().size(), 3u);
    EXPECT_EQ(script.Count(Change::CourseDeleted), 1);
    EXPECT_TRUE(script.questions.empty());
}

// In its MDI child the window follows the editor from course to course: opening the course it
// shows activates it, and deleting that course closes it.
TEST_F(CourseEditViewTest, WindowFollowsTheEditedCourse) {
    EditorWindows windows(doc);
    WindowKindTable& table = windows.table;
    table.Register(WindowKind::CourseEditor, FrameKind::Dialog,
                   EditorWindowFactory(table, &CourseEditView::Make));

    QMdiSubWindow* window = table.Open(WindowKind::CourseEditor, doc, &Course("Long"));
    ASSERT_NE(window, nullptr);
    auto* editor = static_cast<CourseEditView*>(window->widget());
    editor->StepRecord(2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Course: Relay"));
    EXPECT_EQ(table.Find(WindowKind::CourseEditor, doc, &Course("Relay")), window);
    EXPECT_EQ(table.Find(WindowKind::CourseEditor, doc, &Course("Long")), nullptr);

    QPointer<QMdiSubWindow> gone(window);
    ASSERT_TRUE(Course("Relay").Delete(false));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

} // namespace
