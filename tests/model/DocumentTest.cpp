#include "model/Change.h"
#include "model/EventDocument.h"
#include "model/ViewObserver.h"
#include "platform/WindowOpener.h"

#include "EventBuilder.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Scripted answers and a record of everything the document told or asked.
class Script : public IPersonInterface, public IViewObserver, public IWindowOpener {
public:
    bool AskYesNo(const std::string& text) override {
        questions.push_back(text);
        const bool a = answers.empty() ? false : answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    }
    void ShowStop(const std::string& text) override { stops.push_back(text); }
    std::optional<std::string> AskName(NameRequest what, const std::string& current) override {
        nameRequests.push_back({what, current});
        if (names.empty()) return std::nullopt;
        auto n = names.front();
        names.pop_front();
        return n;
    }
    void OnUpdate(Change hint, COrvaneObject* record) override {
        hints.push_back(hint);
        hintNames.push_back(record ? record->GetName(false) : "");
    }
    void OpenEditor(COrvaneObject& r) override { opened.push_back(r.GetName(false)); }
    void CloseEditors(COrvaneObject& r) override { closed.push_back(r.GetName(false)); }

    std::deque<bool> answers;
    std::deque<std::optional<std::string>> names;
    std::vector<std::string> questions, stops, opened, closed, hintNames;
    std::vector<std::pair<NameRequest, std::string>> nameRequests;
    std::vector<Change> hints;
};

class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() {
        doc.SetPerson(&script);
        doc.SetWindowOpener(&script);
        doc.AddObserver(&script);
    }
    CControl* Add(const std::string& code) { return build::Control(doc, code); }
    CCourse* AddCourse(const std::string& name, std::vector<std::string> codes) {
        std::vector<CourseEntry> entries;
        for (auto& code : codes)
            entries.push_back(build::Entry({code}));
        return build::Course(doc, name, "", "", std::move(entries));
    }
    std::vector<std::string> ControlCodes() const {
        std::vector<std::string> v;
        for (const auto& c : doc.Controls())
            v.push_back(c->Code());
        return v;
    }

    Script script;
    EventDocument doc;
};

TEST_F(DocumentTest, NewEventDefaults) {
    EXPECT_EQ(doc.GetName(), "Name of the event goes here...");
    EXPECT_EQ(doc.GetMapScale(), 15000);
    EXPECT_EQ(doc.GetDescriptionsBoxWidth(), 7);
    EXPECT_EQ(doc.GetPlotAlignment(), 1);
    EXPECT_EQ(doc.GetMapLink().resolutionX, 3940);
    const auto& card = doc.GetCardDimensions();
    ASSERT_EQ(card.boxes.size(), 30u);
    EXPECT_EQ(card.boxes[0], (CardBox{0, 2}));  // box 1 bottom left
    EXPECT_EQ(card.boxes[10], (CardBox{0, 1})); // box 11
    EXPECT_EQ(card.boxes[29], (CardBox{9, 0})); // box 30 top right
    EXPECT_EQ(card.cardType, CCardDimensions::Conventional);
    EXPECT_EQ(EventDocument(true).GetCardDimensions().cardType, CCardDimensions::EmitBackup);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, FindTrimsAndCaches) {
    CControl* c31 = Add("31");
    EXPECT_EQ(doc.FindControl(" 31 "), c31);
    EXPECT_EQ(doc.FindControl(""), nullptr);
    EXPECT_EQ(doc.FindControl("   "), nullptr);
    EXPECT_EQ(doc.FindControl("3"), nullptr);
    EXPECT_EQ(doc.FindCourse("x"), nullptr);
    // Deleting the control found last: asking again finds nothing.
    EXPECT_EQ(doc.FindControl("31"), c31);
    ASSERT_TRUE(c31->Delete(false));
    EXPECT_EQ(doc.FindControl("31"), nullptr);
}

TEST_F(DocumentTest, RenamingAControlRefreshesTheLookup) {
    CControl* c = Add("31");
    EXPECT_EQ(doc.FindControl("32"), nullptr);
    c->SetName("32");
    EXPECT_EQ(doc.FindControl("32"), c);
    EXPECT_EQ(doc.FindControl("31"), nullptr);
}

TEST_F(DocumentTest, CreatedRecordsStandAtTheHeadUntilTheNextSort) {
    Add("31");
    Add("45");
    CControl* created = doc.CreateControl("100");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(ControlCodes(), (std::vector<std::string>{"100", "31", "45"}));
    EXPECT_EQ(script.hints, (std::vector<Change>{Change::ControlAdded}));
    EXPECT_EQ(script.opened, (std::vector<std::string>{"100"}));
    EXPECT_TRUE(doc.IsModified());
    doc.SortLists();
    EXPECT_EQ(ControlCodes(), (std::vector<std::string>{"31", "45", "100"}));
}

TEST_F(DocumentTest, CreateRefusesNamesInUse) {
    Add("31");
    int refusal = 0;
    EXPECT_EQ(doc.CreateControl("31", &refusal), nullptr);
    EXPECT_EQ(refusal, 105);
    EXPECT_EQ(doc.CreateControl("  ", &refusal), nullptr);
    EXPECT_EQ(refusal, 0);
    ASSERT_NE(doc.CreateCourse("A"), nullptr);
    EXPECT_EQ(doc.CreateCourse("A", &refusal), nullptr);
    EXPECT_EQ(refusal, 106);
    ASSERT_NE(doc.CreateClass("H21"), nullptr);
    EXPECT_EQ(doc.CreateClass("H21", &refusal), nullptr);
    EXPECT_EQ(refusal, 107);
}

TEST_F(DocumentTest, PasteAsksForANewNameUntilItIsFree) {
    Add("31");
    Add("32");
    auto pasted = std::make_unique<CControl>(&doc);
    pasted->SetName("31");
    script.names = {"32", "33"};
    CControl* added = doc.PasteControl(std::move(pasted));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Code(), "33");
    ASSERT_EQ(script.nameRequests.size(), 2u);
    EXPECT_EQ(script.nameRequests[0].first, NameRequest::PasteControl);
    EXPECT_EQ(script.nameRequests[1].second, "32");
    EXPECT_EQ(doc.Controls()[0].Code(), "33");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, PasteCancelledLeavesTheEventUnchanged) {
    Add("31");
    auto pasted = std::make_unique<CControl>(&doc);
    pasted->SetName("31");
    EXPECT_EQ(doc.PasteControl(std::move(pasted)), nullptr);
    EXPECT_EQ(doc.Controls().size(), 1u);
    EXPECT_TRUE(script.hints.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, DeleteAnsweredNoChangesNothing) {
    CControl* c = Add("31");
    script.answers = {false};
    EXPECT_FALSE(c->Delete(true));
    EXPECT_EQ(script.questions,
              (std::vector<std::string>{"Are you sure you want to delete control \"31\"?"}));
    EXPECT_EQ(doc.Controls().size(), 1u);
    EXPECT_TRUE(script.hints.empty());
    EXPECT_TRUE(script.closed.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, DeleteClosesEditorsNotifiesAndMarksModified) {
    AddCourse("Long", {});
    script.answers = {true};
    ASSERT_TRUE(doc.FindCourse("Long")->Delete(true));
    EXPECT_EQ(script.questions[0], "Are you sure you want to delete course \"Long\"?");
    EXPECT_EQ(script.closed, (std::vector<std::string>{"Long"}));
    EXPECT_EQ(script.hints, (std::vector<Change>{Change::CourseDeleted}));
    EXPECT_EQ(script.hintNames, (std::vector<std::string>{"Long"})); // still alive while told
    EXPECT_TRUE(doc.Courses().empty());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, SubstituteRefusesACodeInUse) {
    CControl* c31 = Add("31");
    Add("40");
    AddCourse("A", {"31"});
    EXPECT_FALSE(doc.SubstituteControlCode(*c31, " 40 ").has_value());
    EXPECT_EQ(script.stops, (std::vector<std::string>{"A control with this code already exists."}));
    EXPECT_EQ(doc.FindCourse("A")->entries[0].codes[0], "31");
    EXPECT_FALSE(doc.SubstituteControlCode(*c31, "  ").has_value());
}

TEST_F(DocumentTest, SubstituteAsksWhenACourseUsesTheNewCode) {
    CControl* c31 = Add("31");
    AddCourse("A", {"31", "50"});
    script.answers = {false};
    EXPECT_FALSE(doc.SubstituteControlCode(*c31, "50").has_value());
    EXPECT_EQ(script.questions.size(), 1u);
    EXPECT_EQ(doc.FindCourse("A")->entries[0].codes[0], "31");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, SubstituteRewritesEveryUseInEveryCourse) {
    CControl* c31 = Add("31");
    CCourse* a = AddCourse("A", {"31", "32"});
    a->start = "31";
    CourseEntry fork;
    fork.branched = 1;
    fork.codes = {"33", "31", "", ""};
    a->entries.push_back(fork);
    AddCourse("B", {"32", "31"});
    EXPECT_EQ(doc.SubstituteControlCode(*c31, " 77 "), std::optional<std::string>("77"));
    EXPECT_EQ(a->start, "77");
    EXPECT_EQ(a->entries[0].codes[0], "77");
    EXPECT_EQ(a->entries[2].codes[1], "77");
    EXPECT_EQ(a->entries[2].codes[2], ""); // empty branches stay empty
    EXPECT_EQ(doc.FindCourse("B")->entries[1].codes[0], "77");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, SettersWithNoChangeRules) {
    doc.SetPageOrigin({0, 0});
    doc.SetMapTopLeft({0, 0});
    doc.SetDescriptionsOrigin({0, 0});
    doc.SetDescriptionsBoxWidth(7);
    doc.SetMapLink(0, "", 3940, 3940, {});
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(script.hints.empty());

    doc.SetPageOrigin({10, 20});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(script.hints, (std::vector<Change>{Change::Refresh}));

    // The event description dialog always marks the event modified.
    doc.SetModifiedFlag(false);
    doc.SetEventDescription(doc.GetName(), doc.GetMapScale());
    EXPECT_TRUE(doc.IsModified());

    script.hints.clear();
    doc.SetDescriptionSettings(false, true, {5, 6}, 12);
    EXPECT_EQ(script.hints, (std::vector<Change>{Change::DescriptionSettings}));
    EXPECT_EQ(doc.GetDescriptionsBoxWidth(), 12);
    EXPECT_EQ(doc.GetDescriptionsWhenPlotting(), 1);
}

TEST_F(DocumentTest, MapScaleRange) {
    EXPECT_FALSE(EventDocument::IsValidMapScale(0));
    EXPECT_TRUE(EventDocument::IsValidMapScale(1));
    EXPECT_TRUE(EventDocument::IsValidMapScale(1000000));
    EXPECT_FALSE(EventDocument::IsValidMapScale(1000001));
}

} // namespace
