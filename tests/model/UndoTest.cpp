// Undo and Redo: every change taken back leaves the event as it was, byte for byte.
#include "model/Change.h"
#include "model/EventDocument.h"
#include "model/ViewObserver.h"
#include "platform/PersonInterface.h"
#include "platform/WindowOpener.h"

#include "EventBuilder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Says yes to every question and gives every asked-for name a suffix that makes it free.
class Agreeable : public IPersonInterface, public IWindowOpener, public IViewObserver {
public:
    bool AskYesNo(const std::string&) override { return true; }
    void ShowStop(const std::string&) override {}
    std::optional<std::string> AskName(NameRequest, const std::string& current) override {
        return current.substr(0, 1) + std::to_string(++renamed % 100);
    }
    void OpenEditor(COrvaneObject&) override {}
    void CloseEditors(COrvaneObject&) override {}
    void OnUpdate(Change hint, COrvaneObject*) override { hints.push_back(hint); }
    int renamed = 0;
    std::vector<Change> hints;
};

std::string Code(std::mt19937& rng) {
    return std::to_string(31 + rng() % 40);
}

// A small random event, loaded from its own bytes so that it starts unmodified.
void MakeEvent(EventDocument& doc, std::mt19937& rng) {
    EventDocument built;
    const int controls = 2 + static_cast<int>(rng() % 6);
    for (int i = 0; i < controls; ++i)
        if (const std::string code = Code(rng); !built.FindControl(code))
            build::Control(built, code, TypeNormal, {int(rng() % 3000), int(rng() % 3000)});
    for (int i = 0; i < 1 + static_cast<int>(rng() % 3); ++i) {
        std::vector<CourseEntry> entries;
        for (int e = 0; e < static_cast<int>(rng() % 6); ++e)
            entries.push_back(rng() % 4 == 0 ? build::Entry({Code(rng), Code(rng)}) : build::Entry({Code(rng)}));
        build::Course(built, "C" + std::to_string(i), "S1", "F1", std::move(entries));
        if (rng() % 2) build::Class(built, "K" + std::to_string(i), "C" + std::to_string(i), int(rng() % 50));
    }
    doc.Load(built.Save());
}

template <class T> T* Pick(const RecordList<T>& list, std::mt19937& rng) {
    return list.empty() ? nullptr : &list[rng() % list.size()];
}

// One change of a kind the windows make, chosen at random.
void RandomChange(EventDocument& doc, std::mt19937& rng) {
    switch (rng() % 12) {
    case 0:
        doc.CreateControl(Code(rng));
        break;
    case 1:
        doc.CreateCourse("N" + std::to_string(rng() % 10));
        break;
    case 2:
        doc.CreateClass("M" + std::to_string(rng() % 10));
        break;
    case 3:
        if (auto* c = Pick(doc.Controls(), rng)) doc.PasteControl(std::make_unique<CControl>(*c));
        break;
    case 4:
        if (auto* c = Pick(doc.Courses(), rng)) doc.PasteCourse(std::make_unique<CCourse>(*c));
        break;
    case 5:
        if (auto* c = Pick(doc.Controls(), rng)) c->Delete(rng() % 2 == 0);
        break;
    case 6:
        if (auto* c = Pick(doc.Courses(), rng)) c->Delete(true);
        break;
    case 7:
        if (auto* c = Pick(doc.Classes(), rng)) c->Delete(false);
        break;
    case 8:
        if (auto* c = Pick(doc.Courses(), rng)) {
            CCourse edited = *c;
            edited.climb = std::to_string(rng() % 300);
            if (!edited.entries.empty()) edited.entries.erase(edited.entries.begin());
            edited.entries.push_back(build::Entry({Code(rng)}));
            edited.UpdateVariations();
            doc.StoreRecord(*c, edited);
        }
        break;
    case 9:
        if (auto* c = Pick(doc.Controls(), rng)) {
            CControl edited = *c;
            edited.position = {int(rng() % 5000), int(rng() % 5000)};
            doc.StoreRecord(*c, edited);
        }
        break;
    case 10:
        if (auto* c = Pick(doc.Controls(), rng)) doc.SubstituteControlCode(*c, Code(rng));
        break;
    default:
        if (rng() % 2)
            doc.SetEventDescription("Event " + std::to_string(rng() % 100), 1000 + int(rng() % 20000));
        else
            doc.SetDescriptionSettings(rng() % 2, rng() % 2, {int(rng() % 100), int(rng() % 100)},
                                       5 + int(rng() % 16));
        break;
    }
}

TEST(Undo, EveryChangeTakenBackAndMadeAgainGivesTheSameFile) {
    std::size_t steps = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        Agreeable person;
        EventDocument doc;
        doc.SetPerson(&person);
        doc.SetWindowOpener(&person);
        MakeEvent(doc, rng);
        ASSERT_FALSE(doc.IsModified());

        const auto loaded = doc.Save();
        for (int i = 0; i < 1 + static_cast<int>(rng() % 6); ++i)
            RandomChange(doc, rng);
        const auto changed = doc.Save();
        // Undo walks back through every state to the loaded one, which is unmodified again.
        std::vector<std::vector<std::uint8_t>> forward;
        while (doc.CanUndo()) {
            forward.push_back(doc.Save());
            doc.Undo();
            ++steps;
        }
        ASSERT_EQ(doc.Save(), loaded);
        EXPECT_FALSE(doc.IsModified());
        // Redo comes back through the same states to the last one.
        while (doc.CanRedo()) {
            doc.Redo();
            ASSERT_EQ(doc.Save(), forward.back());
            forward.pop_back();
        }
        EXPECT_EQ(doc.Save(), changed);
        EXPECT_EQ(doc.IsModified(), doc.CanUndo());
    }
    // The random changes mostly took effect: the walk above had something to check.
    EXPECT_GT(steps, 7000u);
}

} // namespace

TEST(Undo, NamesStepsAndANewChangeDropsWhatWasUndone) {
    Agreeable person;
    EventDocument doc;
    doc.SetPerson(&person);
    doc.SetWindowOpener(&person);
    doc.AddObserver(&person);
    CControl* c31 = build::Control(doc, "31");
    doc.SetModifiedFlag(false);

    ASSERT_TRUE(c31->Delete(true));
    EXPECT_EQ(doc.UndoName(), "Delete control 31");
    EXPECT_TRUE(doc.IsModified());
    person.hints.clear();
    ASSERT_TRUE(doc.Undo());
    // The same record is back, so windows that knew it can find it again.
    EXPECT_EQ(doc.FindControl("31"), c31);
    EXPECT_EQ(person.hints, (std::vector<Change>{Change::ControlAdded}));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.RedoName(), "Delete control 31");

    doc.CreateCourse("Long");
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.UndoName(), "New course Long");
    doc.Undo();
    EXPECT_EQ(doc.FindCourse("Long"), nullptr);
    // The saved state lay behind the dropped redo: it is reached again by undoing to it.
    EXPECT_FALSE(doc.IsModified());
    doc.Redo();
    doc.SetModifiedFlag(false);
    doc.Undo();
    EXPECT_TRUE(doc.IsModified());
}

TEST(Undo, ASubstitutionAcrossCoursesIsOneStep) {
    Agreeable person;
    EventDocument doc;
    doc.SetPerson(&person);
    CControl* c31 = build::Control(doc, "31");
    build::Course(doc, "A", "", "", {build::Entry({"31"}), build::Entry({"40", "31"})});
    build::Course(doc, "B", "31", "", {});
    ASSERT_EQ(doc.SubstituteControlCode(*c31, "77"), "77");
    EXPECT_EQ(doc.FindCourse("A")->entries[1].codes[1], "77");
    EXPECT_EQ(doc.FindCourse("B")->start, "77");
    EXPECT_EQ(doc.UndoName(), "Substitute control code 31");
    doc.Undo();
    EXPECT_EQ(doc.FindCourse("A")->entries[0].codes[0], "31");
    EXPECT_EQ(doc.FindCourse("A")->entries[1].codes[1], "31");
    EXPECT_EQ(doc.FindCourse("B")->start, "31");
    EXPECT_FALSE(doc.CanUndo());
}
