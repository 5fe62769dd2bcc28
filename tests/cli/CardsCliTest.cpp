#include "CliFixture.h"
#include "cards/Punches.h"
#include "model/EventBuilder.h"
#include "platform/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using CardsCliTest = CliFixture;

const std::string kExample = ORVANE_SOURCE_DIR "/examples/forest-cup.wcd";

TEST_F(CardsCliTest, MasterCardsOfTheExample) {
    Write("settings.ini", "");
    WriteBytes("none.dat", {0, 0});
    const std::vector<std::string> common = {"--settings", Path("settings.ini"), "--punches",
                                             Path("none.dat")};
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.end(), common.begin(), common.end());
        return Run(args);
    };
    ASSERT_EQ(run({"cards", kExample, "--pdf", Path("all.pdf")}), 0) << err.str();
    EXPECT_EQ(out.str(), Path("all.pdf") + ": 34 cards on 9 pages\n")
        << "7 courses and 27 relay variations, 4 a page";

    ASSERT_EQ(run({"cards", kExample, "--pdf", Path("two.pdf"), "--item", "A", "--item", "Relay:5"}), 0)
        << err.str();
    EXPECT_EQ(out.str(), Path("two.pdf") + ": 2 cards on 1 pages\n");

    const std::pair<std::string, std::string> bad[] = {
        {"Nowhere", "There is no course \"Nowhere\" in the event."},
        {"Relay:999", "Course \"Relay\" has no variation 999."},
        {"Relay:x", "\"x\" is not a variation number."},
    };
    for (const auto& [item, message] : bad) {
        EXPECT_EQ(run({"cards", kExample, "--pdf", Path("bad.pdf"), "--item", item}), 2) << item;
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists(Path("bad.pdf")));
    }
    EXPECT_EQ(Run({"cards", kExample}), 2) << "no --pdf";
}

TEST_F(CardsCliTest, PredefinedPunchesListing) {
    PredefinedPunches punches;
    CStandardPunch p;
    p.code = "31";
    p.pattern.Set(0);
    p.pattern.Set(80);
    punches.Add(p);
    p.code = "32";
    p.pattern.ClearAll();
    punches.Add(p);
    ASSERT_TRUE(SavePunchesFile(punches, Path("PUNCHES.DAT")).ok);

    ASSERT_EQ(Run({"listing", "punches", "--punches", Path("PUNCHES.DAT")}), 0) << err.str();
    EXPECT_EQ(out.str(), "\tPunch pattern\n31\t0 80\n32\t\n");
    EXPECT_EQ(err.str(), "");
    // A file named on purpose must be there: a mistyped name would print no patterns at all.
    EXPECT_EQ(Run({"listing", "punches", "--punches", Path("missing.dat")}), 2);
    EXPECT_EQ(err.str(),
              "Failed to open document.\n" + Path("missing.dat") + ": No such file or directory\n");
    EXPECT_EQ(out.str(), "");
    WriteBytes("cut.dat", {2, 0, 0});
    EXPECT_EQ(Run({"cards", kExample, "--pdf", Path("cards.pdf"), "--punches", Path("cut.dat")}), 2);
    EXPECT_EQ(err.str(), "Unexpected file format.\n" + Path("cut.dat") +
                             ": A count in the file is larger than the rest of the file can hold.\n");
    EXPECT_FALSE(std::filesystem::exists(Path("cards.pdf")));
}

// XDG_DATA_HOME, the person's data folder, set for as long as it lives.
class DataHome {
public:
    explicit DataHome(const std::string& dir) {
        if (const char* was = std::getenv("XDG_DATA_HOME")) old_ = was;
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    }
    ~DataHome() { old_ ? ::setenv("XDG_DATA_HOME", old_->c_str(), 1) : ::unsetenv("XDG_DATA_HOME"); }

private:
    std::optional<std::string> old_;
};

// An empty listing says why on standard error: the file holds no punch, cannot be read, or is
// not there, and then where PUNCHES.DAT is looked for.
TEST_F(CardsCliTest, AnEmptyPunchesListingSaysWhy) {
    // A named file that is missing or broken is an error (above); one that holds none says so.
    WriteBytes("empty.dat", {0, 0});
    ASSERT_EQ(Run({"listing", "punches", "--punches", Path("empty.dat")}), 0);
    EXPECT_EQ(out.str(), "\tPunch pattern\n");
    EXPECT_EQ(err.str(), "There are no predefined punches: " + Path("empty.dat") + " holds none.\n");

    // Without --punches: the person's folder, the program's, the installed one.
    const DataDirectories dirs = DataDirectories::OfThisProgram();
    {
        const DataHome home(Path("data"));
        ASSERT_EQ(Run({"listing", "punches"}), 0);
    }
    EXPECT_EQ(err.str(), "There are no predefined punches: PUNCHES.DAT was not found.\n"
                         "PUNCHES.DAT is looked for in these folders, in this order:\n" +
                             Path("data") + "/orvane\n" + dirs.program + "\n" + dirs.installed + "\n");

    std::filesystem::create_directories(dir / "data" / "orvane");
    WriteBytes("data/orvane/PUNCHES.DAT", {0, 0});
    {
        const DataHome home(Path("data"));
        ASSERT_EQ(Run({"listing", "punches", "--pdf", Path("punches.pdf")}), 0);
    }
    EXPECT_EQ(err.str(),
              "There are no predefined punches: " + Path("data/orvane/PUNCHES.DAT") + " holds none.\n");
}

} // namespace
