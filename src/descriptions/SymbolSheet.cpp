// Layout of the symbol contact sheet.
#include "descriptions/SymbolSheet.h"

#include "descriptions/Symbol.h"
#include "descriptions/SymbolDrawing.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/Surface.h"

#include <algorithm>

namespace {

constexpr int kMargin = 150;
constexpr int kRow = 140;  // one symbol per row
constexpr int kBox = 100;  // the picture's box: 10 mm, twice a usual description cell
constexpr int kSmall = 60; // a 6 mm box beside it, the size on a description sheet

int RowsPerPage() {
    return (kSheetPageHeight - 2 * kMargin) / kRow;
}

void Framed(Surface& s, const CSymbol& symbol, const Rect& box) {
    s.SetPen({2, Rgb(160, 160, 160)});
    s.SetBrush({});
    s.Rectangle(box);
    DrawSymbol(symbol, s, box, true);
}

Font TextFont(int height, int weight) {
    Font f;
    f.height = height;
    f.weight = weight;
    f.face = "Arial";
    return f;
}

} // namespace

int SymbolSheetPageCount(const CSymbolLibrary& library) {
    return std::max<int>(1, static_cast<int>((library.size() + RowsPerPage() - 1) / RowsPerPage()));
}

SymbolSheetPlace PlaceOnSymbolSheet(std::size_t index) {
    const int row = static_cast<int>(index % static_cast<std::size_t>(RowsPerPage()));
    const int top = -kMargin - row * kRow;
    return {static_cast<int>(index / static_cast<std::size_t>(RowsPerPage())),
            {kMargin, top, kMargin + kBox, top - kBox},
            {kMargin + kBox + 30, top, kMargin + kBox + 30 + kSmall, top - kSmall}};
}

void DrawSymbolSheetPage(Surface& s, const CSymbolLibrary& library, int page) {
    s.SetTextColor(kBlack);
    s.SetBackground(kWhite, false);
    s.SetTextAlign(AlignLeft | AlignTop);
    const auto& symbols = library.Symbols();
    const std::size_t first = static_cast<std::size_t>(page) * RowsPerPage();
    for (std::size_t i = first; i < symbols.size() && i < first + RowsPerPage(); ++i) {
        const CSymbol& symbol = *symbols[i];
        const SymbolSheetPlace place = PlaceOnSymbolSheet(i);
        const int top = place.large.top;
        Framed(s, symbol, place.large);
        Framed(s, symbol, place.small);
        const int x = kMargin + kBox + kSmall + 70;
        s.SetFont(TextFont(38, 700));
        s.TextOut({x, top}, symbol.code + "   " + symbol.englishTitle);
        s.SetFont(TextFont(26, 400));
        s.TextOut({x, top - 48}, "da " + symbol.danishTitle + "  ·  de " + symbol.germanTitle + "  ·  fr " +
                                     symbol.frenchTitle);
        s.TextOut({x, top - 80}, "it " + symbol.italianTitle + "  ·  sv " + symbol.swedishTitle + "  ·  au " +
                                     symbol.australianTitle);
    }
    s.SetFont(TextFont(26, 400));
    s.SetTextAlign(AlignRight | AlignBottom);
    s.TextOut({kSheetPageWidth - kMargin, -kSheetPageHeight + 80},
              std::to_string(page + 1) + " / " + std::to_string(SymbolSheetPageCount(library)));
}

void DrawSymbolTile(Surface& s, const CSymbol& symbol, int size) {
    const int pad = size / 10;
    // A square box, as on a description sheet: the shipped pictures are drawn for one.
    const int side = size - 3 * pad;
    const int left = (size - side) / 2;
    Framed(s, symbol, {left, -pad, left + side, -(pad + side)});
    Font f = TextFont(pad * 3 / 2, 700);
    s.SetFont(f);
    s.SetTextColor(kBlack);
    s.SetBackground(kWhite, false);
    s.SetTextAlign(AlignCenter | AlignBottom);
    s.TextOut({size / 2, -size + pad / 2}, symbol.code);
}
