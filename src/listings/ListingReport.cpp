// Listing cells and printed reports.
#include "listings/ListingReport.h"

#include "cards/PunchDrawing.h"
#include "descriptions/DescriptionRows.h"
#include "descriptions/DrawingKit.h"
#include "platform/MulDiv.h"
#include "platform/Strings.h"
#include "settings/UserSettings.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int kPageText = 163;          // "Page: "
constexpr int kCellMargin = 2;          // units on each side of a wrapped text
constexpr std::int32_t kHeaderGap = 30; // 0.1 mm between header text, rules and grid

// Points to an em size in 0.1 mm.
std::int32_t PointsToTenths(int points) {
    return MulDiv(points, 254, 72);
}

Rect Inset(const Rect& r, std::int32_t d) {
    return {r.left + d, r.top - d, r.right - d, r.bottom + d};
}

void WrappedText(Surface& s, const Rect& r, std::string_view text, std::uint32_t align,
                 bool centreVertically) {
    const std::int32_t width = r.right - r.left;
    const std::int32_t height = s.WrappedTextHeight(text, width);
    const std::int32_t room = r.top - r.bottom;
    const std::int32_t down = centreVertically ? std::max(0, (room - height) / 2) : 0;
    s.DrawWrappedText({r.left, r.top - down, r.right, r.bottom}, text, align);
}

} // namespace

std::int32_t GridUnitsToTenths(int units) {
    return MulDiv(units, 254, 96);
}

Font ListingFont(const LogFont& font) {
    Font f;
    f.face = font.faceName.empty() ? "Arial" : font.faceName;
    f.weight = font.weight == 700 ? 700 : 400;
    f.italic = font.italic != 0;
    const int points = std::max(1, std::abs(font.height) * 72 / 256);
    f.height = -PointsToTenths(points);
    return f;
}

CellFonts CellFontsOf(const UserSettings& settings) {
    CellFonts fonts;
    fonts.text = ListingFont(settings.Font(FontSetting::Listing));
    fonts.vertical.face = "Arial";
    fonts.vertical.weight = 700;
    fonts.vertical.height = -PointsToTenths(10);
    fonts.vertical.escapement = 900;
    fonts.settings = &settings;
    return fonts;
}

void DrawListingCell(Surface& s, const ListingCell& cell, const Rect& r, const CellFonts& fonts,
                     const CSymbolLibrary& library) {
    const std::int32_t margin = GridUnitsToTenths(kCellMargin);
    s.SaveState();
    s.IntersectClipRect(r);
    s.SetFont(fonts.text);
    s.SetTextColor(kBlack);
    s.SetBackground(kWhite, false);
    switch (cell.kind) {
    case CellKind::Centred:
    case CellKind::HeaderCentred:
        WrappedText(s, Inset(r, margin), cell.text, AlignCenter, true);
        break;
    case CellKind::Right:
        WrappedText(s, Inset(r, margin), cell.text, AlignRight, true);
        break;
    case CellKind::Plain:
    case CellKind::Header:
        WrappedText(s, Inset(r, margin), cell.text, AlignLeft, false);
        break;
    case CellKind::SingleLine:
        s.SetTextAlign(AlignLeft | AlignTop);
        s.TextOut({r.left + margin, r.top - margin}, cell.text);
        break;
    case CellKind::VerticalHeader:
        // Runs upwards from the bottom-left corner; the text's foot lies towards the right.
        s.SetFont(fonts.vertical);
        s.SetTextAlign(AlignLeft | AlignBottom);
        s.TextOut({r.right - margin, r.bottom + margin}, cell.text);
        break;
    case CellKind::ControlRow:
        if (cell.control) {
            const std::int32_t side = (r.right - r.left) / 8;
            Rect row{r.left, r.top, r.left + 8 * side, r.top - side};
            const DrawingKit kit(row, fonts.settings ? *fonts.settings : UserSettings{});
            DrawControlRow({s, kit, library}, *cell.control, row, 0, false, false);
        }
        break;
    case CellKind::Punch: {
        const std::int32_t side = r.top - r.bottom;
        const std::int32_t left = r.left + (r.right - r.left - side) / 2;
        DrawPunchPattern(s, cell.punch, {left, r.top, left + side, r.bottom}, false);
        break;
    }
    }
    s.RestoreState();
}

namespace {

bool IsWrapped(CellKind kind) {
    switch (kind) {
    case CellKind::Plain:
    case CellKind::Centred:
    case CellKind::Right:
    case CellKind::Header:
    case CellKind::HeaderCentred:
        return true;
    default:
        return false;
    }
}

int ColumnUnits(const ListingColumn& column) {
    return column.width > 0 ? column.width : kDefaultColumnUnits;
}

// The height of a cell's text wrapped to its column, with the margins above and below.
std::int32_t WrappedCellHeight(Surface& s, const std::string& text, const ListingColumn& column) {
    const std::int32_t width = GridUnitsToTenths(ColumnUnits(column) - 2 * kCellMargin);
    return s.WrappedTextHeight(text, std::max(1, width)) + 2 * GridUnitsToTenths(kCellMargin);
}

} // namespace

void FitColumnsToHeaders(Surface& s, ListingTable& table, const CellFonts& fonts) {
    if (table.rows.empty()) return;
    s.SaveState();
    s.SetFont(fonts.text);
    for (std::size_t c = 0; c < table.columns.size() && c < table.rows[0].cells.size(); ++c) {
        const ListingCell& header = table.rows[0].cells[c];
        if (!IsWrapped(header.kind)) continue;
        std::int32_t longest = 0;
        for (std::size_t from = 0; from < header.text.size();) {
            const std::size_t blank = std::min(header.text.find(' ', from), header.text.size());
            longest =
                std::max(longest, s.TextExtent(std::string_view(header.text).substr(from, blank - from)).cx);
            from = blank + 1;
        }
        // Rounded up, and one unit more, so that the word is not broken for a rounding.
        const int units = static_cast<int>((std::int64_t{longest} * 96 + 253) / 254) + 2 * kCellMargin + 1;
        if (units > ColumnUnits(table.columns[c])) table.columns[c].width = units;
    }
    s.RestoreState();
}

std::int32_t RowHeightTenths(Surface& s, const ListingTable& table, std::size_t row, const CellFonts& fonts) {
    const RowHeight& h = table.rows[row].height;
    std::int32_t height =
        GridUnitsToTenths(h.units > 0 ? h.units : std::max(1, h.defaultRows) * kDefaultRowUnits);
    s.SaveState();
    s.SetFont(fonts.text);
    if (h.measureColumn >= 0 && static_cast<std::size_t>(h.measureColumn) < table.columns.size()) {
        const auto c = static_cast<std::size_t>(h.measureColumn);
        height = std::max(height, WrappedCellHeight(s, table.Text(row, c), table.columns[c]));
    }
    // A header is never cut: its row grows to the tallest wrapped header.
    if (row == 0) {
        for (std::size_t c = 0; c < table.columns.size() && c < table.rows[0].cells.size(); ++c)
            if (IsWrapped(table.rows[0].cells[c].kind))
                height = std::max(height, WrappedCellHeight(s, table.Text(0, c), table.columns[c]));
    }
    s.RestoreState();
    return height;
}

namespace {

struct Bands {
    std::int32_t headerHeight; // the page header's text
    std::int32_t footerHeight;
};

Bands BandsOf(Surface& s, const UserSettings& settings) {
    s.SaveState();
    s.SetFont(ListingFont(settings.Font(FontSetting::Header)));
    const std::int32_t line = s.TextExtent("Ag").cy;
    Font page;
    page.height = -PointsToTenths(10);
    s.SetFont(page);
    const std::int32_t pageLine = s.TextExtent("Ag").cy;
    s.RestoreState();
    return {2 * line + 2 * kHeaderGap, pageLine + 2 * kHeaderGap};
}

} // namespace

ReportPlan PlanReport(Surface& measure, const ListingTable& table, const UserSettings& settings, Size page) {
    ReportPlan plan;
    const CellFonts fonts = CellFontsOf(settings);
    ListingTable fitted = table;
    FitColumnsToHeaders(measure, fitted, fonts);
    for (const auto& column : fitted.columns)
        plan.columnWidths.push_back(GridUnitsToTenths(ColumnUnits(column)));
    for (std::size_t r = 0; r < fitted.rows.size(); ++r)
        plan.rowHeights.push_back(RowHeightTenths(measure, fitted, r, fonts));

    const PageMargins& m = settings.margins;
    const Bands bands = BandsOf(measure, settings);
    plan.body = {m.left, -(m.top + bands.headerHeight), page.cx - m.right,
                 -(page.cy - m.bottom - bands.footerHeight)};
    const std::int32_t width = plan.body.right - plan.body.left;
    const std::int32_t header = plan.rowHeights.empty() ? 0 : plan.rowHeights[0];
    const std::int32_t room = plan.body.top - plan.body.bottom - header;

    std::size_t column = 0;
    do {
        // A band takes columns while they fit; a column wider than the page stands alone.
        std::size_t end = column;
        std::int32_t used = 0;
        while (end < plan.columnWidths.size() && (end == column || used + plan.columnWidths[end] <= width))
            used += plan.columnWidths[end++];
        std::size_t row = 1;
        do {
            std::size_t last = row;
            std::int32_t height = 0;
            while (last < plan.rowHeights.size() && (last == row || height + plan.rowHeights[last] <= room))
                height += plan.rowHeights[last++];
            plan.pages.push_back({column, end, row, last});
            row = last;
        } while (row < plan.rowHeights.size());
        column = end;
    } while (column < plan.columnWidths.size());
    return plan;
}

void DrawReportPage(Surface& s, const ListingTable& table, const ReportPlan& plan, int page,
                    const std::string& eventName, const UserSettings& settings, Size pageSize,
                    const CSymbolLibrary& library) {
    if (page < 0 || static_cast<std::size_t>(page) >= plan.pages.size()) return;
    const ReportPage& p = plan.pages[static_cast<std::size_t>(page)];
    const PageMargins& m = settings.margins;
    const std::int32_t left = m.left, right = pageSize.cx - m.right;
    const CellFonts fonts = CellFontsOf(settings);

    s.SaveState();
    s.SetTextColor(kBlack);
    s.SetBackground(kWhite, false);
    // Page header: the event name, a line break and the title.
    s.SetFont(ListingFont(settings.Font(FontSetting::Header)));
    const std::string heading = table.eventNameInReport ? eventName + "\n" + table.title : table.title;
    std::string first = heading, second;
    if (const auto br = heading.find('\n'); br != std::string::npos) {
        first = heading.substr(0, br);
        second = heading.substr(br + 1);
    }
    const std::int32_t line = s.TextExtent("Ag").cy;
    s.SetTextAlign(AlignLeft | AlignTop);
    s.TextOut({left, -m.top}, first);
    if (!second.empty()) s.TextOut({left, -m.top - line}, second);
    Pen rule;
    rule.width = 3;
    rule.cap = PenCap::Flat;
    s.SetPen(rule);
    const std::int32_t headerRule = plan.body.top + kHeaderGap / 2;
    s.Line({left, headerRule}, {right, headerRule});
    const std::int32_t footerRule = plan.body.bottom - kHeaderGap / 2;
    s.Line({left, footerRule}, {right, footerRule});
    Font pageFont;
    pageFont.height = -PointsToTenths(10);
    s.SetFont(pageFont);
    s.SetTextAlign(AlignRight | AlignTop);
    s.TextOut({right, footerRule - kHeaderGap / 2}, Strings::text(kPageText) + std::to_string(page + 1));

    // The grid: the header row, then this page's rows.
    std::vector<std::size_t> rows = {0};
    for (std::size_t r = p.firstRow; r < p.endRow; ++r)
        rows.push_back(r);
    Pen grid;
    grid.width = 2;
    s.SetPen(grid);
    std::int32_t y = plan.body.top;
    for (std::size_t r : rows) {
        const std::int32_t h = plan.rowHeights[r];
        const std::int32_t bottom = std::max(y - h, plan.body.bottom);
        std::int32_t x = plan.body.left;
        for (std::size_t c = p.firstColumn; c < p.endColumn; ++c) {
            const Rect cell{x, y, std::min(x + plan.columnWidths[c], plan.body.right), bottom};
            if (c < table.rows[r].cells.size())
                DrawListingCell(s, table.rows[r].cells[c], cell, fonts, library);
            const std::array<Point, 5> frame = {Point{cell.left, cell.top},
                                                {cell.right, cell.top},
                                                {cell.right, cell.bottom},
                                                {cell.left, cell.bottom},
                                                {cell.left, cell.top}};
            s.Polyline(frame);
            x = cell.right;
        }
        y = bottom;
    }
    s.RestoreState();
}
