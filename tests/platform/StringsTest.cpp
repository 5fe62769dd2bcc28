#include "platform/Strings.h"

#include <gtest/gtest.h>

namespace {

class StringsTest : public ::testing::Test {
protected:
    void TearDown() override { Strings::SetLanguage(Language::English); }
};

TEST_F(StringsTest, TextsByNumberInThreeLanguages) {
    Strings::SetLanguage(Language::English);
    EXPECT_EQ(Strings::text(34), "Are you sure you want to delete control \"%s\"?");
    EXPECT_EQ(Strings::text(Text::UnexpectedFormat), "Unexpected file format.");
    for (Language l : {Language::Danish, Language::German}) {
        EXPECT_FALSE(Strings::text(34, l).empty());
        EXPECT_NE(Strings::text(34, l), Strings::text(34, Language::English));
    }
    EXPECT_EQ(Strings::text(99999), "");
}

TEST_F(StringsTest, FormatFillsPrintfAndNumberedPlaceholders) {
    Strings::SetLanguage(Language::English);
    EXPECT_EQ(Strings::Format(Text::DeleteCourseQuestion, {"A"}),
              "Are you sure you want to delete course \"A\"?");
    EXPECT_EQ(Strings::Format(Text::IntegerRange, {"1", "1000000"}),
              "Please enter an integer between 1 and 1000000.");
    EXPECT_EQ(
        Strings::Format(Text::NewerVersion, {"7000"}),
        "This file was created with a newer version of Orvane.  You need version 7000 to read this file");
}

TEST_F(StringsTest, LanguageFollowsTheLocaleName) {
    EXPECT_EQ(Strings::LanguageFromLocale("da_DK.UTF-8"), Language::Danish);
    EXPECT_EQ(Strings::LanguageFromLocale("de_AT"), Language::German);
    EXPECT_EQ(Strings::LanguageFromLocale("en_GB.UTF-8"), Language::English);
    EXPECT_EQ(Strings::LanguageFromLocale("sv_SE"), Language::English);
}

} // namespace
