// The editing commands of a control's description cells and the grouping of the symbol
// palette, as plain functions the control editor calls.
#pragma once

#include "model/DescriptionColumn.h"

#include <string>
#include <string_view>

// Which part of a cell the editor has selected.
enum class CellPart { Whole, First, Second };

enum class CellCommand { OneSymbol, TwoSymbols, Text, Diagonal, DeleteSymbol };

struct CommandState {
    bool enabled = false;
    bool checked = false;
    friend bool operator==(const CommandState&, const CommandState&) = default;
};

// What a command does beyond changing the cell: where focus goes, whether the palette opens.
struct CommandEffect {
    bool changed = false;     // the cell must be redrawn
    bool focusWhole = false;  // One symbol: focus to the whole-cell button
    bool focusFirst = false;  // Two symbols: focus to the first-part button
    bool openPalette = false; // Text: the palette opens on this column ...
    bool paletteText = false; // ... in text mode (true) or symbol mode (false)
};

// Only columns C to H (2 to 7) are edited; any other column disables every command.
bool IsEditableColumn(int column);
CommandState GetCommandState(CellCommand command, int column, CellPart part, const DescriptionColumn& cell);
// Does nothing (and returns an effect with changed false) when the command is disabled.
CommandEffect ApplyCommand(CellCommand command, int column, CellPart part, DescriptionColumn& cell);

// A symbol chosen in the palette; ignored by text cells. Returns whether the cell changed.
bool ApplyPaletteSymbol(DescriptionColumn& cell, CellPart part, const std::string& code);
// The palette's text field changed; ignored by symbol cells. Returns whether the cell changed.
bool ApplyPaletteText(DescriptionColumn& cell, CellPart part, const std::string& text);

// The 17 palette groups, in tab order.
// clang-format off
enum class PaletteGroup {
    None = -1,
    C = 0,
    D1, D2, D3, D4, D5, D6, D7, // "1" to "7": tabs 1 to 7 of columns D, E, F
    G1, G2, G3, G4, G5,         // "8", third "0", fourth "1" to "5"
    G6,                         // fourth "6"
    G7,                         // fourth "7", "8" or "9"
    G8x,                        // third character not "0"
    H,
};
// clang-format on
PaletteGroup GroupOfSortKey(std::string_view sortKey);
// The group the palette shows when the selected cell changes; current is kept where the
// rules leave the group as it was.
PaletteGroup PaletteGroupForCell(int column, const DescriptionColumn& cell, PaletteGroup current);
// Tabs shown for a column: 0 for C and H, 7 for D to F, 8 for G; and the tab of a group, counted
// from 0 within its column's strip (-1 for C, H and none).
int PaletteTabCount(int column);
int PaletteTabOfGroup(PaletteGroup group);
