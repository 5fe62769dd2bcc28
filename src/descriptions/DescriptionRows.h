// The rows of a control description sheet: control rows, the special rows of marked routes
// and finishes, text blocks, the header and the variation row. Each draws into a row
// rectangle (y up: top > bottom) and moves it down by the rows it took.
#pragma once

#include "descriptions/DrawingKit.h"

#include <string>
#include <string_view>

class CControl;
class CSymbolLibrary;
class Surface;

// What every row draws with.
struct RowPainter {
    Surface& surface;
    const DrawingKit& kit;
    const CSymbolLibrary& library;
};

// Moves a row rectangle down by n rows.
void MoveDown(Rect& row, int rows);

// White fill, thick left and right edges, thick top and bottom on request.
void DrawRowFrame(const RowPainter& p, const Rect& row, bool thickTop, bool thickBottom);

// Whether a control of this type has a control row, and which special row it has.
bool HasControlRow(int type);
bool HasSpecialRow(int type);

// The eight boxes of a control: number (0 for none) in A, code in B, cells C to H, or the
// words of C to H in one field when textual. Moves the row down by one.
void DrawControlRow(const RowPainter& p, const CControl& control, Rect& row, int number, bool textual,
                    bool thickBottom);
// The row of a marked route, map change or finish (types 7 to 11). Moves the row down by one.
void DrawSpecialRow(const RowPainter& p, const CControl& control, Rect& row);

// Rows a text block takes: the header font's lines wrapped to the row width.
int TextBlockRows(const RowPainter& p, std::string_view text);
// Draws a text block and moves the row down by its rows.
void DrawTextBlock(const RowPainter& p, std::string_view text, Rect& row);
// Name in A to C, length in D to F, climb in G and H. Moves the row down by one.
void DrawHeaderRow(const RowPainter& p, std::string_view name, std::string_view length,
                   std::string_view climb, Rect& row);
// "Variation: 4 (AB)" centred, no frame. Moves the row down by one.
void DrawVariationRow(const RowPainter& p, std::string_view label, Rect& row);

// Rows a control takes on a sheet (its rows and its additional text); a code without a control
// takes one row.
int ControlRows(const RowPainter& p, const CControl* control);

// The textual description of a control: words of C to F with blanks, then G and H after ", ".
std::string TextualDescription(const CControl& control, const CSymbolLibrary& library);

// One line of text centred horizontally and vertically in box, as a text cell draws it.
void DrawCentredText(const RowPainter& p, const Font& font, const Rect& box, std::string_view text);
