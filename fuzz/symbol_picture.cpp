// Fuzz target: any bytes pasted as a symbol's picture are taken or refused cleanly, and what
// is taken is a plain metafile the symbol library can store and draw, with a size.
#include "descriptions/ClipboardPicture.h"
#include "descriptions/SymbolDrawing.h"
#include "graphics/Metafile.h"
#include "graphics/RecordingSurface.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = PastedMetafile({data, size});
    if (!picture) return 0;
    if (picture->mappingMode != 8 || picture->xExtent <= 0 || picture->yExtent <= 0) std::abort();
    const auto mf = Metafile::Parse(picture->metafile);
    if (!mf || mf->Format() != MetafileFormat::Wmf) std::abort();
    CSymbol symbol;
    symbol.SetPicture(*picture);
    RecordingSurface surface;
    DrawSymbol(symbol, surface, Rect{0, 1000, 1000, 0}, true);
    return 0;
}
