// The contact sheet of the symbol library: every symbol with its code, titles and picture,
// for checking the library by eye.
#pragma once

#include "platform/Geometry.h"

#include <cstddef>

class CSymbol;
class CSymbolLibrary;
class Surface;

// A4 pages in 0.1 mm, y up, the page's top left at (0, 0).
inline constexpr int kSheetPageWidth = 2100;
inline constexpr int kSheetPageHeight = 2970;

int SymbolSheetPageCount(const CSymbolLibrary& library);
void DrawSymbolSheetPage(Surface& surface, const CSymbolLibrary& library, int page);

// Where the symbol at index (library order) sits: its page and its two framed boxes, 10 mm and
// 6 mm (a description sheet's size), in the page's co-ordinates.
struct SymbolSheetPlace {
    int page = 0;
    Rect large;
    Rect small;
};
SymbolSheetPlace PlaceOnSymbolSheet(std::size_t index);

// One symbol on a tile of the given size (0.1 mm): framed picture above its code.
void DrawSymbolTile(Surface& surface, const CSymbol& symbol, int size);
