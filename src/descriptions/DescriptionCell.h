// Drawing a description cell into its box and reading it as words.
#pragma once

#include "model/DescriptionColumn.h"
#include "platform/Geometry.h"

#include <string>

class CSymbolLibrary;
class Surface;
struct Font;
struct Pen;

// Draws the cell into box (left, top, right, bottom in the surface's units; with y up, top >
// bottom). Unknown symbol codes draw nothing; texts use textFont on one line, centred; the
// diagonal of a two-text cell uses diagonalPen.
void DrawCell(const DescriptionColumn& cell, Surface& surface, const Rect& box, const Font& textFont,
              const Pen& diagonalPen, const CSymbolLibrary& library);

// The cell as words in the library's current symbol language, for textual descriptions.
std::string CellWords(const DescriptionColumn& cell, const CSymbolLibrary& library);
