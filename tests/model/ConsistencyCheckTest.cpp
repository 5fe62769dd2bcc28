#include "model/ConsistencyCheck.h"
#include "model/EventDocument.h"

#include "EventBuilder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class Symbols : public ISymbolLookup {
public:
    bool Contains(const std::string& code) const override { return codes.count(code) != 0; }
    std::set<std::string> codes;
};

class Window : public IConsistencyWindow {
public:
    explicit Window(EventDocument& doc) : doc_(doc) {}
    bool OpenAndRun(bool checkClasses) override {
        runs.push_back(checkClasses);
        open = true;
        return RunCheck(doc_, checkClasses).allWell;
    }
    void Close() override { open = false; }

    std::vector<bool> runs;
    bool open = false;

private:
    EventDocument& doc_;
};

class Stops : public NobodyThere {
public:
    void ShowStop(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class ConsistencyCheckTest : public ::testing::Test {
protected:
    CControl* Control(const std::string& code, int type = TypeNormal) {
        return build::Control(doc, code, type);
    }
    // A course S1 -> entries -> F1 with a start and a finish that exist.
    CCourse* Course(const std::string& name, std::vector<CourseEntry> entries = {}) {
        if (!doc.FindControl("S1")) Control("S1", TypeStart);
        if (!doc.FindControl("F1")) Control("F1", TypeFinishFull);
        return build::Course(doc, name, "S1", "F1", std::move(entries));
    }
    static CourseEntry Plain(const std::string& code) {
        CourseEntry e;
        e.codes[0] = code;
        return e;
    }
    static CourseEntry Fork(std::array<std::string, 4> codes) {
        CourseEntry e;
        e.branched = 1;
        e.codes = codes;
        return e;
    }
    std::vector<std::string> Texts(bool checkClasses = true) {
        std::vector<std::string> texts;
        for (const auto& line : RunCheck(doc, checkClasses).lines)
            texts.push_back(line.text);
        return texts;
    }

    EventDocument doc;
};

TEST_F(ConsistencyCheckTest, EmptyEventGivesOnlyTheHeadings) {
    const CheckResult all = RunCheck(doc, true);
    EXPECT_TRUE(all.allWell);
    ASSERT_EQ(all.lines.size(), 3u);
    EXPECT_EQ(all.lines[0].text, "Checking controls...");
    EXPECT_EQ(all.lines[1].text, "Checking courses...");
    EXPECT_EQ(all.lines[2].text, "Checking classes...");
    for (const auto& line : all.lines)
        EXPECT_EQ(line.record, nullptr);

    const CheckResult noClasses = RunCheck(doc, false);
    EXPECT_TRUE(noClasses.allWell);
    EXPECT_EQ(noClasses.lines.size(), 2u);
}

TEST_F(ConsistencyCheckTest, ErrorsStandUnderTheirHeadingWithTheirRecord) {
    CCourse* bad = Course("A", {Plain("99")});
    Course("B", {Plain("S1")}); // a start point may stand in the running order
    build::Class(doc, "H21", "A");

    const CheckResult r = RunCheck(doc, true);
    EXPECT_FALSE(r.allWell);
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[1].text, "Checking courses...");
    EXPECT_EQ(r.lines[2].text, "A: Control 1, \"99\", does not exist");
    EXPECT_EQ(r.lines[2].record, bad);
    EXPECT_EQ(r.lines[3].text, "Checking classes...");
}

TEST_F(ConsistencyCheckTest, StartOrFinishProblemsStopTheCourseCheck) {
    CCourse* c = Course("A", {Plain(""), Plain("99")});
    Control("31");
    Control("F2", TypeFinishNone);
    Control("S2", TypeStart);
    struct Case {
        std::string start, finish, expected;
    };
    const Case cases[] = {
        {"", "F1", "A: Please define start point"},
        {"77", "F1", "A: Start point \"77\" does not exist"},
        {"31", "F1", "A: Start point \"31\" cannot be used as a startpoint"},
        {"S1", "", "A: Please define finish point"},
        {"S1", "77", "A: Finish point \"77\" does not exist"},
        {"S1", "S2", "A: Finish point \"S2\" cannot be used as a finishpoint"},
        {"S1", "F2", "A: Control 1, empty control"},
    };
    for (const auto& k : cases) {
        c->start = k.start;
        c->finish = k.finish;
        EXPECT_EQ(c->CheckConsistency(), k.expected) << k.start << " " << k.finish;
    }
    // Only the first problem of the course is listed.
    c->start = "31";
    EXPECT_EQ(Texts(false),
              (std::vector<std::string>{"Checking controls...", "Checking courses...",
                                        "A: Start point \"31\" cannot be used as a startpoint"}));
}

TEST_F(ConsistencyCheckTest, EntryErrors) {
    Control("S1", TypeStart);
    Control("F1", TypeFinishFull);
    Control("31");
    Control("32", TypeMapChange);
    Control("F2", TypeFinishForked);
    struct Case {
        const char* name;
        std::vector<CourseEntry> entries;
        std::string expected;
    };
    const Case cases[] = {
        {"clean", {Plain("31"), Fork({"31", "32", "", ""}), Plain("32")}, ""},
        {"missing", {Plain("31"), Plain("40")}, "A: Control 2, \"40\", does not exist"},
        {"finish in order", {Plain("F2")}, "A: Control 1, \"F2\", cannot be used as a control"},
        {"missing branch",
         {Plain("31"), Fork({"31", "", "40", ""})},
         "A: Control 2, branch C, \"40\", does not exist"},
        {"finish branch",
         {Fork({"31", "32", "31", "F1"})},
         "A: Control 1, branch D, \"F1\", cannot be used as a control"},
        {"empty branches", {Plain("31"), Fork({"", "", "", ""})}, "A: Control 2, empty control"},
        {"first error wins", {Plain("40"), Plain("F2")}, "A: Control 1, \"40\", does not exist"},
    };
    for (const auto& k : cases) {
        CCourse c(&doc);
        c.SetName("A");
        c.start = "S1";
        c.finish = "F1";
        c.entries = k.entries;
        c.UpdateVariations();
        EXPECT_EQ(c.CheckConsistency(), k.expected) << k.name;
    }
}

TEST_F(ConsistencyCheckTest, SymbolsAreCheckedColumnByColumn) {
    Symbols symbols;
    symbols.codes = {"1.1", "2.3", "8.1"};
    CControl* c = Control("31");
    c->columns[3] = {DescriptionColumn::OneSymbol, 0, "1.1", "9.9"}; // second code unused
    c->columns[4] = {DescriptionColumn::TwoSymbols, 0, "2.3", "5.7"};
    c->columns[5] = {DescriptionColumn::Text, 0, "far away", ""};
    c->columns[6] = {DescriptionColumn::TwoSymbols, 0, "", "6.6"};

    EXPECT_EQ(c->CheckConsistency(), "") << "without a library every symbol exists";
    doc.SetSymbols(&symbols);
    EXPECT_EQ(c->CheckConsistency(), "31: Column E, symbol \"5.7\" does not exist.");
    symbols.codes.insert("5.7");
    EXPECT_EQ(c->CheckConsistency(), "31: Column G, symbol \"6.6\" does not exist.");
    symbols.codes.insert("6.6");
    EXPECT_EQ(c->CheckConsistency(), "");
    c->columns[2] = {DescriptionColumn::OneSymbol, 0, "0.1", ""};
    EXPECT_EQ(c->CheckConsistency(), "31: Column C, symbol \"0.1\" does not exist.");
}

TEST_F(ConsistencyCheckTest, ClassNeedsItsCourseByExactName) {
    Course("Long");
    CClass cls(&doc);
    cls.SetName("D21");
    cls.course = "Long";
    EXPECT_EQ(cls.CheckConsistency(), "");
    cls.course = "long";
    EXPECT_EQ(cls.CheckConsistency(), "D21: Course \"long\" does not exist");
}

TEST_F(ConsistencyCheckTest, CheckBeforePrintingWithoutAWindowRunsTheCheck) {
    Stops person;
    doc.SetPerson(&person);
    build::Class(doc, "H21", "none");
    EXPECT_FALSE(doc.CheckBeforePrinting(true));
    EXPECT_TRUE(doc.CheckBeforePrinting(false));
    EXPECT_TRUE(person.shown.empty());
}

TEST_F(ConsistencyCheckTest, CheckBeforePrintingKeepsTheWindowOpenOnErrors) {
    Stops person;
    Window window(doc);
    doc.SetPerson(&person);
    doc.SetConsistencyWindow(&window);
    CCourse* c = Course("A", {Plain("40")});

    EXPECT_FALSE(doc.CheckBeforePrinting(false));
    EXPECT_TRUE(window.open);
    ASSERT_EQ(person.shown.size(), 1u);
    EXPECT_EQ(person.shown[0].rfind("Orvane has checked the database and found errors", 0), 0u);

    c->entries.clear();
    EXPECT_TRUE(doc.CheckBeforePrinting(true));
    EXPECT_FALSE(window.open);
    EXPECT_EQ(window.runs, (std::vector<bool>{false, true}));
    EXPECT_EQ(person.shown.size(), 1u);
}

} // namespace
