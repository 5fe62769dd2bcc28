// Page planning of the "Control descriptions" print and of the all controls sheet.
#include "descriptions/DescriptionPages.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

// How many items of the given size (plus one unit of space) fit into an extent, 0.1 mm. Worked
// in 64 bits so that an absurd box side cannot overflow; nothing fits for a box side below 1 mm.
int FitCount(std::int32_t extent, int boxMm, std::int64_t perMm, std::int64_t extra) {
    if (boxMm < 1) return 0;
    const std::int64_t count = (std::int64_t{extent} - 1) / (boxMm * perMm + extra);
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

int SheetsAcross(std::int32_t printableWidth, int boxMm) {
    return FitCount(printableWidth, boxMm, 80, 1);
}

int RowsDown(std::int32_t printableHeight, int boxMm) {
    return FitCount(printableHeight, boxMm, 10, 0);
}

// A sheet, or what is left of it after parts of it were cut to earlier pages.
struct Waiting {
    int sheet;
    int first;
    int rows; // rows still to print, from first on
};

// One page filled with copies of a sheet that fits on it.
void PlanCopies(DescriptionPagePlan& plan, int rows) {
    std::vector<SheetPlacement>& page = plan.pages.emplace_back();
    for (int column = 0; column < plan.across; ++column)
        for (int offset = 0; rows <= plan.rowsPerPage - offset; offset += rows + 1)
            page.push_back({0, column, offset, 0, rows});
}

// Cuts one page high part from the head sheet. The second part follows the first; each later
// part repeats the last row of the one before. On a page of one row that repeat would never move
// on, so there every part advances by its row.
void CutHead(std::vector<SheetPlacement>& page, int column, Waiting& head, int rowsPerPage) {
    page.push_back({head.sheet, column, 0, head.first, rowsPerPage});
    const int step = head.first == 0 ? rowsPerPage : std::max(1, rowsPerPage - 1);
    head.first += step;
    head.rows -= step;
}

// Fills pages column by column, first fit, cutting sheets taller than a page into parts.
void PlanPacked(DescriptionPagePlan& plan, std::span<const int> sheetRows) {
    std::vector<Waiting> waiting;
    for (std::size_t i = 0; i < sheetRows.size(); ++i)
        waiting.push_back({static_cast<int>(i), 0, std::max(0, sheetRows[i])});
    const int rowsPerPage = plan.rowsPerPage;
    // Every column places a sheet or advances the head sheet by at least one row, so this ends.
    while (!waiting.empty()) {
        std::vector<SheetPlacement>& page = plan.pages.emplace_back();
        for (int column = 0; column < plan.across && !waiting.empty(); ++column) {
            int used = 0; // rows of the column taken, the empty row after each sheet included
            for (;;) {
                auto fits = std::find_if(waiting.begin(), waiting.end(),
                                         [&](const Waiting& w) { return w.rows <= rowsPerPage - used; });
                if (fits == waiting.end()) break;
                page.push_back({fits->sheet, column, used, fits->first, fits->rows});
                used += fits->rows + 1;
                waiting.erase(fits);
            }
            // Nothing waiting fits on a whole page: the head sheet is too tall and is cut.
            if (used == 0) CutHead(page, column, waiting.front(), rowsPerPage);
        }
    }
}

} // namespace

std::optional<DescriptionPagePlan> PlanDescriptionPages(std::span<const int> sheetRows,
                                                        std::int32_t printableWidth,
                                                        std::int32_t printableHeight, int boxMm) {
    DescriptionPagePlan plan;
    plan.across = SheetsAcross(printableWidth, boxMm);
    plan.rowsPerPage = RowsDown(printableHeight, boxMm);
    // Without a single row on the page no sheet, nor even a part of one, can be placed.
    if (plan.across < 1 || plan.rowsPerPage < 1) return std::nullopt;
    if (sheetRows.empty()) return plan;
    // A single sheet taller than the page would fit no copy and print nothing; it is cut into
    // parts like one of several sheets instead.
    if (sheetRows.size() == 1 && sheetRows[0] <= plan.rowsPerPage)
        PlanCopies(plan, std::max(0, sheetRows[0]));
    else
        PlanPacked(plan, sheetRows);
    return plan;
}

std::optional<AllControlsPagePlan> PlanAllControlsPages(std::span<const int> controlRows, int headerRows,
                                                        std::int32_t printableWidth,
                                                        std::int32_t printableHeight, int boxMm) {
    AllControlsPagePlan plan;
    plan.columnsPerPage = SheetsAcross(printableWidth, boxMm);
    plan.rowsPerColumn = RowsDown(printableHeight, boxMm) - std::max(0, headerRows);
    if (plan.columnsPerPage < 1 || plan.rowsPerColumn < 1) return std::nullopt;
    const int rowsPerColumn = plan.rowsPerColumn;
    const int count = static_cast<int>(controlRows.size());
    // An event without controls still prints its name block: one page of one empty column.
    if (count == 0) {
        plan.pageStarts.push_back(0);
        plan.pages.emplace_back(1);
        return plan;
    }
    int next = 0;
    // Every column takes at least one control, so the walk ends.
    while (next < count) {
        plan.pageStarts.push_back(next);
        auto& page = plan.pages.emplace_back();
        for (int column = 0; column < plan.columnsPerPage && next < count; ++column) {
            auto& placed = page.emplace_back();
            int used = 0;
            while (next < count) {
                const int rows = std::max(0, controlRows[next]);
                const bool fits = rows <= rowsPerColumn - used;
                // A control taller than a whole column would never fit and the walk would not
                // move on; it goes alone into an empty column, cut at the column's end.
                if (!fits && used > 0) break;
                const bool thick = (used + 1) % 3 == 0 || rows == rowsPerColumn - used || next == count - 1;
                placed.push_back({next, used, fits ? rows : rowsPerColumn, thick});
                ++next;
                if (!fits) break;
                used += rows;
            }
        }
    }
    return plan;
}
