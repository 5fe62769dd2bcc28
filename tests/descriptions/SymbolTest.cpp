#include "descriptions/Symbol.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A small metafile: header, one LineTo, end of file.
std::vector<std::uint8_t> Metafile() {
    std::vector<std::uint8_t> m;
    for (std::uint32_t w : {1u, 9u, 0x300u})
        Put16(m, w);
    Put32(m, 17); // total size in words
    Put16(m, 0);
    Put32(m, 5);
    Put16(m, 0);
    for (std::uint32_t w : {5u, 0u, 0x213u, 40u, 30u, 3u, 0u, 0u})
        Put16(m, w);
    return m;
}

struct Box {
    int left, top, right, bottom;
};

std::vector<std::uint8_t> PlaceableFile(Box b, std::uint32_t unitsPerInch,
                                        const std::vector<std::uint8_t>& metafile) {
    std::vector<std::uint8_t> f;
    Put32(f, 0x9AC6CDD7);
    Put16(f, 0);
    for (int v : {b.left, b.top, b.right, b.bottom})
        Put16(f, static_cast<std::uint16_t>(v));
    Put16(f, unitsPerInch);
    Put32(f, 0);
    Put16(f, 0);
    f.insert(f.end(), metafile.begin(), metafile.end());
    return f;
}

CSymbol Titled() {
    CSymbol s;
    s.code = "1.1";
    s.danishTitle = "Dansk";
    s.englishTitle = "English";
    s.germanTitle = "Deutsch";
    s.frenchTitle = "Français";
    s.italianTitle = "Italiano";
    s.swedishTitle = "Svenska";
    s.australianTitle = "Aussie";
    return s;
}

struct LanguageCase {
    std::uint16_t language;
    const char* title;
};

class TitleLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TitleLanguage, ChoosesByPrimaryLanguageAndAustralia) {
    EXPECT_EQ(Titled().GetTitle(GetParam().language), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Symbol, TitleLanguage,
                         ::testing::Values(LanguageCase{0x0406, "Dansk"}, LanguageCase{0x040F, "Dansk"},
                                           LanguageCase{0x0414, "Dansk"}, LanguageCase{0x0814, "Dansk"},
                                           LanguageCase{0x0407, "Deutsch"}, LanguageCase{0x0C07, "Deutsch"},
                                           LanguageCase{0x0409, "English"}, LanguageCase{0x0809, "English"},
                                           LanguageCase{0x0C09, "Aussie"}, LanguageCase{0x040C, "Français"},
                                           LanguageCase{0x0410, "Italiano"}, LanguageCase{0x041D, "Svenska"},
                                           LanguageCase{0x081D, "Svenska"}, LanguageCase{0x0419, "English"},
                                           LanguageCase{0x0000, "English"}, LanguageCase{0x0C06, "Dansk"}));

TEST(Symbol, DisplayStringIsCodeBlankTitle) {
    EXPECT_EQ(Titled().GetDisplayString(SymbolLanguage::German), "1.1 Deutsch");
    EXPECT_EQ(CSymbol{}.GetDisplayString(SymbolLanguage::English), " ");
}

struct SortKeyCase {
    const char* code;
    const char* key;
};

class SortKey : public ::testing::TestWithParam<SortKeyCase> {};

TEST_P(SortKey, InsertsZeroAndPadsToSixCharacters) {
    CSymbol s;
    s.code = GetParam().code;
    EXPECT_EQ(s.GetSortKey(), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Symbol, SortKey,
                         ::testing::Values(SortKeyCase{"1.1", "1.01  "}, SortKeyCase{"1.2", "1.02  "},
                                           SortKeyCase{"1.10", "1.10  "}, SortKeyCase{"8.1a", "8.01a "},
                                           SortKeyCase{"8.1abc", "8.01ab"}, SortKeyCase{"8.01", "8.01  "},
                                           SortKeyCase{"10.1", "10.1  "}, SortKeyCase{"a.1b", "a.1b  "},
                                           SortKeyCase{"abc", "ab0c  "}, SortKeyCase{"12", "12    "},
                                           SortKeyCase{"", "      "}, SortKeyCase{"8.1é", "8.01é "},
                                           SortKeyCase{"1.23456789", "1.2345"}));

struct PasteCase {
    std::int32_t x, y;
    SymbolScale scale;
};

class PasteScale : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteScale, LongerSideAt80OrSmallPicturesBySeven) {
    EXPECT_EQ(PastedScale(GetParam().x, GetParam().y), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Symbol, PasteScale,
    ::testing::Values(PasteCase{1000, 500, {80, 40, 10, 30}}, PasteCase{350, 700, {50, 100, 25, 0}},
                      PasteCase{500, 1000, {40, 80, 30, 10}},
                      // 80 × 333 / 1000 rounds to 27; the offset truncates 36.5.
                      PasteCase{1000, 333, {80, 27, 10, 36}}, PasteCase{701, 100, {80, 11, 10, 44}},
                      PasteCase{700, 700, {100, 100, 0, 0}}, PasteCase{10, 11, {1, 2, 49, 49}},
                      PasteCase{0, 0, {0, 0, 50, 50}}));

TEST(Symbol, PastedPictureKeepsItsBytesAndExtents) {
    const auto wmf = Metafile();
    CSymbol s;
    s.SetPicture(PastedPicture(8, 1000, 500, wmf));
    EXPECT_EQ(s.mappingMode, 8);
    EXPECT_EQ(s.xExtent, 1000);
    EXPECT_EQ(s.yExtent, 500);
    EXPECT_EQ(s.metafile, wmf);
    EXPECT_EQ(s.GetScale(), (SymbolScale{80, 40, 10, 30}));
}

TEST(Symbol, AppliedScalesCentreWithARoundedHalf) {
    EXPECT_EQ(AppliedScale(75, 75), (SymbolScale{75, 75, 13, 13})); // pasting would give 12
    EXPECT_EQ(AppliedScale(100, 0), (SymbolScale{100, 0, 0, 50}));
    EXPECT_EQ(AppliedScale(120, 125), (SymbolScale{120, 125, -10, -13}));
    EXPECT_EQ(EnlargedScale({80, 95, 10, 3}), (SymbolScale{88, 105, 6, -3}));
    EXPECT_EQ(ShrunkScale({80, 95, 10, 3}), (SymbolScale{72, 86, 14, 7}));
}

struct PlaceableCase {
    Box box;
    std::uint32_t unitsPerInch;
    std::int32_t xExtent, yExtent;
    SymbolScale scale;
};

class PlaceableHeader : public ::testing::TestWithParam<PlaceableCase> {};

TEST_P(PlaceableHeader, GivesExtentsInHundredthsOfMillimetresAndCentredScale) {
    const auto& c = GetParam();
    const auto wmf = Metafile();
    const auto r = ReadPlaceableMetafile(PlaceableFile(c.box, c.unitsPerInch, wmf));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.picture.mappingMode, 8);
    EXPECT_EQ(r.picture.xExtent, c.xExtent);
    EXPECT_EQ(r.picture.yExtent, c.yExtent);
    EXPECT_EQ(r.picture.scale, c.scale);
    EXPECT_EQ(r.picture.metafile, wmf);
}

INSTANTIATE_TEST_SUITE_P(Symbol, PlaceableHeader,
                         ::testing::Values(
                             // 1000 × 2540 / 1440 = 1763.9, truncated.
                             PlaceableCase{{0, 0, 1000, 500}, 1440, 1763, 881, {80, 40, 10, 30}},
                             PlaceableCase{{100, 200, 1100, 700}, 1440, 1763, 881, {80, 40, 10, 30}},
                             // Integer division: 600 × 80 / 900 = 53.3.
                             PlaceableCase{{0, 0, 600, 900}, 2540, 600, 900, {53, 80, 23, 10}},
                             PlaceableCase{{0, 0, 800, 100}, 2540, 800, 100, {80, 10, 10, 45}},
                             PlaceableCase{{0, 0, 799, 799}, 2540, 799, 799, {114, 114, -7, -7}},
                             PlaceableCase{{0, 0, 350, 140}, 1000, 889, 355, {50, 20, 25, 40}},
                             PlaceableCase{{-500, -300, 500, 300}, 1000, 2540, 1524, {80, 48, 10, 26}}));

TEST(Symbol, PlaceableMetafileFailures) {
    const auto wmf = Metafile();
    const auto good = PlaceableFile({0, 0, 100, 100}, 1000, wmf);
    auto wrongKey = good;
    wrongKey[0] ^= 1;
    auto noUnits = PlaceableFile({0, 0, 100, 100}, 0, wmf);
    auto claimsMore = good;
    claimsMore[22 + 6] = 18; // 36 bytes, the file holds 34
    auto tooSmall = good;
    tooSmall[22 + 6] = 8; // 16 bytes: less than its own header

    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        std::string error;
    } cases[] = {
        {"empty", {}, PictureFileError::NotPlaceable()},
        {"placeable header cut", {good.begin(), good.begin() + 21}, PictureFileError::NotPlaceable()},
        {"wrong key", wrongKey, PictureFileError::NotPlaceable()},
        {"no metafile header", {good.begin(), good.begin() + 22 + 17}, PictureFileError::NotPlaceable()},
        {"no units per inch", noUnits, PictureFileError::NotPlaceable()},
        {"records cut", {good.begin(), good.end() - 1}, PictureFileError::Unreadable()},
        {"claims more than the file", claimsMore, PictureFileError::Unreadable()},
        {"smaller than its header", tooSmall, PictureFileError::Unreadable()},
    };
    for (const auto& c : cases) {
        const auto r = ReadPlaceableMetafile(c.file);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_TRUE(r.picture.metafile.empty()) << c.name;
    }
}

TEST(Symbol, PlaceableMetafileStopsWhereItsHeaderSays) {
    const auto wmf = Metafile();
    auto file = PlaceableFile({0, 0, 100, 100}, 1000, wmf);
    file.insert(file.end(), {0xAA, 0xBB, 0xCC});
    const auto r = ReadPlaceableMetafile(file);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.picture.metafile, wmf);
}

TEST(Symbol, PictureFileFromDisk) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto missing = (dir / "orvane-no-such-picture.wmf").string();
    EXPECT_EQ(ReadPlaceableMetafileFile(missing).error,
              "File not found\n" + missing + ": No such file or directory");
    const auto path = dir / ("orvane-symbol-" + std::to_string(::getpid()) + ".wmf");
    const auto file = PlaceableFile({0, 0, 1000, 500}, 1440, Metafile());
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
    }
    const auto r = ReadPlaceableMetafileFile(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.picture.metafile, Metafile());
    EXPECT_EQ(r.picture.xExtent, 1763);
}

} // namespace
