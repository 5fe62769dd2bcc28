// Page planning of the "Control descriptions" print and of the all controls sheet: which rows
// of which sheet or control go where. Pure arithmetic, in rows and 0.1 mm.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// One sheet (or part of one) on a page.
struct SheetPlacement {
    int sheet = 0;     // index into the sheets given to the planner
    int column = 0;    // sheet column across the page
    int rowOffset = 0; // rows from the top of the printable area
    int first = 0;     // rows of the sheet skipped
    int limit = 0;     // rows drawn
    friend bool operator==(const SheetPlacement&, const SheetPlacement&) = default;
};

struct DescriptionPagePlan {
    int across = 0;      // sheets across the page
    int rowsPerPage = 0; // rows of L mm in the printable height
    std::vector<std::vector<SheetPlacement>> pages;
};

// The x offset of a sheet column from the left margin, 0.1 mm.
inline std::int32_t SheetColumnX(int column, int boxMm) {
    return column * (boxMm * 80 + 1);
}

// Plans the pages for sheets of the given heights in rows. Nothing (message 28 for the caller)
// when no sheet fits across the printable width, or not one row down it; the printable area is
// in 0.1 mm. One sheet that fits the page gives one page of copies; sheets taller than the page
// are printed in parts of a page each.
std::optional<DescriptionPagePlan> PlanDescriptionPages(std::span<const int> sheetRows,
                                                        std::int32_t printableWidth,
                                                        std::int32_t printableHeight, int boxMm);

// One control in a column of the all controls sheet.
struct ControlPlacement {
    int control = 0;   // index into the control list
    int rowOffset = 0; // rows below the event name block
    int limit = 0;     // rows drawn (less than the control's rows only when it is cut)
    bool thickBottom = false;
    friend bool operator==(const ControlPlacement&, const ControlPlacement&) = default;
};

struct AllControlsPagePlan {
    int columnsPerPage = 0;
    int rowsPerColumn = 0;                                         // below the event name block
    std::vector<int> pageStarts;                                   // the first control of each page
    std::vector<std::vector<std::vector<ControlPlacement>>> pages; // page, column, controls
};

// Plans the all controls sheet for controls taking the given rows each, below an event name
// block of headerRows. Nothing when not one column or not one row fits. A control taller than a
// column stands alone in one, cut at its end; no controls give one page of one empty column.
std::optional<AllControlsPagePlan> PlanAllControlsPages(std::span<const int> controlRows, int headerRows,
                                                        std::int32_t printableWidth,
                                                        std::int32_t printableHeight, int boxMm);
// The left edge of column i of the all controls sheet from the left margin, 0.1 mm.
inline std::int32_t AllControlsColumnX(int column, int boxMm) {
    return boxMm * 90 * column;
}
