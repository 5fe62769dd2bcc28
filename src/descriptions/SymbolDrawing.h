// Drawing a library symbol into a box, as description cells, lists and previews do.
#pragma once

#include "platform/Geometry.h"

class CSymbol;
class Surface;

// Draws the symbol's picture into box (left, top, right, bottom in the surface's logical
// units; with y up, top > bottom) at its scales and offsets. Unless always is set, nothing is
// drawn when the box is not visible. A symbol without a picture, or with one that does not
// parse, draws nothing.
void DrawSymbol(const CSymbol& symbol, Surface& surface, const Rect& box, bool always = false);

// Where the picture goes inside the box: its scales and offsets applied.
Rect SymbolPictureRect(const CSymbol& symbol, const Rect& box);
