#include "CliFixture.h"
#include "model/OldEventFile.h"
#include "platform/FileIO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class CliTest : public CliFixture {
protected:
    json Dump(const std::string& name) {
        EXPECT_EQ(Run({"dump", Path(name)}), 0) << err.str();
        return json::parse(out.str());
    }
};

TEST_F(CliTest, BuildFillsMissingKeysWithNewEventDefaults) {
    Write("e.json", R"({"name": "Spring Cup", "controls": [{"code": "31", "position": [100, -200]}],
                        "courses": [{"name": "A", "start": "S1", "finish": "F1",
                                     "entries": [{"branched": 1, "codes": ["31", "32", "", ""]}]}],
                        "classes": [{"name": "H21", "course": "A", "competitors": 40}]})");
    ASSERT_EQ(Run({"build", Path("e.json"), Path("e.wcd")}), 0) << err.str();
    const json j = Dump("e.wcd");
    EXPECT_EQ(j["version"], 6405);
    EXPECT_EQ(j["name"], "Spring Cup");
    EXPECT_EQ(j["mapScale"], 15000);
    EXPECT_EQ(j["descriptionsBoxWidth"], 7);
    EXPECT_EQ(j["card"]["boxes"].size(), 30u);
    EXPECT_EQ(j["plot"]["transform"]["c"], 1.0);
    const json& c = j["controls"][0];
    EXPECT_EQ(c["position"], json::array({100, -200}));
    EXPECT_EQ(c["usesPredefinedPunch"], true);
    EXPECT_EQ(c["punch"].size(), 11u);
    EXPECT_EQ(c["columns"].size(), 6u);
    const json& course = j["courses"][0];
    EXPECT_EQ(course["relayLegs"], 2);
    EXPECT_EQ(course["groupLimits"], "B");
    EXPECT_EQ(course["variationCount"], 2);
    EXPECT_EQ(course["useCalculatedLength"], true);
    EXPECT_EQ(j["classes"][0]["competitors"], 40);
}

TEST_F(CliTest, DumpBuildsBackToTheSameFile) {
    WriteBytes("old.wcd", OldEventFile(6405));
    ASSERT_EQ(Run({"save", Path("old.wcd"), Path("a.wcd")}), 0) << err.str();
    ASSERT_EQ(Run({"dump", Path("a.wcd")}), 0);
    Write("a.json", out.str());
    ASSERT_EQ(Run({"build", Path("a.json"), Path("b.wcd")}), 0) << err.str();
    EXPECT_EQ(ReadWholeFile(Path("a.wcd")), ReadWholeFile(Path("b.wcd")));
}

TEST_F(CliTest, OldFilesDumpConvertedAndSaveUpgraded) {
    for (int v : {604, 620, 6101}) {
        WriteBytes("old.wcd", OldEventFile(v));
        json j = Dump("old.wcd");
        EXPECT_EQ(j["version"], v);
        EXPECT_EQ(j["controls"][0]["position"],
                  v < 605 ? json::array({1000, 2000}) : json::array({100, 200}));
        EXPECT_EQ(j["controls"][0]["emitCode"], v < 625 ? 31 : 77);
        EXPECT_EQ(j["pageOrigin"], v < 608 ? json::array({120, 340}) : json::array({12, 34}));
        ASSERT_EQ(Run({"save", Path("old.wcd"), Path("new.wcd")}), 0);
        json upgraded = Dump("new.wcd");
        EXPECT_EQ(upgraded["version"], 6405);
        j["version"] = 6405;
        EXPECT_EQ(upgraded, j);
    }
}

TEST_F(CliTest, BadInputEndsWithAMessageAndStatus2) {
    WriteBytes("newer.wcd", OldEventFile(6500));
    EXPECT_EQ(Run({"dump", Path("newer.wcd")}), 2);
    EXPECT_NE(err.str().find("You need version 6500 to read this file"), std::string::npos);
    EXPECT_NE(err.str().find("Unexpected file format."), std::string::npos);
    EXPECT_TRUE(out.str().empty());

    auto cut = OldEventFile(6405);
    cut.resize(cut.size() / 2);
    WriteBytes("cut.wcd", cut);
    EXPECT_EQ(Run({"dump", Path("cut.wcd")}), 2);
    EXPECT_EQ(err.str(), "Unexpected file format.\n" + Path("cut.wcd") + ": The file ends too early.\n");
    EXPECT_TRUE(out.str().empty());

    EXPECT_EQ(Run({"dump", Path("absent.wcd")}), 2);
    EXPECT_EQ(err.str(), "Failed to open document.\n" + Path("absent.wcd") + ": No such file or directory\n");

    EXPECT_EQ(Run({"dump", dir.string()}), 2);
    EXPECT_EQ(err.str(), "Failed to open document.\n" + dir.string() + ": Is a directory\n");

    WriteBytes("good.wcd", OldEventFile(6405));
    EXPECT_EQ(Run({"save", Path("good.wcd"), Path("no/such/dir.wcd")}), 2);
    EXPECT_EQ(err.str(), "An unexpected error occurred while writing " + Path("no/such/dir.wcd") +
                             ".\nNo such file or directory\n");

    EXPECT_EQ(Run({"build", Path("absent.json"), Path("b.wcd")}), 2);
    EXPECT_EQ(err.str(),
              "Failed to open document.\n" + Path("absent.json") + ": No such file or directory\n");
}

TEST_F(CliTest, BuildRefusesBadJson) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\"name\": ", "not a valid event description"},
        {"[1, 2]", "not a valid event description"},
        {R"({"name": "Łódź"})", "cannot be stored in an event file"},
        {R"({"mapScale": 3000000000})", "out of range"},
        {R"({"mapScale": 1e300})", "out of range"},
        {R"({"mapScale": -1e19})", "out of range"},
        {R"({"mapScale": 1.5})", "not a valid event description"},
        {R"({"controls": [{"code": 31}]})", "not a valid event description"},
        {R"({"controls": [5]})", "not a valid event description"},
        {R"({"controls": [{"code": "31", "punch": [256]}]})", "out of range"},
        {R"({"pageOrigin": [1]})", "not a valid event description"},
    };
    for (const auto& [text, message] : cases) {
        Write("bad.json", text);
        EXPECT_EQ(Run({"build", Path("bad.json"), Path("bad.wcd")}), 2) << text;
        EXPECT_NE(err.str().find(message), std::string::npos) << text << " -> " << err.str();
        EXPECT_FALSE(fs::exists(Path("bad.wcd"))) << text;
    }
}

TEST_F(CliTest, UsageAndHelp) {
    EXPECT_EQ(Run({}), 2);
    EXPECT_NE(err.str().find("Usage: orvane-cli"), std::string::npos);
    EXPECT_EQ(Run({"dump"}), 2);
    EXPECT_EQ(Run({"frobnicate", "x"}), 2);
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("build EVENT.json OUT.wcd"), std::string::npos);
}

TEST_F(CliTest, BundledExampleIsBuiltFromItsJson) {
    const std::string src = ORVANE_SOURCE_DIR;
    ASSERT_EQ(Run({"build", src + "/examples/forest-cup.json", Path("example.wcd")}), 0) << err.str();
    EXPECT_EQ(ReadWholeFile(Path("example.wcd")), ReadWholeFile(src + "/examples/forest-cup.wcd"))
        << "examples/forest-cup.wcd is out of date: rebuild it with orvane-cli build";
}

// The user guide names only commands the tool has.
TEST_F(CliTest, TheUserGuideNamesOnlyCommandsOfTheTool) {
    std::ifstream file(ORVANE_SOURCE_DIR "/docs/user-guide.md");
    const std::string guide((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(Run({"--help"}), 0);
    const std::string usage = out.str();
    const std::regex command("orvane-cli ([a-z-]+)");
    int named = 0;
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), command); it != std::sregex_iterator();
         ++it) {
        ++named;
        EXPECT_NE(usage.find("\n  " + (*it)[1].str() + " "), std::string::npos) << (*it)[1].str();
    }
    EXPECT_GE(named, 10);
}

} // namespace
