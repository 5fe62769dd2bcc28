#include "descriptions/CellEditing.h"

#include "descriptions/Symbol.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = DescriptionColumn::Kind;
using Cmd = CellCommand;
using Part = CellPart;

constexpr int kColumnC = 2, kColumnD = 3, kColumnE = 4, kColumnF = 5, kColumnG = 6, kColumnH = 7;

std::string Describe(const DescriptionColumn& c) {
    return std::to_string(c.kind) + "/" + std::to_string(c.diagonal) + " [" + c.first + "] [" + c.second +
           "]";
}

// Every field, so that a leftover string shows up too.
void ExpectCell(const DescriptionColumn& actual, const DescriptionColumn& expected) {
    EXPECT_EQ(Describe(actual), Describe(expected));
}

struct Effect {
    bool changed = false, focusWhole = false, focusFirst = false, openPalette = false, paletteText = false;
};

void ExpectEffect(const CommandEffect& actual, const Effect& expected) {
    EXPECT_EQ(actual.changed, expected.changed);
    EXPECT_EQ(actual.focusWhole, expected.focusWhole);
    EXPECT_EQ(actual.focusFirst, expected.focusFirst);
    EXPECT_EQ(actual.openPalette, expected.openPalette);
    EXPECT_EQ(actual.paletteText, expected.paletteText);
}

// Each command on each kind of the cell {kind, "a", "b"}; part empty means every part.
struct CommandCase {
    Cmd command;
    int kind;
    std::optional<Part> part;
    CommandState state;
    DescriptionColumn after;
    Effect effect;
};

constexpr CommandState kOff{false, false}, kOn{true, false}, kOnChecked{true, true};
constexpr Effect kNone{};
constexpr Effect kRedraw{true};
constexpr Effect kFocusWhole{false, true}, kRedrawFocusWhole{true, true};
constexpr Effect kFocusFirst{false, false, true}, kRedrawFocusFirst{true, false, true};
constexpr Effect kToText{true, false, false, true, true}, kToSymbols{true, false, false, true, false};

const CommandCase kCommandCases[] = {
    {Cmd::OneSymbol, 0, {}, kOnChecked, {Kind::OneSymbol, 0, "a", "b"}, kRedrawFocusWhole},
    {Cmd::OneSymbol, 1, {}, kOnChecked, {Kind::OneSymbol, 0, "a", "b"}, kFocusWhole},
    {Cmd::OneSymbol, 2, {}, kOn, {Kind::OneSymbol, 0, "a", "b"}, kRedrawFocusWhole},
    {Cmd::OneSymbol, 3, {}, kOnChecked, {Kind::Text, 0, "a", "b"}, kFocusWhole},
    {Cmd::OneSymbol, 4, {}, kOn, {Kind::Text, 0, "a", "b"}, kRedrawFocusWhole},

    {Cmd::TwoSymbols, 0, {}, kOn, {Kind::TwoSymbols, 0, "a", "b"}, kRedrawFocusFirst},
    {Cmd::TwoSymbols, 1, {}, kOn, {Kind::TwoSymbols, 0, "a", "b"}, kRedrawFocusFirst},
    {Cmd::TwoSymbols, 2, {}, kOnChecked, {Kind::TwoSymbols, 0, "a", "b"}, kFocusFirst},
    {Cmd::TwoSymbols, 3, {}, kOn, {Kind::TwoTexts, 0, "a", "b"}, kRedrawFocusFirst},
    {Cmd::TwoSymbols, 4, {}, kOnChecked, {Kind::TwoTexts, 0, "a", "b"}, kFocusFirst},

    {Cmd::Text, 0, {}, kOn, {Kind::Text, 0, "", ""}, kToText},
    {Cmd::Text, 1, {}, kOn, {Kind::Text, 0, "", ""}, kToText},
    {Cmd::Text, 2, {}, kOn, {Kind::TwoTexts, 0, "", ""}, kToText},
    {Cmd::Text, 3, {}, kOnChecked, {Kind::OneSymbol, 0, "", ""}, kToSymbols},
    {Cmd::Text, 4, {}, kOnChecked, {Kind::TwoSymbols, 0, "", ""}, kToSymbols},

    {Cmd::Diagonal, 0, {}, kOff, {Kind::Empty, 0, "a", "b"}, kNone},
    {Cmd::Diagonal, 1, {}, kOff, {Kind::OneSymbol, 0, "a", "b"}, kNone},
    {Cmd::Diagonal, 2, {}, kOff, {Kind::TwoSymbols, 0, "a", "b"}, kNone},
    {Cmd::Diagonal, 3, {}, kOff, {Kind::Text, 0, "a", "b"}, kNone},
    {Cmd::Diagonal, 4, {}, kOn, {Kind::TwoTexts, 1, "a", "b"}, kRedraw},

    {Cmd::DeleteSymbol, 0, Part::Whole, kOff, {Kind::Empty, 0, "a", "b"}, kNone},
    {Cmd::DeleteSymbol, 1, Part::Whole, kOn, {Kind::Empty, 0, "", ""}, kRedraw},
    {Cmd::DeleteSymbol, 2, Part::Whole, kOff, {Kind::TwoSymbols, 0, "a", "b"}, kNone},
    {Cmd::DeleteSymbol, 3, Part::Whole, kOn, {Kind::Empty, 0, "", ""}, kRedraw},
    {Cmd::DeleteSymbol, 4, Part::Whole, kOff, {Kind::TwoTexts, 0, "a", "b"}, kNone},
    {Cmd::DeleteSymbol, 0, Part::First, kOff, {Kind::Empty, 0, "a", "b"}, kNone},
    {Cmd::DeleteSymbol, 1, Part::First, kOff, {Kind::OneSymbol, 0, "a", "b"}, kNone},
    {Cmd::DeleteSymbol, 2, Part::First, kOn, {Kind::TwoSymbols, 0, "", "b"}, kRedraw},
    {Cmd::DeleteSymbol, 3, Part::First, kOff, {Kind::Text, 0, "a", "b"}, kNone},
    {Cmd::DeleteSymbol, 4, Part::First, kOn, {Kind::TwoTexts, 0, "", "b"}, kRedraw},
    {Cmd::DeleteSymbol, 1, Part::Second, kOff, {Kind::OneSymbol, 0, "a", "b"}, kNone},
    {Cmd::DeleteSymbol, 2, Part::Second, kOn, {Kind::TwoSymbols, 0, "a", ""}, kRedraw},
    {Cmd::DeleteSymbol, 3, Part::Second, kOff, {Kind::Text, 0, "a", "b"}, kNone},
    {Cmd::DeleteSymbol, 4, Part::Second, kOn, {Kind::TwoTexts, 0, "a", ""}, kRedraw},
};

TEST(CellCommands, StateAndEffectForEveryKindAndPart) {
    for (const auto& c : kCommandCases) {
        const std::vector<Part> parts =
            c.part ? std::vector<Part>{*c.part} : std::vector<Part>{Part::Whole, Part::First, Part::Second};
        for (Part part : parts) {
            for (int column : {kColumnC, kColumnG, kColumnH}) {
                SCOPED_TRACE(::testing::Message()
                             << "command " << static_cast<int>(c.command) << " kind " << c.kind << " part "
                             << static_cast<int>(part) << " column " << column);
                DescriptionColumn cell{static_cast<std::uint8_t>(c.kind), 0, "a", "b"};
                EXPECT_EQ(GetCommandState(c.command, column, part, cell), c.state);
                ExpectEffect(ApplyCommand(c.command, column, part, cell), c.effect);
                ExpectCell(cell, c.after);
            }
        }
    }
}

TEST(CellCommands, ColumnsOutsideCToHDisableEverything) {
    for (int column : {-1, 0, 1, 8}) {
        for (Cmd command : {Cmd::OneSymbol, Cmd::TwoSymbols, Cmd::Text, Cmd::Diagonal, Cmd::DeleteSymbol}) {
            DescriptionColumn cell{Kind::TwoTexts, 1, "a", "b"};
            EXPECT_EQ(GetCommandState(command, column, Part::First, cell), kOff) << column;
            ExpectEffect(ApplyCommand(command, column, Part::First, cell), kNone);
            ExpectCell(cell, {Kind::TwoTexts, 1, "a", "b"});
        }
    }
    EXPECT_FALSE(IsEditableColumn(1));
    EXPECT_TRUE(IsEditableColumn(kColumnC));
    EXPECT_TRUE(IsEditableColumn(kColumnH));
}

TEST(CellCommands, TextTogglesThroughEmptyCellsAndOneSymbolKeepsTextMode) {
    DescriptionColumn cell{Kind::TwoSymbols, 0, "1.1", "8.2"};
    ApplyCommand(Cmd::Text, kColumnD, Part::Whole, cell);
    ExpectCell(cell, {Kind::TwoTexts, 0, "", ""});
    ApplyCommand(Cmd::OneSymbol, kColumnD, Part::Whole, cell);
    ExpectCell(cell, {Kind::Text, 0, "", ""});
    ApplyCommand(Cmd::Text, kColumnD, Part::Whole, cell);
    ExpectCell(cell, {Kind::OneSymbol, 0, "", ""});
}

TEST(CellCommands, DiagonalFlagSurvivesKindChangesAndShowsChecked) {
    DescriptionColumn cell{Kind::TwoTexts, 0, "3", "2"};
    ApplyCommand(Cmd::Diagonal, kColumnF, Part::Whole, cell);
    ApplyCommand(Cmd::OneSymbol, kColumnF, Part::Whole, cell);
    ExpectCell(cell, {Kind::Text, 1, "3", "2"});
    EXPECT_EQ(GetCommandState(Cmd::Diagonal, kColumnF, Part::Whole, cell), (CommandState{false, true}));
    ApplyCommand(Cmd::Text, kColumnF, Part::Whole, cell);
    ApplyCommand(Cmd::TwoSymbols, kColumnF, Part::Whole, cell);
    ApplyCommand(Cmd::Text, kColumnF, Part::Whole, cell);
    ExpectCell(cell, {Kind::TwoTexts, 1, "", ""});
    EXPECT_EQ(GetCommandState(Cmd::Diagonal, kColumnF, Part::Whole, cell), kOnChecked);
    ApplyCommand(Cmd::Diagonal, kColumnF, Part::Whole, cell);
    EXPECT_EQ(cell.diagonal, 0);
}

TEST(CellCommands, StoredByte0x14IsTwoTextsWithTheDiagonal) {
    const std::vector<std::uint8_t> bytes = {0x14, 1, '3', 1, '2'};
    ArchiveReader in(bytes);
    DescriptionColumn cell;
    cell.Serialize(in);
    ExpectCell(cell, {Kind::TwoTexts, 1, "3", "2"});
    EXPECT_EQ(GetCommandState(Cmd::Diagonal, kColumnE, Part::Whole, cell), kOnChecked);
    ArchiveWriter out;
    cell.Serialize(out);
    EXPECT_EQ(out.Data(), bytes);
}

struct PaletteCase {
    int kind;
    Part part;
    DescriptionColumn after; // equal to the start {kind, "a", "b"} when the input is ignored
    bool changed;
};

TEST(Palette, SymbolsGoIntoEmptyAndSymbolCellsOnly) {
    const PaletteCase cases[] = {
        {0, Part::Whole, {Kind::OneSymbol, 0, "5.3", "b"}, true},
        {2, Part::Whole, {Kind::OneSymbol, 0, "5.3", "b"}, true},
        {1, Part::First, {Kind::TwoSymbols, 0, "5.3", "b"}, true},
        {0, Part::Second, {Kind::TwoSymbols, 0, "a", "5.3"}, true},
        {2, Part::Second, {Kind::TwoSymbols, 0, "a", "5.3"}, true},
        {3, Part::Whole, {Kind::Text, 0, "a", "b"}, false},
        {4, Part::Second, {Kind::TwoTexts, 0, "a", "b"}, false},
    };
    for (const auto& c : cases) {
        DescriptionColumn cell{static_cast<std::uint8_t>(c.kind), 0, "a", "b"};
        EXPECT_EQ(ApplyPaletteSymbol(cell, c.part, "5.3"), c.changed) << c.kind;
        ExpectCell(cell, c.after);
    }
    DescriptionColumn same{Kind::OneSymbol, 0, "5.3", ""};
    EXPECT_FALSE(ApplyPaletteSymbol(same, Part::Whole, "5.3"));
}

TEST(Palette, TextGoesIntoTextCellsOnly) {
    const PaletteCase cases[] = {
        {3, Part::Whole, {Kind::Text, 0, "far", "b"}, true},
        {4, Part::Whole, {Kind::Text, 0, "far", "b"}, true},
        {3, Part::First, {Kind::TwoTexts, 0, "far", "b"}, true},
        {4, Part::Second, {Kind::TwoTexts, 0, "a", "far"}, true},
        {0, Part::Whole, {Kind::Empty, 0, "a", "b"}, false},
        {2, Part::First, {Kind::TwoSymbols, 0, "a", "b"}, false},
    };
    for (const auto& c : cases) {
        DescriptionColumn cell{static_cast<std::uint8_t>(c.kind), 0, "a", "b"};
        EXPECT_EQ(ApplyPaletteText(cell, c.part, "far"), c.changed) << c.kind;
        ExpectCell(cell, c.after);
    }
}

TEST(Palette, SortKeysFallIntoSeventeenGroups) {
    using G = PaletteGroup;
    const std::pair<const char*, G> cases[] = {
        {"0.01  ", G::C},    {"1.01  ", G::D1},   {"4.10  ", G::D4},   {"7.31  ", G::D7},
        {"8.01  ", G::G1},   {"8.01a ", G::G1},   {"8.05  ", G::G5},   {"8.06  ", G::G6},
        {"8.07  ", G::G7},   {"8.09  ", G::G7},   {"8.10  ", G::G8x},  {"8.15  ", G::G8x},
        {"8     ", G::G8x},  {"9.04  ", G::H},    {"8.00  ", G::None}, {"8.0a  ", G::None},
        {"8.0   ", G::None}, {"A.1   ", G::None}, {" 8.1  ", G::None}, {"", G::None},
    };
    for (const auto& [key, group] : cases)
        EXPECT_EQ(GroupOfSortKey(key), group) << '"' << key << '"';
}

TEST(Palette, GroupShownForACellOfEachColumn) {
    using G = PaletteGroup;
    struct Case {
        int column;
        DescriptionColumn cell;
        G expected;
    } cases[] = {
        {kColumnC, {Kind::OneSymbol, 0, "5.1", ""}, G::C},
        {kColumnH, {Kind::Empty, 0, "", ""}, G::H},
        {kColumnD, {Kind::Empty, 0, "5.1", ""}, G::D1},
        {kColumnD, {Kind::Text, 0, "5.1", ""}, G::D1},
        {kColumnE, {Kind::OneSymbol, 0, "5.3", ""}, G::D5},
        {kColumnF, {Kind::TwoSymbols, 0, "7.3", "1.1"}, G::D7},
        {kColumnF, {Kind::OneSymbol, 0, "9.1", ""}, G::D3},  // kept
        {kColumnD, {Kind::TwoSymbols, 0, "", "2.1"}, G::D3}, // kept
        {kColumnG, {Kind::Empty, 0, "8.6", ""}, G::G1},
        {kColumnG, {Kind::TwoTexts, 0, "8.6", ""}, G::G1},
        {kColumnG, {Kind::OneSymbol, 0, "8.1", ""}, G::G1},
        {kColumnG, {Kind::OneSymbol, 0, "8.1c", ""}, G::G1},
        {kColumnG, {Kind::OneSymbol, 0, "8.0", ""}, G::G1},
        {kColumnG, {Kind::TwoSymbols, 0, "8.10", "8.1"}, G::G8x},
        {kColumnG, {Kind::OneSymbol, 0, "8.01", ""}, G::G8x},
        {kColumnG, {Kind::OneSymbol, 0, "8.2", ""}, G::G2},
        {kColumnG, {Kind::OneSymbol, 0, "8.5", ""}, G::G5},
        {kColumnG, {Kind::OneSymbol, 0, "8.6", ""}, G::G6},
        {kColumnG, {Kind::OneSymbol, 0, "8.7", ""}, G::G7},
        {kColumnG, {Kind::OneSymbol, 0, "8.9", ""}, G::G7},
        {kColumnG, {Kind::OneSymbol, 0, "8.x", ""}, G::D3}, // kept
        {kColumnG, {Kind::OneSymbol, 0, "8", ""}, G::D3},   // kept
        {1, {Kind::OneSymbol, 0, "1.1", ""}, G::D3},        // kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaletteGroupForCell(c.column, c.cell, G::D3), c.expected)
            << c.column << " " << Describe(c.cell);
}

// The group shown for a column G cell must be the one whose list holds its symbol, so that
// the symbol's line can be selected.
TEST(Palette, ColumnGShowsTheGroupThatListsTheSymbol) {
    std::vector<std::string> codes = {"8.1", "8.2", "8.3", "8.4", "8.5", "8.6", "8.7", "8.8"};
    for (int i = 10; i <= 15; ++i)
        codes.push_back("8." + std::to_string(i));
    for (char c = 'a'; c <= 'h'; ++c)
        codes.push_back(std::string("8.1") + c);
    for (const auto& code : codes) {
        CSymbol symbol;
        symbol.code = code;
        const DescriptionColumn cell{Kind::OneSymbol, 0, code, ""};
        EXPECT_EQ(PaletteGroupForCell(kColumnG, cell, PaletteGroup::None),
                  GroupOfSortKey(symbol.GetSortKey()))
            << code;
    }
}

TEST(Palette, TabsPerColumnAndTabOfEachGroup) {
    const int tabCounts[] = {0, 0, 0, 7, 7, 7, 8, 0};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(PaletteTabCount(column), tabCounts[column]) << column;
    using G = PaletteGroup;
    const std::pair<G, int> tabs[] = {{G::None, -1}, {G::C, -1}, {G::D1, 0}, {G::D7, 6},  {G::G1, 0},
                                      {G::G5, 4},    {G::G6, 5}, {G::G7, 6}, {G::G8x, 7}, {G::H, -1}};
    for (const auto& [group, tab] : tabs)
        EXPECT_EQ(PaletteTabOfGroup(group), tab) << static_cast<int>(group);
}

} // namespace
