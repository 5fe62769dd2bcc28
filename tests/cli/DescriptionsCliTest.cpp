#include "CliFixture.h"
#include "model/EventBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using DescriptionsCliTest = CliFixture;

const std::string kExample = ORVANE_SOURCE_DIR "/examples/forest-cup.wcd";
const std::string kLibrary = ORVANE_BINARY_DIR "/src/WORVSYMS.DAT";

std::string Capture(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

class Printing : public DescriptionsCliTest {
protected:
    // A settings file of this test's own, so that the person's settings play no part.
    void SetUp() override {
        DescriptionsCliTest::SetUp();
        Write("settings.ini", "");
    }
    int Print(std::vector<std::string> args) {
        args.insert(args.end(), {"--library", kLibrary, "--settings", Path("settings.ini")});
        return Run(args);
    }
};

TEST_F(Printing, ExampleSheetsAndAllControlsAsPdf) {
    ASSERT_EQ(Print({"descriptions", kExample, "--pdf", Path("all.pdf")}), 0) << err.str();
    EXPECT_EQ(out.str(), Path("all.pdf") + ": 34 sheets on 11 pages\n");
    const std::string text = Capture("pdftotext " + Path("all.pdf") + " -");
    EXPECT_NE(text.find("Forest Cup 2026"), std::string::npos);
    EXPECT_NE(text.find("Variation: 1 (BAA)"), std::string::npos);
    EXPECT_NE(text.find("33 Earth wall Deep, Part"), std::string::npos) << "the textual course";

    ASSERT_EQ(Print({"descriptions", kExample, "--pdf", Path("two.pdf"), "--item", "Novice", "--item", "A"}),
              0)
        << err.str();
    EXPECT_EQ(out.str(), Path("two.pdf") + ": 2 sheets on 1 pages\n");
    ASSERT_EQ(Print({"descriptions", kExample, "--pdf", Path("big.pdf"), "--item", "A", "--box", "12"}), 0);
    EXPECT_EQ(out.str(), Path("big.pdf") + ": 1 sheets on 2 pages\n") << "one column of 22 rows, cut";

    ASSERT_EQ(Print({"allcontrols", kExample, "--pdf", Path("controls.pdf")}), 0) << err.str();
    EXPECT_EQ(out.str(), Path("controls.pdf") + ": 45 controls on 1 pages\n");
    EXPECT_NE(Capture("pdfinfo " + Path("controls.pdf")).find("Pages:           1\n"), std::string::npos);
}

TEST_F(Printing, SettingsOutOfTheirRangePrintAsTheDefaults) {
    // Margins and fonts as a hand-edited file may hold them: the defaults are used instead.
    Write("settings.ini", "[General]\nMargins=2147483647,-2147483648,2147483647,2147483647\n"
                          "CDHeaderFont=2147483647,0,0,0,700,0,0,0,0,0,0,0,48,\\\\Arial Narrow\\\\\n"
                          "CDNumberFont=-2147483648,0,0,0,700,0,0,0,0,0,0,0,48,\\\\Arial Narrow\\\\\n"
                          "ListingFont=-42,2147483647,0,0,400,0,0,0,0,0,0,0,48,\\\\Arial\\\\\n");
    ASSERT_EQ(Print({"descriptions", kExample, "--pdf", Path("all.pdf")}), 0) << err.str();
    EXPECT_EQ(out.str(), Path("all.pdf") + ": 34 sheets on 11 pages\n");
    ASSERT_EQ(Print({"allcontrols", kExample, "--pdf", Path("controls.pdf")}), 0) << err.str();
    EXPECT_EQ(out.str(), Path("controls.pdf") + ": 45 controls on 1 pages\n");
    WriteBytes("none.dat", {0, 0});
    ASSERT_EQ(Run({"cards", kExample, "--pdf", Path("cards.pdf"), "--settings", Path("settings.ini"),
                   "--punches", Path("none.dat")}),
              0)
        << err.str();
    EXPECT_EQ(out.str(), Path("cards.pdf") + ": 34 cards on 9 pages\n");
}

TEST_F(Printing, CheckErrorsStopPrintingUnlessSkipped) {
    EventDocument doc;
    doc.SetName("Cup");
    build::Control(doc, "S1", TypeStart);
    build::Control(doc, "31");
    build::Control(doc, "F1", TypeFinishFull);
    build::Course(doc, "A", "S1", "F1", {build::Entry({"31"})});
    build::Class(doc, "H21", "A");
    build::Class(doc, "D21", "B");
    doc.SaveFile(Path("bad.wcd"));

    EXPECT_EQ(Print({"descriptions", Path("bad.wcd"), "--pdf", Path("bad.pdf"), "--item", "D21"}), 1);
    EXPECT_NE(out.str().find("D21: Course \"B\" does not exist"), std::string::npos) << out.str();
    EXPECT_FALSE(std::filesystem::exists(Path("bad.pdf")));

    ASSERT_EQ(Print({"descriptions", Path("bad.wcd"), "--pdf", Path("bad.pdf"), "--item", "D21", "--item",
                     "H21", "--no-check"}),
              0);
    EXPECT_EQ(err.str(), "Cannot print class D21  The class should run course B  Please create the course or "
                         "change the class to run an existing course.\n");
    EXPECT_EQ(out.str(), Path("bad.pdf") + ": 1 sheets on 1 pages\n");

    EXPECT_EQ(
        Print({"descriptions", Path("bad.wcd"), "--pdf", Path("none.pdf"), "--item", "D21", "--no-check"}),
        1);
    EXPECT_FALSE(std::filesystem::exists(Path("none.pdf")));
}

TEST_F(Printing, BadRequestsWriteNothing) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--item", "Nobody"}, 2, "There is no course or class \"Nobody\" in the event."},
        {{"--box", "0"}, 2, "The box side length must be"},
        {{"--box", "7mm"}, 2, "The box side length must be"},
        {{"--box", "30"}, 1, "There is not enough room across the page."},
        {{"--colour", "red"}, 2, "Unknown option --colour"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"descriptions", kExample, "--pdf", Path("x.pdf")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Print(args), c.status) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists(Path("x.pdf")));
    }
    EXPECT_EQ(Run({"descriptions", kExample}), 2) << "no --pdf";
    EXPECT_EQ(Print({"allcontrols", Path("missing.wcd"), "--pdf", Path("x.pdf")}), 2);
}

TEST_F(DescriptionsCliTest, FilesThatCannotBeReadAreNamedWithTheReason) {
    const std::string library = kLibrary;
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--settings", Path("missing.ini")},
         "Failed to open document.\n" + Path("missing.ini") + ": No such file or directory\n"},
        {{"--settings", Path("broken.ini")},
         "Unexpected file format.\n" + Path("broken.ini") + ": The file is not of the expected kind.\n"},
        {{"--settings", dir.string()}, "Failed to open document.\n" + dir.string() + ": Is a directory\n"},
        {{"--library", Path("missing.dat")},
         "Cannot read symbols from file\n" + Path("missing.dat") + ": No such file or directory\n"},
    };
    for (const std::string command : {"descriptions", "allcontrols", "cards"}) {
        // Qt keeps an INI file it has read for the rest of the process and does not parse it
        // again: each command gets a broken file of its own, as each run of the tool does.
        Write("broken.ini", "[General\nMargins=1,2,3,4\n# " + command + "\n");
        for (const Case& c : cases) {
            if (command == std::string("cards") && c.args[0] == "--library") continue;
            std::vector<std::string> args = {command, kExample, "--pdf", Path("x.pdf")};
            args.insert(args.end(), c.args.begin(), c.args.end());
            if (c.args[0] != "--library" && command != std::string("cards"))
                args.insert(args.end(), {"--library", library});
            EXPECT_EQ(Run(args), 2) << command << " " << c.args[1];
            EXPECT_EQ(err.str(), c.message) << command;
            EXPECT_FALSE(std::filesystem::exists(Path("x.pdf")));
        }
    }
    Write("settings.ini", "");
    EXPECT_EQ(Run({"descriptions", kExample, "--pdf", Path("no/such/folder/x.pdf"), "--library", library,
                   "--settings", Path("settings.ini")}),
              2);
    EXPECT_EQ(err.str(), "An unexpected error occurred while writing " + Path("no/such/folder/x.pdf") +
                             ".\nNo such file or directory\n");
}

// The tool is used on servers: no display and no Qt variable may be needed.
TEST_F(DescriptionsCliTest, RunsWithoutAnyDisplay) {
    const std::string cli = ORVANE_BINARY_DIR "/src/orvane-cli";
    const std::string command = "env -i HOME=" + dir.string() + " " + cli + " allcontrols " + kExample +
                                " --pdf " + Path("bare.pdf") + " 2>&1; echo status=$?";
    const std::string output = Capture(command);
    EXPECT_NE(output.find("status=0"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(Path("bare.pdf")));
}

} // namespace
