// Description cells drawn into their boxes and read as words.
#include "descriptions/DescriptionCell.h"

#include "descriptions/SymbolDrawing.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/Surface.h"

#include <cstdint>
#include <cstdlib>

namespace {

// fraction × length truncated towards zero, in 64 bits so that no box can overflow.
std::int32_t Tenths(std::int32_t length, int tenths) {
    return static_cast<std::int32_t>(std::int64_t{length} * tenths / 10);
}

// The two halves of a divided cell overlap in the middle: each takes six tenths of the box.
Rect UpperLeft(const Rect& box) {
    const std::int32_t w = box.right - box.left;
    const std::int32_t h = box.bottom - box.top;
    return {box.left, box.top, box.left + Tenths(w, 6), box.top + Tenths(h, 6)};
}

Rect LowerRight(const Rect& box) {
    const std::int32_t w = box.right - box.left;
    const std::int32_t h = box.bottom - box.top;
    const std::int32_t left = box.left + Tenths(w, 4);
    const std::int32_t top = box.top + Tenths(h, 4);
    return {left, top, left + Tenths(w, 6), top + Tenths(h, 6)};
}

void DrawCode(const std::string& code, Surface& surface, const Rect& box, const CSymbolLibrary& library) {
    if (const CSymbol* symbol = library.Find(code)) DrawSymbol(*symbol, surface, box, true);
}

// One line, centred both ways. The reference point is the middle of the text's top edge;
// boxes on a surface have y up, so the top edge lies half the spare height below box.top.
void DrawCentred(const std::string& text, Surface& surface, const Rect& box) {
    if (text.empty()) return;
    const std::int32_t height = surface.TextExtent(text).cy;
    const std::int32_t spare = std::abs(box.bottom - box.top) - height;
    surface.TextOut({box.left + (box.right - box.left) / 2, box.top - spare / 2}, text);
}

std::string TitleOf(const std::string& code, const CSymbolLibrary& library) {
    const CSymbol* symbol = library.Find(code);
    return symbol ? library.Title(*symbol) : std::string();
}

} // namespace

void DrawCell(const DescriptionColumn& cell, Surface& surface, const Rect& box, const Font& textFont,
              const Pen& diagonalPen, const CSymbolLibrary& library) {
    switch (cell.kind) {
    case DescriptionColumn::OneSymbol:
        DrawCode(cell.first, surface, box, library);
        return;
    case DescriptionColumn::TwoSymbols:
        DrawCode(cell.first, surface, UpperLeft(box), library);
        DrawCode(cell.second, surface, LowerRight(box), library);
        return;
    case DescriptionColumn::Text:
    case DescriptionColumn::TwoTexts:
        break;
    default:
        return;
    }

    surface.SaveState();
    surface.SetFont(textFont);
    surface.SetBackground(kWhite, false);
    surface.SetTextColor(kBlack);
    surface.SetTextAlign(AlignCenter | AlignTop);
    if (cell.kind == DescriptionColumn::Text) {
        DrawCentred(cell.first, surface, box);
    } else {
        DrawCentred(cell.first, surface, UpperLeft(box));
        DrawCentred(cell.second, surface, LowerRight(box));
        if (cell.diagonal) {
            const std::int32_t w = box.right - box.left;
            const std::int32_t h = box.bottom - box.top;
            surface.SetPen(diagonalPen);
            surface.Line({box.right - w / 10, box.top + h / 10}, {box.left + w / 10, box.bottom - h / 10});
        }
    }
    surface.RestoreState();
}

std::string CellWords(const DescriptionColumn& cell, const CSymbolLibrary& library) {
    switch (cell.kind) {
    case DescriptionColumn::OneSymbol:
        return TitleOf(cell.first, library);
    case DescriptionColumn::TwoSymbols: {
        std::string words = TitleOf(cell.first, library);
        // An unknown second code drops its separator too; an unknown first one does not.
        if (const CSymbol* second = library.Find(cell.second)) words += "/" + library.Title(*second);
        return words;
    }
    case DescriptionColumn::Text:
        return cell.first;
    case DescriptionColumn::TwoTexts:
        return cell.first + "/" + cell.second;
    default:
        return {};
    }
}
