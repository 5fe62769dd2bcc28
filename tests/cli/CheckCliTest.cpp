#include "CliFixture.h"
#include "model/EventDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

using CheckCliTest = CliFixture;

// The library the build generates beside the programs; the tests run elsewhere.
const std::string kLibrary = ORVANE_BINARY_DIR "/src/WORVSYMS.DAT";

TEST_F(CheckCliTest, ExampleEventIsClean) {
    const std::string example = std::string(ORVANE_SOURCE_DIR) + "/examples/forest-cup.wcd";
    EXPECT_EQ(Run({"check", example, "--library", kLibrary}), 0) << out.str() << err.str();
    EXPECT_EQ(out.str(), "Checking controls...\nChecking courses...\nChecking classes...\n");
    EXPECT_EQ(Run({"check", example, "--library", kLibrary, "--no-classes"}), 0);
    EXPECT_EQ(out.str(), "Checking controls...\nChecking courses...\n");
}

TEST_F(CheckCliTest, SymbolsMissingFromTheLibraryAreReported) {
    EventDocument doc;
    auto control = std::make_unique<CControl>(&doc);
    control->columns[CControl::kColumnB].first = "31";
    control->columns[3] = {DescriptionColumn::OneSymbol, 0, "qq.1", ""};
    doc.AddLoadedControl(std::move(control));
    control = std::make_unique<CControl>(&doc);
    control->columns[CControl::kColumnB].first = "32";
    control->columns[4] = {DescriptionColumn::TwoSymbols, 0, "1.1", "8.99"};
    doc.AddLoadedControl(std::move(control));
    doc.SaveFile(Path("symbols.wcd"));

    const std::string expected = "Checking controls...\n31: Column D, symbol \"qq.1\" does not exist.\n"
                                 "32: Column E, symbol \"8.99\" does not exist.\nChecking courses...\n";
    EXPECT_EQ(Run({"check", Path("symbols.wcd"), "--no-classes", "--library", kLibrary}), 1);
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(err.str(), "");

    // The library beside the program, as the window's check uses it.
    const std::string cli = ORVANE_BINARY_DIR "/src/orvane-cli";
    const std::string command = cli + " check " + Path("symbols.wcd") + " --no-classes > " + Path("out.txt");
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
    const auto printed = ReadWholeFile(Path("out.txt"));
    EXPECT_EQ(std::string(printed.begin(), printed.end()), expected);

    // Another library: there even 1.1 is missing.
    EXPECT_EQ(Run({"check", Path("symbols.wcd"), "--library", Path("none.dat")}), 2);
    EXPECT_EQ(err.str(),
              "Cannot read symbols from file\n" + Path("none.dat") + ": No such file or directory\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(CheckCliTest, ErrorsAreListedUnderTheirHeadings) {
    EventDocument doc;
    auto course = std::make_unique<CCourse>(&doc);
    course->SetName("A");
    doc.AddLoadedCourse(std::move(course));
    auto cls = std::make_unique<CClass>(&doc);
    cls->SetName("H21");
    cls->course = "B";
    doc.AddLoadedClass(std::move(cls));
    doc.SaveFile(Path("bad.wcd"));

    EXPECT_EQ(Run({"check", Path("bad.wcd"), "--library", kLibrary}), 1);
    EXPECT_EQ(out.str(), "Checking controls...\nChecking courses...\nA: Please define start point\n"
                         "Checking classes...\nH21: Course \"B\" does not exist\n");
    EXPECT_EQ(Run({"check", Path("bad.wcd"), "--no-classes", "--library", kLibrary}), 1);
    EXPECT_EQ(out.str(), "Checking controls...\nChecking courses...\nA: Please define start point\n");
}

TEST_F(CheckCliTest, UnreadableFileOrBadOption) {
    EXPECT_EQ(Run({"check", Path("missing.wcd")}), 2);
    EXPECT_NE(err.str().find("missing.wcd"), std::string::npos);
    EXPECT_EQ(Run({"check", Path("missing.wcd"), "--classes"}), 2);
    EXPECT_NE(err.str().find("Usage"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
}

} // namespace
