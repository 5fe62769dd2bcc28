#include "platform/CodePage.h"
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    for (CodePage cp : {CodePage::Windows1252, CodePage::Oem850}) {
        const auto back = FromUtf8(ToUtf8(all, cp), cp);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, all);
    }
}

TEST(CodePage, KnownCharacters) {
    EXPECT_EQ(ToUtf8("\x80\xC6\xD8\xC5\x81", CodePage::Windows1252), "€ÆØÅ\u0081");
    EXPECT_EQ(ToUtf8("\x92\x9D\x8F\x91\x9B\x86", CodePage::Oem850), "ÆØÅæøå");
    EXPECT_EQ(*FromUtf8("Müller", CodePage::Oem850), "M\x81ller");
}

TEST(CodePage, CharactersOutsideThePageAreRefused) {
    EXPECT_FALSE(CanEncode("Łódź", CodePage::Windows1252));
    EXPECT_FALSE(CanEncode("€", CodePage::Oem850));
    EXPECT_TRUE(CanEncode("Straße 5½", CodePage::Windows1252));
    EXPECT_EQ(FromUtf8Lossy("aŁb", CodePage::Windows1252), "a?b");
}

TEST(Utf8, CharactersNotBytes) {
    EXPECT_EQ(utf8::Length("ÆØÅ"), 3u);
    EXPECT_EQ(utf8::Prefix("ÆØÅÖ", 3), "ÆØÅ");
    EXPECT_EQ(utf8::Prefix("1234", 3), "123");
    EXPECT_EQ(utf8::Trim(" \t31 \n"), "31");
    EXPECT_EQ(utf8::Trim("   "), "");
    // A stray byte counts as one character and is kept.
    EXPECT_EQ(utf8::Length("a\xC3"), 2u);
}

} // namespace
