// The control editor's cell commands, the palette's input and its symbol groups.
#include "descriptions/CellEditing.h"

#include "platform/Utf8.h"

#include <tuple>
#include <vector>

namespace {

using Kind = DescriptionColumn::Kind;

constexpr int kColumnC = 2, kColumnD = 3, kColumnF = 5, kColumnG = 6, kColumnH = 7;

bool KindIn(const DescriptionColumn& cell, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (cell.kind == k) return true;
    return false;
}

int PartIndex(CellPart part) {
    return part == CellPart::Second ? 1 : 0;
}

// Every field, leftovers included: what the editor has to redraw, not what equality says.
bool SameFields(const DescriptionColumn& a, const DescriptionColumn& b) {
    return std::tie(a.kind, a.diagonal, a.first, a.second) == std::tie(b.kind, b.diagonal, b.first, b.second);
}

// Codes and keys are read by characters; a missing one counts as a blank, as in a padded key.
std::vector<char32_t> Characters(std::string_view s, std::size_t count) {
    std::vector<char32_t> chars;
    for (std::size_t i = 0; i < s.size() && chars.size() < count;)
        chars.push_back(utf8::Next(s, i));
    chars.resize(count, U' ');
    return chars;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

PaletteGroup Offset(PaletteGroup base, int by) {
    return static_cast<PaletteGroup>(static_cast<int>(base) + by);
}

} // namespace

bool IsEditableColumn(int column) {
    return column >= kColumnC && column <= kColumnH;
}

CommandState GetCommandState(CellCommand command, int column, CellPart part, const DescriptionColumn& cell) {
    if (!IsEditableColumn(column)) return {};
    switch (command) {
    case CellCommand::OneSymbol:
        return {true, KindIn(cell, {Kind::Empty, Kind::OneSymbol, Kind::Text})};
    case CellCommand::TwoSymbols:
        return {true, KindIn(cell, {Kind::TwoSymbols, Kind::TwoTexts})};
    case CellCommand::Text:
        return {true, cell.IsText()};
    case CellCommand::Diagonal:
        return {cell.kind == Kind::TwoTexts, cell.diagonal != 0};
    case CellCommand::DeleteSymbol:
        return {part == CellPart::Whole ? KindIn(cell, {Kind::OneSymbol, Kind::Text})
                                        : KindIn(cell, {Kind::TwoSymbols, Kind::TwoTexts}),
                false};
    }
    return {};
}

CommandEffect ApplyCommand(CellCommand command, int column, CellPart part, DescriptionColumn& cell) {
    CommandEffect effect;
    if (!GetCommandState(command, column, part, cell).enabled) return effect;
    const DescriptionColumn before = cell;
    switch (command) {
    case CellCommand::OneSymbol:
        if (cell.kind == Kind::Empty || cell.kind == Kind::TwoSymbols)
            cell.kind = Kind::OneSymbol;
        else if (cell.kind == Kind::TwoTexts)
            cell.kind = Kind::Text;
        effect.focusWhole = true;
        break;
    case CellCommand::TwoSymbols:
        if (cell.kind == Kind::Empty || cell.kind == Kind::OneSymbol)
            cell.kind = Kind::TwoSymbols;
        else if (cell.kind == Kind::Text)
            cell.kind = Kind::TwoTexts;
        effect.focusFirst = true;
        break;
    case CellCommand::Text:
        // Codes make no sense as texts nor texts as codes, so the switch starts from empty.
        effect.paletteText = !cell.IsText();
        if (cell.IsText())
            cell.kind = cell.kind == Kind::TwoTexts ? Kind::TwoSymbols : Kind::OneSymbol;
        else
            cell.kind = cell.kind == Kind::TwoSymbols ? Kind::TwoTexts : Kind::Text;
        cell.first.clear();
        cell.second.clear();
        effect.openPalette = true;
        effect.changed = true;
        return effect;
    case CellCommand::Diagonal:
        cell.diagonal = cell.diagonal ? 0 : 1;
        break;
    case CellCommand::DeleteSymbol:
        if (part == CellPart::Whole) {
            cell.first.clear();
            cell.second.clear();
            cell.kind = Kind::Empty;
        } else {
            cell.Set({}, cell.kind == Kind::TwoSymbols ? Kind::TwoSymbols : Kind::TwoTexts, PartIndex(part));
        }
        break;
    }
    effect.changed = !SameFields(before, cell);
    return effect;
}

bool ApplyPaletteSymbol(DescriptionColumn& cell, CellPart part, const std::string& code) {
    if (!KindIn(cell, {Kind::Empty, Kind::OneSymbol, Kind::TwoSymbols})) return false;
    const DescriptionColumn before = cell;
    cell.Set(code, part == CellPart::Whole ? Kind::OneSymbol : Kind::TwoSymbols, PartIndex(part));
    return !SameFields(before, cell);
}

bool ApplyPaletteText(DescriptionColumn& cell, CellPart part, const std::string& text) {
    if (!cell.IsText()) return false;
    const DescriptionColumn before = cell;
    cell.Set(text, part == CellPart::Whole ? Kind::Text : Kind::TwoTexts, PartIndex(part));
    return !SameFields(before, cell);
}

PaletteGroup GroupOfSortKey(std::string_view sortKey) {
    const auto c = Characters(sortKey, 4);
    if (c[0] == U'0') return PaletteGroup::C;
    if (c[0] >= U'1' && c[0] <= U'7') return Offset(PaletteGroup::D1, static_cast<int>(c[0] - U'1'));
    if (c[0] == U'9') return PaletteGroup::H;
    if (c[0] != U'8') return PaletteGroup::None;
    if (c[2] != U'0') return PaletteGroup::G8x;
    if (c[3] >= U'1' && c[3] <= U'5') return Offset(PaletteGroup::G1, static_cast<int>(c[3] - U'1'));
    if (c[3] == U'6') return PaletteGroup::G6;
    if (c[3] >= U'7' && c[3] <= U'9') return PaletteGroup::G7;
    return PaletteGroup::None; // "8.00" and "8.0x" have no tab
}

PaletteGroup PaletteGroupForCell(int column, const DescriptionColumn& cell, PaletteGroup current) {
    if (column == kColumnC) return PaletteGroup::C;
    if (column == kColumnH) return PaletteGroup::H;
    const bool blank = cell.kind == Kind::Empty || cell.IsText();
    // The code as stored, not its sort key: the rule is written for codes ("8.1" side,
    // "8.10" upper part, "8.1a"); on keys "8.1" would read "8.01" and land among the 8x.
    const auto c = Characters(cell.first, 4);
    if (column >= kColumnD && column <= kColumnF) {
        if (blank) return PaletteGroup::D1;
        if (c[0] >= U'1' && c[0] <= U'7') return Offset(PaletteGroup::D1, static_cast<int>(c[0] - U'1'));
        return current;
    }
    if (column == kColumnG) {
        if (blank) return PaletteGroup::G1;
        if (c[2] >= U'2' && c[2] <= U'5') return Offset(PaletteGroup::G2, static_cast<int>(c[2] - U'2'));
        if (c[2] == U'6') return PaletteGroup::G6;
        if (c[2] == U'0' || c[2] == U'1') return IsDigit(c[3]) ? PaletteGroup::G8x : PaletteGroup::G1;
        if (IsDigit(c[2])) return PaletteGroup::G7;
        return current;
    }
    return current;
}

int PaletteTabCount(int column) {
    if (column >= kColumnD && column <= kColumnF) return 7;
    if (column == kColumnG) return 8;
    return 0;
}

int PaletteTabOfGroup(PaletteGroup group) {
    if (group >= PaletteGroup::D1 && group <= PaletteGroup::D7)
        return static_cast<int>(group) - static_cast<int>(PaletteGroup::D1);
    if (group >= PaletteGroup::G1 && group <= PaletteGroup::G8x)
        return static_cast<int>(group) - static_cast<int>(PaletteGroup::G1);
    return -1;
}
