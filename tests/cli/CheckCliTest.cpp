#include "CliFixture.h"
#include "model/EventDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using CheckCliTest = CliFixture;

TEST_F(CheckCliTest, ExampleEventIsClean) {
    const std::string example = std::string(ORVANE_SOURCE_DIR) + "/examples/forest-cup.wcd";
    EXPECT_EQ(Run({"check", example}), 0) << out.str() << err.str();
    EXPECT_EQ(out.str(), "Checking controls...\nChecking courses...\nChecking classes...\n");
    EXPECT_EQ(Run({"check", example, "--no-classes"}), 0);
    EXPECT_EQ(out.str(), "Checking controls...\nChecking courses...\n");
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

    EXPECT_EQ(Run({"check", Path("bad.wcd")}), 1);
    EXPECT_EQ(out.str(), "Checking controls...\nChecking courses...\nA: Please define start point\n"
                         "Checking classes...\nH21: Course \"B\" does not exist\n");
    EXPECT_EQ(Run({"check", Path("bad.wcd"), "--no-classes"}), 1);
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
