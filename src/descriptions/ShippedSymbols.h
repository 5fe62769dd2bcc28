// The symbol library the program ships, built from its readable source.
#pragma once

#include "descriptions/SymbolArt.h"

#include <memory>
#include <vector>

class CSymbol;
class CSymbolLibrary;

// The picture space of a shipped symbol: its drawing fills 1000 × 1000 units.
inline constexpr int kShippedPictureSize = 1000;

// One symbol with its titles and its picture recorded as a Windows metafile.
std::unique_ptr<CSymbol> BuildSymbol(const SymbolSource& source);

// Every symbol of the source, sorted by sort key.
void BuildShippedLibrary(const std::vector<SymbolSource>& sources, CSymbolLibrary& library);
