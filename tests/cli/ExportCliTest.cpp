#include "CliFixture.h"
#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class ExportCliTest : public CliFixture {
protected:
    void BuildEvent() {
        const std::string json = R"({"controls": [{"code": "S1", "type": 1}, {"code": "31"},
                                                  {"code": "F1", "type": 9}],
                                     "courses": [{"name": "A", "start": "S1", "finish": "F1",
                                                  "length": "3100", "useCalculatedLength": false,
                                                  "climb": "80",
                                                  "entries": [{"codes": ["31", "", "", ""]}]}],
                                     "classes": [{"name": "H21", "course": "A"}]})";
        WriteFileAtomically(Path("e.json"), std::vector<std::uint8_t>(json.begin(), json.end()));
        ASSERT_EQ(Run({"build", Path("e.json"), Path("e.wcd")}), 0) << err.str();
    }
};

TEST_F(ExportCliTest, WritesTheCourseDataFile) {
    BuildEvent();
    ASSERT_EQ(Run({"export", "coursedata", Path("e.wcd"), Path("banedata.tmp")}), 0) << err.str();
    const std::string expected = "A         3100 1 S1 F1 80        \r\nH21       \r\n31 \r\n\x1A";
    EXPECT_EQ(ReadWholeFile(Path("banedata.tmp")),
              std::vector<std::uint8_t>(expected.begin(), expected.end()));
    EXPECT_TRUE(out.str().empty());
}

TEST_F(ExportCliTest, FailuresEndWithStatus2AndNoFile) {
    BuildEvent();
    EXPECT_EQ(Run({"export", "ocad", Path("e.wcd"), Path("out")}), 2);
    EXPECT_NE(err.str().find("Usage: orvane-cli"), std::string::npos);
    EXPECT_EQ(Run({"export", "coursedata", Path("e.wcd")}), 2);

    EXPECT_EQ(Run({"export", "coursedata", Path("absent.wcd"), Path("out")}), 2);
    EXPECT_EQ(err.str(), "Failed to open document.\n" + Path("absent.wcd") + ": No such file or directory\n");
    EXPECT_FALSE(fs::exists(Path("out")));

    const std::string target = Path("no/such/banedata.tmp");
    EXPECT_EQ(Run({"export", "coursedata", Path("e.wcd"), target}), 2);
    EXPECT_EQ(err.str(),
              "An unexpected error occurred while writing " + target + ".\nNo such file or directory\n");

    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("export coursedata EVENT.wcd OUT"), std::string::npos);
}

} // namespace
