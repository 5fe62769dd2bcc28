#include "model/CourseDataExport.h"
#include "model/EventDocument.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"

#include "EventBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

CourseEntry Plain(const std::string& code) {
    CourseEntry e;
    e.codes[0] = code;
    return e;
}

CourseEntry Fork(const std::string& a, const std::string& b) {
    CourseEntry e;
    e.branched = 1;
    e.codes[0] = a;
    e.codes[1] = b;
    return e;
}

class CourseDataExportTest : public ::testing::Test {
protected:
    void AddControl(const std::string& code, int type = TypeNormal, Point at = {}) {
        build::Control(doc, code, type, at);
    }
    // An empty length text means the calculated length.
    void AddCourse(const std::string& name, const std::string& start, const std::string& finish,
                   std::vector<CourseEntry> entries, const std::string& length = "",
                   const std::string& climb = "") {
        CCourse* c = build::Course(doc, name, start, finish, std::move(entries));
        c->length = length;
        c->useCalculatedLength = length.empty();
        c->climb = climb;
    }
    void AddClass(const std::string& name, const std::string& course) { build::Class(doc, name, course); }

    EventDocument doc;
};

TEST_F(CourseDataExportTest, EmptyEventIsOnlyTheEndOfFileByte) {
    EXPECT_EQ(CourseData(doc), "\x1A");
}

TEST_F(CourseDataExportTest, SmallEventByteForByte) {
    AddControl("S1", TypeStart, {0, 0});
    AddControl("31", TypeNormal, {300, 400});
    AddControl("32", TypeNormal, {300, 1400});
    AddControl("X", TypeCrossing, {300, 900});
    AddControl("F1", TypeFinishFull, {0, 1400});
    // Typed length; a crossing point and a start/finish are left out, an unknown code stays.
    AddCourse("Short", "S1", "F1", {Plain("31"), Plain("X"), Plain("99"), Plain("32")}, "2500", "45 m");
    // Calculated length 32 -> 31: 1000 tenths at 1:15000. The start is no start point, the
    // finish no finish point: only the start field is blank.
    AddCourse("Long course name", "31", "32", {Plain("32"), Plain("31")});
    AddClass("D21", "Short");
    AddClass("H35", "Long course name x");
    AddClass("H21", "Short");
    AddClass("H40", "short");

    const std::string expected = "Short     2500 3 S1 F1 45 m      \r\n"
                                 "D21       H21       \r\n"
                                 "31 99 32 \r\n"
                                 "Long cours1500 2    32           \r\n"
                                 "Long cours\r\n"
                                 "32 31 \r\n"
                                 "\x1A";
    EXPECT_EQ(CourseData(doc), expected);
}

TEST_F(CourseDataExportTest, ControlTypesLeftOutOfTheControlLine) {
    const struct {
        int type;
        bool kept;
    } cases[] = {
        {TypeNormal, true},
        {TypeStart, false},
        {TypeCrossing, false},
        {TypeMarkedRoute, true},
        {TypeMarkingToMapChange, true},
        {TypeFinishFull, false},
        {TypeFinishForked, false},
        {TypeFinishNone, false},
        {TypeMapChange, true},
    };
    for (const auto& c : cases) {
        doc.DeleteContents();
        AddControl("31");
        AddControl("K", c.type);
        AddCourse("A", "", "", {Plain("31"), Plain("K"), Plain("31")}, "0");
        const std::string line3 = c.kept ? "31 K  31 \r\n" : "31 31 \r\n";
        const std::string count = c.kept ? "3 " : "2 ";
        EXPECT_EQ(CourseData(doc),
                  "A         0 " + count + std::string(16, ' ') + "\r\nA         \r\n" + line3 + "\x1A")
            << "type " << c.type;
    }
}

TEST_F(CourseDataExportTest, StartAndFinishFields) {
    const struct {
        const char* start;
        const char* finish;
        const char* fields;
    } cases[] = {
        {"S1", "F10", "S1 F10"}, // three-byte codes fill the field exactly
        {"S10", "F10", "S10F10"},
        {"31", "31", "   31 "}, // not a start point: blank; the finish field takes any type
        {"ZZ", "ZZ", "      "}, // codes that name no control
        {"", "", "      "},
    };
    for (const auto& c : cases) {
        doc.DeleteContents();
        AddControl("S1", TypeStart);
        AddControl("S10", TypeStart);
        AddControl("F10", TypeFinishForked);
        AddControl("31");
        AddCourse("A", c.start, c.finish, {}, "7");
        EXPECT_EQ(CourseData(doc).substr(0, 20), std::string("A         7 0 ") + c.fields)
            << c.start << " / " << c.finish;
    }
}

TEST_F(CourseDataExportTest, RelayCourseExportsItsFirstVariation) {
    for (const char* code : {"31", "32", "33", "34", "35", "36"})
        AddControl(code, TypeNormal);
    AddCourse("Relay", "", "", {Plain("31"), Fork("32", "33"), Plain("34"), Fork("35", "36")}, "5000");
    EXPECT_EQ(CourseData(doc),
              "Relay     5000 4       " + std::string(10, ' ') + "\r\nRelay     \r\n31 32 34 35 \r\n\x1A");
}

TEST_F(CourseDataExportTest, TextIsWrittenInCodePage850) {
    AddControl("Ø1", TypeNormal);
    // Ten characters but more bytes in UTF-8: the cut counts the exported bytes.
    AddCourse("ÆrøskøbingX", "", "", {Plain("Ø1")}, "1", "€ 5");
    AddClass("Åsen€", "ÆrøskøbingX");
    const std::string expected = "\x92r\x9Bsk\x9B"
                                 "bing1 1       ? 5       \r\n"
                                 "\x8Fsen?     \r\n"
                                 "\x9D"
                                 "1 \r\n\x1A";
    EXPECT_EQ(CourseData(doc), expected);
}

class CourseDataFileTest : public CourseDataExportTest {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("orvane-coursedata-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(CourseDataFileTest, WritesTheBytesAndLeavesTheEventUnchanged) {
    AddControl("31");
    AddCourse("A", "", "", {Plain("31")}, "100");
    const auto path = (dir / kCourseDataFileName).string();
    ExportCourseData(doc, path);
    const std::string bytes = CourseData(doc);
    EXPECT_EQ(ReadWholeFile(path), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CourseDataFileTest, AFailedWriteLeavesNoFile) {
    AddCourse("A", "", "", {}, "100");
    const auto path = (dir / "missing" / "banedata.tmp").string();
    try {
        ExportCourseData(doc, path);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "An unexpected error occurred while writing " + path + ".\nNo such file or directory");
    }
    // A directory in the way: the rename fails after everything was written.
    fs::create_directories(dir / "taken" / "inside");
    EXPECT_THROW(ExportCourseData(doc, (dir / "taken").string()), FileError);
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

} // namespace
