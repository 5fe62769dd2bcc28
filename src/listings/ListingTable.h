// The content of one listing as a plain table: columns, cells and row-height rules. The grid
// windows, the printed reports and orvane-cli all render this same table.
#pragma once

#include "model/Control.h"
#include "model/PunchPattern.h"

#include <memory>
#include <string>
#include <vector>

enum class CellKind {
    Plain,          // left-aligned text
    Centred,        // centred horizontally and vertically, word-wrapped
    Right,          // right-aligned, vertically centred, word-wrapped
    SingleLine,     // one line of text, not wrapped
    Header,         // header cell, plain text
    HeaderCentred,  // header cell, centred and word-wrapped
    VerticalHeader, // header text rotated to run upwards, bold, one line
    ControlRow,     // drawn: a control's description row as a strip of eight squares
    Punch,          // drawn: a punch pattern in a square as high as the cell
};

struct ListingColumn {
    std::string header;
    int width = 0; // grid units; 0 leaves the grid's default width
    CellKind kind = CellKind::Centred;
};

// A drawn cell keeps its own copy of what it draws, so an open listing survives the record
// being deleted behind it. Its text is the form orvane-cli prints:
//   ControlRow: description columns C to H joined by "|"; a column is empty (kind 0), a symbol
//     code ("1.3"), two symbol codes "1.3+8.2", a quoted text "\"2\"", or two quoted texts
//     "\"3\"&\"2\"" ("\"3\"/\"2\"" when the diagonal line is drawn).
//   Punch: the set pin positions in ascending order, separated by blanks ("" when none).
struct ListingCell {
    CellKind kind = CellKind::Centred;
    std::string text;
    std::shared_ptr<const CControl> control; // ControlRow only
    PunchPattern punch;                      // Punch only
};

// How tall a row is, as inputs for the grid rather than pixels: start at a fixed height (when
// given) or at defaultRows times the grid's default row height, then, when measureColumn is
// set, take the height that column's text needs word-wrapped in the listing font to the column
// width less a 2-pixel margin on each side.
struct RowHeight {
    int units = 0;
    int defaultRows = 1;
    int measureColumn = -1;

    friend bool operator==(const RowHeight&, const RowHeight&) = default;
};

struct ListingRow {
    std::vector<ListingCell> cells; // one per column
    RowHeight height;
};

struct ListingTable {
    int titleId = 0;   // string id of the window title and the report heading
    std::string title; // its text
    // Whether the printed page header starts with the event name and a line break.
    bool eventNameInReport = true;
    std::vector<ListingColumn> columns;
    std::vector<ListingRow> rows; // rows[0] is the header row

    const std::string& Text(std::size_t row, std::size_t column) const {
        return rows[row].cells[column].text;
    }
};

// "|1.6|8.3||11.5|" for a control whose columns D, E and G hold symbols.
std::string DescriptionRowText(const CControl& control);
std::string PunchPatternText(const PunchPattern& punch);
