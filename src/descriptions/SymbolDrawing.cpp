// Symbol pictures in their boxes.
#include "descriptions/SymbolDrawing.h"

#include "descriptions/Symbol.h"
#include "graphics/Metafile.h"
#include "graphics/MetafilePlayer.h"
#include "graphics/Surface.h"
#include "platform/MulDiv.h"

#include <cstdlib>

Rect SymbolPictureRect(const CSymbol& s, const Rect& box) {
    const std::int32_t w = box.right - box.left;
    const std::int32_t h = box.bottom - box.top; // negative where y points up
    const std::int32_t sizeX = std::abs(MulDiv(w, s.scaleX, 100));
    const std::int32_t sizeY = std::abs(MulDiv(h, s.scaleY, 100));
    const std::int32_t left = box.left + MulDiv(w, s.offsetX, 100);
    const std::int32_t top = box.top + MulDiv(h, s.offsetY, 100);
    return {left, top, left + (w < 0 ? -sizeX : sizeX), top + (h < 0 ? -sizeY : sizeY)};
}

void DrawSymbol(const CSymbol& symbol, Surface& surface, const Rect& box, bool always) {
    if (!symbol.HasPicture()) return;
    if (!always && !surface.RectVisible(box)) return;
    const auto mf = Metafile::Parse(symbol.metafile);
    if (!mf) return;
    surface.SaveState();
    PlayMetafile(*mf, surface, SymbolPictureRect(symbol, box), Rect{0, 0, symbol.xExtent, symbol.yExtent});
    surface.RestoreState();
}
