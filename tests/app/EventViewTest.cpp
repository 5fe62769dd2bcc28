// The main event window, the record dialogs and the record clipboard, driven offscreen.
#include "views/EventView.h"
#include "cards/Punches.h"
#include "descriptions/SymbolLibrary.h"
#include "model/Change.h"
#include "model/EventDocument.h"
#include "model/RecordClipboard.h"
#include "model/ViewObserver.h"
#include "platform/DataDirectory.h"
#include "platform/WindowOpener.h"
#include "settings/UserSettings.h"
#include "settings/qt/QtSettingsStore.h"
#include "ui/AppContext.h"
#include "ui/WindowKinds.h"
#include "views/Clipboard.h"
#include "views/RecordDialogs.h"

#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace {

// Scripted answers, and everything the event asked, told or opened.
class Script : public IPersonInterface, public IViewObserver, public IWindowOpener {
public:
    bool AskYesNo(const std::string& text) override {
        questions.push_back(text);
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        return yes;
    }
    void ShowStop(const std::string& text) override { stops.push_back(text); }
    std::optional<std::string> AskName(NameRequest what, const std::string& current) override {
        nameRequests.push_back({what, current});
        if (names.empty()) return std::nullopt;
        auto name = names.front();
        names.pop_front();
        return name;
    }
    void OnUpdate(Change hint, COrvaneObject*) override { hints.push_back(hint); }
    void OpenEditor(COrvaneObject& r) override { opened.push_back(r.GetName()); }
    void CloseEditors(COrvaneObject&) override {}

    std::deque<bool> answers;
    std::deque<std::string> names;
    std::vector<std::string> questions, stops, opened;
    std::vector<std::pair<NameRequest, std::string>> nameRequests;
    std::vector<Change> hints;
};

void Type(QDialog& dialog, const char* field, const QString& text) {
    auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void ClickOk(QDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

QStringList Texts(const QList<QListWidgetItem*>& items) {
    QStringList texts;
    for (auto* item : items)
        texts << item->text();
    return texts;
}

class EventViewTest : public ::testing::Test {
protected:
    EventViewTest() {
        doc.SetPerson(&script);
        doc.SetWindowOpener(&script);
        doc.AddObserver(&script);
    }
    ~EventViewTest() override { doc.RemoveObserver(&script); }

    EventView& Show() {
        view = std::make_unique<EventView>(doc, context);
        view->resize(600, 400);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return *view;
    }
    QListWidget& List(const char* name) const {
        auto* list = view->findChild<QListWidget*>(QLatin1String(name));
        EXPECT_NE(list, nullptr) << name;
        return *list;
    }
    QStringList Lines(const char* name) const {
        QStringList texts;
        for (int row = 0; row < List(name).count(); ++row)
            texts << List(name).item(row)->text();
        return texts;
    }
    QStringList Selected(const char* name) const {
        auto items = List(name).selectedItems();
        std::sort(items.begin(), items.end(),
                  [&](auto* a, auto* b) { return List(name).row(a) < List(name).row(b); });
        return Texts(items);
    }
    // A click on the line, with Ctrl to add it to the selection.
    void Click(const char* name, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        QListWidget& list = List(name);
        const auto found = list.findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(found[0]).center());
    }
    void AddControls(std::initializer_list<const char*> codes) {
        for (const char* code : codes) {
            auto c = std::make_unique<CControl>(&doc);
            c->SetName(code);
            doc.AddLoadedControl(std::move(c));
        }
    }
    CCourse* AddCourse(const char* name) {
        auto c = std::make_unique<CCourse>(&doc);
        c->SetName(name);
        c->start = "S1";
        c->entries.resize(2);
        c->entries[0].codes[0] = "31";
        c->entries[1].codes[0] = "32";
        c->UpdateVariations();
        return doc.AddLoadedCourse(std::move(c));
    }

    QApplication& qapp = App();
    QTemporaryDir dir;
    UserSettings settings;
    QtSettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};
    CSymbolLibrary symbols;
    PredefinedPunches punches;
    QMdiArea area;
    WindowKindTable windows{area};
    DataDirectories directories;
    AppContext context{settings, store, symbols, punches, windows, directories, nullptr};
    Script script;
    EventDocument doc;
    std::unique_ptr<EventView> view;
};

TEST_F(EventViewTest, EmptyEventShowsEmptyListsAndDeleteAndCopyDoNothing) {
    EventView& v = Show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Name of the event goes here..."));
    for (const char* name : {"controls", "courses", "classes"}) {
        EXPECT_EQ(List(name).count(), 0) << name;
        List(name).setFocus();
        EXPECT_FALSE(v.CanCopy()) << name;
        EXPECT_FALSE(v.CanDelete()) << name;
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    EXPECT_FALSE(v.CanPaste());
    v.Copy();
    v.Delete();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(script.questions.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(EventViewTest, FirstDisplaySortsTheEventAndSelectsEachFirstLine) {
    AddControls({"100", "31", "S1", "5", "31"}); // the second 31 gets no line of its own
    AddCourse("B");
    AddCourse("A");
    Show();
    // Sort keys put a blank before codes of one or two characters.
    EXPECT_EQ(Lines("controls"), (QStringList{"31", "5", "S1", "100"}));
    EXPECT_EQ(doc.Controls()[4].Code(), "100"); // the event's own list is sorted too
    EXPECT_EQ(Lines("courses"), (QStringList{"A", "B"}));
    EXPECT_EQ(Selected("controls"), QStringList{"31"});
    EXPECT_EQ(List("controls").currentRow(), 0);
    EXPECT_EQ(Selected("courses"), QStringList{"A"});
}

TEST_F(EventViewTest, MapScaleCaptionFollowsThePersonsNumberFormat) {
    struct Case {
        QLocale locale;
        std::int32_t scale;
        const char* caption;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 15000, "Map scale :  1:15,000"},
        {QLocale(QLocale::German, QLocale::Germany), 1000000, "Map scale :  1:1.000.000"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 500, "Map scale :  1:500"},
    };
    const QLocale before;
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        doc.SetEventDescription("Forest cup", c.scale);
        if (!view) Show();
        EXPECT_EQ(view->findChild<QPushButton*>(QStringLiteral("mapScale"))->text(),
                  QString::fromUtf8(c.caption));
        EXPECT_EQ(view->windowTitle(), QStringLiteral("Forest cup"));
    }
    QLocale::setDefault(before);
}

TEST_F(EventViewTest, DeletingThreeControlsAsksForEachAndKeepsTheOneDeclined) {
    AddControls({"31", "32", "33", "34"});
    EventView& v = Show();
    Click("controls", "31");
    Click("controls", "32", Qt::ControlModifier);
    Click("controls", "33", Qt::ControlModifier);
    ASSERT_TRUE(v.CanDelete());
    script.answers = {true, false, true};
    v.Delete();
    // From the last selected line to the first.
    ASSERT_EQ(script.questions.size(), 3u);
    EXPECT_NE(script.questions[0].find("\"33\""), std::string::npos);
    EXPECT_NE(script.questions[1].find("\"32\""), std::string::npos);
    EXPECT_NE(script.questions[2].find("\"31\""), std::string::npos);
    EXPECT_EQ(Lines("controls"), (QStringList{"32", "34"}));
    ASSERT_EQ(doc.Controls().size(), 2u);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EventViewTest, CopiedCoursesPastedIntoTheSameEventAskForNewNames) {
    AddCourse("A");
    AddCourse("B");
    AddCourse("C");
    EventView& v = Show();
    Click("courses", "A");
    Click("courses", "B", Qt::ControlModifier);
    ASSERT_TRUE(v.CanCopy());
    v.Copy();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(QStringLiteral("application/x-orvane-records-748")));
    const QByteArray bytes = data->data(QStringLiteral("application/x-orvane-records-748"));
    auto copied = RecordClipboard::DecodeCourses(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())},
        &doc);
    ASSERT_TRUE(copied.ok()) << copied.error;
    ASSERT_EQ(copied.records.size(), 2u);
    EXPECT_EQ(copied.records[0]->GetName(), "B"); // the last selected line first

    ASSERT_TRUE(v.CanPaste());
    script.names = {"B2", "A2"};
    v.Paste();
    ASSERT_EQ(script.nameRequests.size(), 2u);
    EXPECT_EQ(script.nameRequests[0], (std::pair{NameRequest::PasteCourse, std::string("B")}));
    EXPECT_EQ(script.nameRequests[1], (std::pair{NameRequest::PasteCourse, std::string("A")}));
    EXPECT_EQ(Lines("courses"), (QStringList{"A", "A2", "B", "B2", "C"}));
    EXPECT_EQ(Selected("courses"), QStringList{"A2"}); // the line added last
    ASSERT_NE(doc.FindCourse("A2"), nullptr);
    EXPECT_EQ(doc.FindCourse("A2")->entries[1].codes[0], "32");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EventViewTest, PasteTakesClassesBeforeCoursesAndControls) {
    Show();
    CClass h21(&doc);
    h21.SetName("H21");
    CControl c31(&doc);
    c31.SetName("31");
    auto* data = new QMimeData;
    const auto put = [data](RecordClipboard::Format f, const std::vector<std::uint8_t>& b) {
        data->setData(RecordClipboardQt::MimeType(f),
                      QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())));
    };
    put(RecordClipboard::ControlsFormat, RecordClipboard::EncodeControls({&c31}));
    put(RecordClipboard::ClassesFormat, RecordClipboard::EncodeClasses({&h21}));
    QGuiApplication::clipboard()->setMimeData(data);
    view->Paste();
    EXPECT_EQ(Lines("classes"), QStringList{"H21"});
    EXPECT_TRUE(Lines("controls").isEmpty());
}

TEST_F(EventViewTest, DamagedClipboardBlockPastesNothingAndSaysSo) {
    AddControls({"31", "32"});
    EventView& v = Show();
    const auto good = RecordClipboard::EncodeControls({&doc.Controls()[0], &doc.Controls()[1]});
    auto truncated = good;
    truncated.resize(good.size() - 3);
    auto lying = good;
    lying[4] = 3; // says three records, holds two
    for (const auto& block : {truncated, lying}) {
        script.stops.clear();
        RecordClipboardQt::PutBlock(RecordClipboard::ControlsFormat, block);
        ASSERT_TRUE(v.CanPaste());
        script.names = {"41", "42"};
        v.Paste();
        ASSERT_EQ(script.stops.size(), 1u);
        EXPECT_NE(script.stops[0].find("nothing was pasted"), std::string::npos) << script.stops[0];
        EXPECT_TRUE(script.nameRequests.empty());
        EXPECT_EQ(doc.Controls().size(), 2u);
        EXPECT_EQ(Lines("controls"), (QStringList{"31", "32"}));
    }
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(EventViewTest, RenamedControlMovesToItsPlaceAndStaysSelected) {
    AddControls({"31", "40", "50"});
    Show();
    Click("controls", "31");
    CControl* c = doc.FindControl("31");
    c->SetName("45");
    doc.UpdateAllViews(Change::RecordChanged, c);
    EXPECT_EQ(Lines("controls"), (QStringList{"40", "45", "50"}));
    EXPECT_EQ(Selected("controls"), QStringList{"45"});
    EXPECT_EQ(List("controls").currentItem()->text(), QStringLiteral("45"));
}

TEST_F(EventViewTest, OpenAndSelectReachTheRecord) {
    AddControls({"31"});
    AddCourse("A");
    AddCourse("B");
    EventView& v = Show();
    Click("courses", "B");
    QTest::mouseDClick(List("courses").viewport(), Qt::LeftButton, {},
                       List("courses").visualItemRect(List("courses").item(1)).center());
    QTest::keyClick(&List("courses"), Qt::Key_Return);
    EXPECT_EQ(script.opened, (std::vector<std::string>{"B", "B"}));

    v.Select(*doc.FindCourse("A"));
    EXPECT_EQ(Selected("courses"), QStringList{"A"});
    EXPECT_EQ(v.focusWidget(), &List("courses"));
    EXPECT_TRUE(v.CanCopy());
}

// Each New dialog refuses a name in use with its message and stays open; the next name is
// created, put in the list and opened.
TEST_F(EventViewTest, NewDialogsRefuseANameInUseAndStayOpen) {
    struct Case {
        void (*run)(EventDocument&, QWidget*);
        const char* title;
        const char* taken;
        const char* typed;
        const char* created;
        const char* list;
        const char* message;
    };
    const Case cases[] = {
        {NewControl, "New control", "31", "1234", "123", "controls",
         "A control with this code already exists.  Please give this control a different code."},
        {NewCourse, "New course", "A", " Long ", "Long", "courses",
         "A course with this name already exists.  Please give this course a different name."},
        {NewClass, "New class", "H21", "D21", "D21", "classes",
         "A class with this name already exists.  Please give this class a different name."},
    };
    AddControls({"31"});
    AddCourse("A");
    auto h21 = std::make_unique<CClass>(&doc);
    h21->SetName("H21");
    doc.AddLoadedClass(std::move(h21));
    Show();
    for (const auto& c : cases) {
        script.stops.clear();
        script.opened.clear();
        QString title;
        OnModal([&](QDialog& dialog) {
            title = dialog.windowTitle();
            Type(dialog, "name", QString::fromUtf8(c.taken));
            ClickOk(dialog);
            EXPECT_TRUE(dialog.isVisible());
            Type(dialog, "name", QString::fromUtf8(c.typed));
            ClickOk(dialog);
        });
        c.run(doc, view.get());
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(script.stops, std::vector<std::string>{c.message});
        EXPECT_EQ(script.opened, std::vector<std::string>{c.created});
        EXPECT_EQ(Selected(c.list), QStringList{QString::fromUtf8(c.created)});
    }
    EXPECT_EQ(doc.Controls()[0].Code(), "123"); // at the head until the next sort
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EventViewTest, NewControlRefusesACodeTheEventFileCannotHold) {
    Show();
    OnModal([&](QDialog& dialog) {
        // Typed as an input method would put it in: QTest has no key for it.
        dialog.findChild<QLineEdit*>(QStringLiteral("name"))->insert(QStringLiteral("Ω1"));
        ClickOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    NewControl(doc, view.get());
    ASSERT_EQ(script.stops.size(), 1u);
    EXPECT_NE(script.stops[0].find("cannot be stored"), std::string::npos);
    EXPECT_TRUE(doc.Controls().empty());
}

TEST_F(EventViewTest, EventDescriptionChecksTheMapScale) {
    EventView& v = Show();
    OnModal([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enter Event Description"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("mapScale"))->text(), QStringLiteral("15000"));
        Type(dialog, "eventName", QStringLiteral("Forest cup"));
        for (const char* bad : {"0", "1000001", "abc", "12.5", ""}) {
            Type(dialog, "mapScale", QString::fromLatin1(bad));
            ClickOk(dialog);
            EXPECT_TRUE(dialog.isVisible()) << bad;
        }
        Type(dialog, "mapScale", QStringLiteral("1000000"));
        ClickOk(dialog);
    });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    script.hints.clear();
    EditEventDescription(doc, &v);
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(script.stops, std::vector<std::string>(5, "Please enter an integer between 1 and 1000000."));
    EXPECT_EQ(doc.GetName(), "Forest cup");
    EXPECT_EQ(doc.GetMapScale(), 1000000);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(script.hints, std::vector<Change>{Change::Refresh});
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Forest cup"));
}

TEST_F(EventViewTest, ConfirmingUnchangedEventDescriptionMarksTheEventModified) {
    Show();
    OnModal([](QDialog& dialog) { ClickOk(dialog); });
    EditEventDescription(doc, view.get());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetMapScale(), 15000);
}

TEST_F(EventViewTest, ControlDescriptionsPageWritesItsValuesAndTellsTheViews) {
    Show();
    OnModal([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Event specific settings"));
        auto* printing = dialog.findChild<QCheckBox*>(QStringLiteral("whenPrinting"));
        auto* plotting = dialog.findChild<QCheckBox*>(QStringLiteral("whenPlotting"));
        ASSERT_TRUE(printing && plotting);
        EXPECT_TRUE(printing->isChecked());
        EXPECT_FALSE(plotting->isChecked());
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("boxWidth"))->text(), QStringLiteral("7"));
        QTest::mouseClick(printing, Qt::LeftButton);
        QTest::mouseClick(plotting, Qt::LeftButton);
        Type(dialog, "originEast", QStringLiteral("12.35"));
        Type(dialog, "originNorth", QStringLiteral("-3"));
        for (const char* bad : {"4", "21", "x"}) {
            Type(dialog, "boxWidth", QString::fromLatin1(bad));
            ClickOk(dialog);
            EXPECT_TRUE(dialog.isVisible()) << bad;
        }
        Type(dialog, "originNorth", QStringLiteral("north"));
        Type(dialog, "boxWidth", QStringLiteral("20"));
        ClickOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, "originNorth", QStringLiteral("-3"));
        ClickOk(dialog);
    });
    script.hints.clear();
    ShowEventSettings(doc, view.get(), EventSettingsPage::ControlDescriptions);
    ASSERT_EQ(script.stops.size(), 4u);
    EXPECT_EQ(script.stops[0], "Please enter an integer between 5 and 20.");
    EXPECT_EQ(doc.GetDescriptionsWhenPrinting(), 0);
    EXPECT_EQ(doc.GetDescriptionsWhenPlotting(), 1);
    EXPECT_EQ(doc.GetDescriptionsOrigin(), (Point{124, -30}));
    EXPECT_EQ(doc.GetDescriptionsBoxWidth(), 20);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(script.hints, std::vector<Change>{Change::DescriptionSettings});
}

TEST_F(EventViewTest, CancelledSettingsSheetChangesNothing) {
    Show();
    OnModal([](QDialog& dialog) {
        Type(dialog, "boxWidth", QStringLiteral("12"));
        dialog.reject();
    });
    ShowEventSettings(doc, view.get());
    EXPECT_EQ(doc.GetDescriptionsBoxWidth(), 7);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
