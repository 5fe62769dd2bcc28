// The program's own symbol pictures: a readable source file of symbols, each with its titles
// and a short drawing in a 1000 × 1000 box (origin bottom left, y up), turned into pictures.
#pragma once

#include "platform/Geometry.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class Surface;

struct SymbolSource {
    std::string code;
    std::string iof;
    // Titles in the order en, da, de, fr, it, sv, au.
    std::array<std::string, 7> titles;
    std::string draw;
    int line = 0; // where the symbol starts in the source, for messages
};

// Parses the symbol source text. Throws std::runtime_error naming the line of the first fault
// (unknown key, missing title or drawing, a code given twice).
std::vector<SymbolSource> ParseSymbolSource(std::string_view text);

// Draws the commands scaled into box (left, top, right, bottom; y up, so top > bottom).
// Throws std::runtime_error for a malformed command or a co-ordinate outside 0..1000.
void DrawSymbolArt(Surface& surface, std::string_view commands, const Rect& box);
