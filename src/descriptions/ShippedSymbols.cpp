// Records each shipped symbol's drawing as a metafile so that it is stored and drawn like any
// symbol a planner adds.
#include "descriptions/ShippedSymbols.h"

#include "descriptions/Symbol.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/MetafileRecorder.h"

std::unique_ptr<CSymbol> BuildSymbol(const SymbolSource& source) {
    const Rect box{0, kShippedPictureSize, kShippedPictureSize, 0};
    MetafileRecorder recorder(box, Size{kShippedPictureSize, kShippedPictureSize});
    DrawSymbolArt(recorder, source.draw, box);

    auto s = std::make_unique<CSymbol>();
    s->code = source.code;
    s->englishTitle = source.titles[0];
    s->danishTitle = source.titles[1];
    s->germanTitle = source.titles[2];
    s->frenchTitle = source.titles[3];
    s->italianTitle = source.titles[4];
    s->swedishTitle = source.titles[5];
    s->australianTitle = source.titles[6];
    s->mappingMode = 8; // anisotropic: the picture stretches to its box
    s->xExtent = kShippedPictureSize;
    s->yExtent = kShippedPictureSize;
    s->metafile = recorder.Bytes();
    s->scaleX = s->scaleY = 100; // the drawings keep their own margins
    s->offsetX = s->offsetY = 0;
    return s;
}

void BuildShippedLibrary(const std::vector<SymbolSource>& sources, CSymbolLibrary& library) {
    library.Clear();
    for (const auto& source : sources)
        library.Add(BuildSymbol(source));
    library.Sort();
}
