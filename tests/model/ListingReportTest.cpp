#include "listings/ListingReport.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/RecordingSurface.h"
#include "settings/UserSettings.h"

#include <gtest/gtest.h>

namespace {

ListingTable Table(std::size_t rows, std::vector<int> widths) {
    ListingTable t;
    t.title = "All controls listing";
    for (int w : widths)
        t.columns.push_back({"h", w, CellKind::Centred});
    for (std::size_t r = 0; r <= rows; ++r) {
        ListingRow row;
        row.height = RowHeight{40, 1, -1};
        for (std::size_t c = 0; c < widths.size(); ++c)
            row.cells.push_back({CellKind::Centred, std::to_string(r), nullptr, {}});
        t.rows.push_back(row);
    }
    return t;
}

TEST(ListingReport, RowsFlowOverPagesWithTheHeaderRepeated) {
    RecordingSurface s;
    const UserSettings settings;
    const ListingTable t = Table(60, {40, 160, 150});
    const ReportPlan plan = PlanReport(s, t, settings, {2100, 2970});
    EXPECT_EQ(plan.rowHeights[0], 106) << "40 units of 254/96 tenths";
    EXPECT_EQ(plan.columnWidths[1], 423);
    const std::int32_t room = plan.body.top - plan.body.bottom - 106;
    const std::size_t perPage = static_cast<std::size_t>(room / 106);
    ASSERT_EQ(plan.pages.size(), (60 + perPage - 1) / perPage);
    EXPECT_EQ(plan.pages[0], (ReportPage{0, 3, 1, 1 + perPage}));
    EXPECT_EQ(plan.pages.back().endRow, 61u);

    CSymbolLibrary library;
    DrawReportPage(s, t, plan, 1, "Cup", settings, {2100, 2970}, library);
    std::vector<std::string> texts;
    for (const auto& c : s.Named("TextOut"))
        texts.push_back(c.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Cup", "All controls listing", "Page: 2"}));
    const auto cells = s.Named("DrawWrappedText");
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0].text, "0") << "the header row comes first on every page";
    EXPECT_EQ(cells[3].text, std::to_string(1 + perPage));
}

TEST(ListingReport, WideTablesPrintInBandsOfColumns) {
    RecordingSurface s;
    const UserSettings settings;
    const ReportPlan plan = PlanReport(s, Table(2, std::vector<int>(30, 35)), settings, {2100, 2970});
    // 1900 wide: 20 columns of 92 fit, then the other 10.
    ASSERT_EQ(plan.pages.size(), 2u);
    EXPECT_EQ(plan.pages[0].endColumn, 20u);
    EXPECT_EQ(plan.pages[1].firstColumn, 20u);
    EXPECT_EQ(plan.pages[1].endColumn, 30u);

    const ReportPlan huge = PlanReport(s, Table(1, {2000, 10}), settings, {2100, 2970});
    ASSERT_EQ(huge.pages.size(), 2u) << "a column wider than the page stands alone";
    EXPECT_EQ(huge.pages[0].endColumn, 1u);
}

TEST(ListingReport, PunchOverviewPrintsItsTitleAlone) {
    RecordingSurface s;
    const UserSettings settings;
    ListingTable t = Table(1, {40});
    t.title = "Predefined punches listing";
    t.eventNameInReport = false;
    const ReportPlan plan = PlanReport(s, t, settings, {2100, 2970});
    CSymbolLibrary library;
    DrawReportPage(s, t, plan, 0, "Cup", settings, {2100, 2970}, library);
    EXPECT_EQ(s.Named("TextOut")[0].text, "Predefined punches listing");
    EXPECT_EQ(s.Named("TextOut").size(), 2u);
}

} // namespace
