#include "descriptions/DescriptionPages.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failures: placements as their fields.
void PrintTo(const SheetPlacement& p, std::ostream* os) {
    *os << "{" << p.sheet << ", " << p.column << ", " << p.rowOffset << ", " << p.first << ", " << p.limit
        << "}";
}

void PrintTo(const ControlPlacement& p, std::ostream* os) {
    *os << "{" << p.control << ", " << p.rowOffset << ", " << p.limit << ", " << p.thickBottom << "}";
}

namespace {

// Printable extents, 0.1 mm, that give exactly the wanted sheets across and rows down at 7 mm.
constexpr std::int32_t Width(int across) {
    return across * 561 + 1;
}
constexpr std::int32_t Height(int rows) {
    return rows * 70 + 1;
}

using Page = std::vector<SheetPlacement>;

std::vector<Page> Plan(std::vector<int> sheets, int across, int rows) {
    auto plan = PlanDescriptionPages(sheets, Width(across), Height(rows), 7);
    EXPECT_TRUE(plan);
    return plan ? plan->pages : std::vector<Page>{};
}

struct GeometryCase {
    std::int32_t width, height;
    int boxMm;
    std::optional<std::pair<int, int>> acrossAndRows; // nothing: message 28
};

class DescriptionPagesGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(DescriptionPagesGeometry, CountsSheetsAcrossAndRowsDown) {
    const GeometryCase& c = GetParam();
    const std::vector<int> sheets{5};
    auto plan = PlanDescriptionPages(sheets, c.width, c.height, c.boxMm);
    ASSERT_EQ(plan.has_value(), c.acrossAndRows.has_value());
    if (plan) {
        EXPECT_EQ(plan->across, c.acrossAndRows->first);
        EXPECT_EQ(plan->rowsPerPage, c.acrossAndRows->second);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DescriptionPagesGeometry,
                         testing::Values(GeometryCase{1900, 2770, 7, {{3, 39}}}, // (1900 - 1) / 561
                                         GeometryCase{562, 71, 7, {{1, 1}}},
                                         GeometryCase{1900, 2770, 5, {{4, 55}}},
                                         GeometryCase{561, 2770, 7, std::nullopt}, // too narrow
                                         GeometryCase{1900, 70, 7, std::nullopt},  // not a row
                                         GeometryCase{0, 0, 7, std::nullopt},
                                         GeometryCase{-5, 2770, 7, std::nullopt},
                                         GeometryCase{1900, 2770, 0, std::nullopt},
                                         GeometryCase{INT32_MAX, INT32_MAX, INT_MAX, std::nullopt}));

TEST(DescriptionPages, NoSheetsGiveNoPages) {
    auto plan = PlanDescriptionPages({}, Width(3), Height(40), 7);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->across, 3);
    EXPECT_TRUE(plan->pages.empty());
}

struct CopiesCase {
    int rows;
    std::vector<int> offsets; // in every column
};

class DescriptionPagesCopies : public testing::TestWithParam<CopiesCase> {};

TEST_P(DescriptionPagesCopies, FillOnePageWithCopiesOfASingleSheet) {
    const CopiesCase& c = GetParam();
    Page expected;
    for (int column = 0; column < 3; ++column)
        for (int offset : c.offsets)
            expected.push_back({0, column, offset, 0, c.rows});
    EXPECT_EQ(Plan({c.rows}, 3, 40), std::vector<Page>{expected});
}

INSTANTIATE_TEST_SUITE_P(Cases, DescriptionPagesCopies,
                         testing::Values(CopiesCase{10, {0, 11, 22}}, // a fourth would need rows 33 to 42
                                         CopiesCase{19, {0, 20}}, CopiesCase{20, {0}}, CopiesCase{40, {0}},
                                         CopiesCase{1, {0,  2,  4,  6,  8,  10, 12, 14, 16, 18,
                                                        20, 22, 24, 26, 28, 30, 32, 34, 36, 38}}));

struct PackingCase {
    const char* name;
    std::vector<int> sheets;
    int across, rows;
    std::vector<Page> pages;
};

void PrintTo(const PackingCase& c, std::ostream* os) {
    *os << c.name;
}

class DescriptionPagesPacking : public testing::TestWithParam<PackingCase> {};

TEST_P(DescriptionPagesPacking, PlacesEverySheetOrPart) {
    const PackingCase& c = GetParam();
    EXPECT_EQ(Plan(c.sheets, c.across, c.rows), c.pages);
}

// Placements are {sheet, column, rowOffset, first, limit}.
INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionPagesPacking,
    testing::Values(
        // The 9-row sheet skips past the 20-row one into the gap under the first sheet.
        PackingCase{"SkipOver",
                    {30, 20, 9, 5},
                    2,
                    40,
                    {{{0, 0, 0, 0, 30}, {2, 0, 31, 0, 9}, {1, 1, 0, 0, 20}, {3, 1, 21, 0, 5}}}},
        PackingCase{
            "ExactFit", {20, 19, 40}, 1, 40, {{{0, 0, 0, 0, 20}, {1, 0, 21, 0, 19}}, {{2, 0, 0, 0, 40}}}},
        PackingCase{
            "PagesContinue", {8, 8, 8}, 1, 10, {{{0, 0, 0, 0, 8}}, {{1, 0, 0, 0, 8}}, {{2, 0, 0, 0, 8}}}},
        // Parts start 10, 19, 28, 37 rows in; the rest, 4 rows, is placed like any sheet.
        PackingCase{"LongSingleSheet",
                    {50},
                    2,
                    10,
                    {{{0, 0, 0, 0, 10}, {0, 1, 0, 10, 10}},
                     {{0, 0, 0, 19, 10}, {0, 1, 0, 28, 10}},
                     {{0, 0, 0, 37, 10}, {0, 1, 0, 46, 4}}}},
        // The short sheet goes first; then the tall ones are cut, each finished before the next.
        PackingCase{"CutInTurn",
                    {25, 12, 3},
                    2,
                    10,
                    {{{2, 0, 0, 0, 3}, {0, 1, 0, 0, 10}},
                     {{0, 0, 0, 10, 10}, {0, 1, 0, 19, 6}},
                     {{1, 0, 0, 0, 10}, {1, 1, 0, 10, 2}}}},
        // A page of one row cannot overlap parts and moves on by a row each.
        PackingCase{"OneRowPage", {3}, 1, 1, {{{0, 0, 0, 0, 1}}, {{0, 0, 0, 1, 1}}, {{0, 0, 0, 2, 1}}}},
        PackingCase{"EmptySheets", {0, 0, 5}, 1, 10, {{{0, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {2, 0, 2, 0, 5}}}},
        PackingCase{"SingleEmptySheet", {0}, 1, 2, {{{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 2, 0, 0}}}}),
    [](const testing::TestParamInfo<PackingCase>& p) { return std::string(p.param.name); });

// Every row of every sheet is printed, and parts keep to the page.
void ExpectRowsCovered(const DescriptionPagePlan& plan, const std::vector<int>& sheets) {
    std::vector<int> end(sheets.size(), 0);
    for (const Page& page : plan.pages)
        for (const SheetPlacement& p : page) {
            EXPECT_LE(p.first, end[p.sheet]);
            EXPECT_LE(p.rowOffset + p.limit, plan.rowsPerPage);
            EXPECT_LT(p.column, plan.across);
            end[p.sheet] = std::max(end[p.sheet], p.first + p.limit);
        }
    for (std::size_t i = 0; i < sheets.size(); ++i)
        EXPECT_EQ(end[i], sheets[i]) << "sheet " << i;
}

TEST(DescriptionPages, HugeSheetsEndAndPrintEveryRow) {
    const std::vector<int> sheets{1'000'000, 7, 3};
    auto plan = PlanDescriptionPages(sheets, Width(3), Height(39), 7);
    ASSERT_TRUE(plan);
    ExpectRowsCovered(*plan, sheets);

    const std::vector<int> tallest{INT_MAX};
    auto big = PlanDescriptionPages(tallest, Width(1), INT32_MAX, 7);
    ASSERT_TRUE(big);
    ExpectRowsCovered(*big, tallest);
}

// Placements are {control, rowOffset, limit, thickBottom}.
using Column = std::vector<ControlPlacement>;

struct AllControlsCase {
    const char* name;
    std::vector<int> controls;
    int columns, rows; // per page, rows below the event name
    std::vector<int> pageStarts;
    std::vector<std::vector<Column>> pages;
};

void PrintTo(const AllControlsCase& c, std::ostream* os) {
    *os << c.name;
}

class AllControlsPages : public testing::TestWithParam<AllControlsCase> {};

TEST_P(AllControlsPages, FillsColumnsAndPages) {
    const AllControlsCase& c = GetParam();
    const int headerRows = 2;
    auto plan =
        PlanAllControlsPages(c.controls, headerRows, Width(c.columns), Height(c.rows + headerRows), 7);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->columnsPerPage, c.columns);
    EXPECT_EQ(plan->rowsPerColumn, c.rows);
    EXPECT_EQ(plan->pageStarts, c.pageStarts);
    EXPECT_EQ(plan->pages, c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllControlsPages,
    testing::Values(
        // Thick after every third row, at a full column and after the last control.
        AllControlsCase{"OneRowEach",
                        {1, 1, 1, 1, 1, 1, 1, 1},
                        2,
                        7,
                        {0},
                        {{{{0, 0, 1, false},
                           {1, 1, 1, false},
                           {2, 2, 1, true},
                           {3, 3, 1, false},
                           {4, 4, 1, false},
                           {5, 5, 1, true},
                           {6, 6, 1, true}},
                          {{7, 0, 1, true}}}}},
        // The two-row control does not fit under three rows and opens the next page's column.
        AllControlsCase{
            "TwoRowsNeverSplit",
            {1, 1, 1, 2, 1},
            1,
            4,
            {0, 3},
            {{{{0, 0, 1, false}, {1, 1, 1, false}, {2, 2, 1, true}}}, {{{3, 0, 2, false}, {4, 2, 1, true}}}}},
        AllControlsCase{"TooTallCutAlone",
                        {1, 6, 1},
                        2,
                        4,
                        {0, 2},
                        {{{{0, 0, 1, false}}, {{1, 0, 4, false}}}, {{{2, 0, 1, true}}}}},
        AllControlsCase{"FirstTooTall", {9, 9}, 1, 4, {0, 1}, {{{{0, 0, 4, false}}}, {{{1, 0, 4, true}}}}},
        // Rows of no height fit even into a full column.
        AllControlsCase{"EmptyRows",
                        {1, 1, 1, 0, 1, 0},
                        3,
                        3,
                        {0},
                        {{{{0, 0, 1, false}, {1, 1, 1, false}, {2, 2, 1, true}, {3, 3, 0, true}},
                          {{4, 0, 1, false}, {5, 1, 0, true}}}}},
        AllControlsCase{"NoControls", {}, 3, 5, {0}, {std::vector<Column>(1)}}),
    [](const testing::TestParamInfo<AllControlsCase>& p) { return std::string(p.param.name); });

TEST(AllControlsPages, ThreeColumnsOnA190MmPrintableWidth) {
    const std::vector<int> controls{1, 2};
    auto plan = PlanAllControlsPages(controls, 1, 1900, 2770, 7);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->columnsPerPage, 3);
    EXPECT_EQ(plan->rowsPerColumn, 38);
    EXPECT_EQ(AllControlsColumnX(2, 7), 1260);
}

TEST(AllControlsPages, NothingWhenNoColumnOrNoRowFits) {
    const std::vector<int> controls{1};
    EXPECT_FALSE(PlanAllControlsPages(controls, 1, 561, 2770, 7));
    EXPECT_FALSE(PlanAllControlsPages(controls, 39, 1900, 2770, 7)); // the name takes every row
    EXPECT_FALSE(PlanAllControlsPages(controls, 0, 1900, 2770, 0));
    EXPECT_TRUE(PlanAllControlsPages(controls, 38, 1900, 2770, 7));
}

TEST(AllControlsPages, HugeControlsEnd) {
    const std::vector<int> controls{INT_MAX, 1, INT_MAX};
    auto plan = PlanAllControlsPages(controls, 0, Width(1), INT32_MAX, 7);
    ASSERT_TRUE(plan);
    const int rows = plan->rowsPerColumn;
    EXPECT_EQ(plan->pageStarts, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(plan->pages, (std::vector<std::vector<Column>>{
                               {{{0, 0, rows, false}}}, {{{1, 0, 1, false}}}, {{{2, 0, rows, true}}}}));
}

} // namespace
