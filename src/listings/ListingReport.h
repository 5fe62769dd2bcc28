// Listings drawn on a Surface: the cells of every kind, and the printed report with its page
// header, page numbers and the grid split over as many pages as it needs.
#pragma once

#include "graphics/Surface.h"
#include "listings/ListingTable.h"
#include "platform/Geometry.h"

#include <string>
#include <vector>

class CSymbolLibrary;
struct LogFont;
struct UserSettings;

// Grid units are screen pixels at 96 dpi; on paper one unit is 254 / 96 tenths of a millimetre.
std::int32_t GridUnitsToTenths(int units);
inline constexpr int kDefaultRowUnits = 20;
inline constexpr int kDefaultColumnUnits = 150;

// A font of the settings as listings use it: the point size is the stored height × 72 / 256.
Font ListingFont(const LogFont& font);

struct CellFonts {
    Font text;                              // the listing font
    Font vertical;                          // bold Arial 10, the vertical header cells
    const UserSettings* settings = nullptr; // the description fonts of control rows
};
CellFonts CellFontsOf(const UserSettings& settings);

// Draws one cell's content into r (y up; the grid lines are the caller's).
void DrawListingCell(Surface& surface, const ListingCell& cell, const Rect& r, const CellFonts& fonts,
                     const CSymbolLibrary& library);

// Widens the columns (grid units) whose header has a word longer than the cell's line, measured
// in the listing font, so that headers wrap between words only.
void FitColumnsToHeaders(Surface& measure, ListingTable& table, const CellFonts& fonts);

// The height of a row in 0.1 mm, measured with the listing font where the row asks for it; the
// header row is at least as high as its wrapped headers need.
std::int32_t RowHeightTenths(Surface& surface, const ListingTable& table, std::size_t row,
                             const CellFonts& fonts);

// One printed page: a band of columns and a run of data rows below the repeated header row.
struct ReportPage {
    std::size_t firstColumn = 0, endColumn = 0; // columns [first, end)
    std::size_t firstRow = 1, endRow = 1;       // data rows [first, end)
    friend bool operator==(const ReportPage&, const ReportPage&) = default;
};

struct ReportPlan {
    std::vector<std::int32_t> columnWidths; // 0.1 mm
    std::vector<std::int32_t> rowHeights;   // 0.1 mm, the header row first
    Rect body;                              // where the grid goes on every page
    std::vector<ReportPage> pages;          // column bands one after the other, rows down each band
};

// Pages of size page (0.1 mm) less the settings' margins, with room for the page header and
// footer; columns are widened for their headers as on screen. Columns wider than the page get a page of their
// own; rows taller than the page are cut at its end.
ReportPlan PlanReport(Surface& measure, const ListingTable& table, const UserSettings& settings, Size page);

// One page, its top-left paper corner at (0, 0) and the page at negative y: the header text
// (the event name and a line break before the title, unless the listing prints its title
// alone), the rule under it, the grid, the rule above the footer and "Page: n".
void DrawReportPage(Surface& surface, const ListingTable& table, const ReportPlan& plan, int page,
                    const std::string& eventName, const UserSettings& settings, Size pageSize,
                    const CSymbolLibrary& library);
