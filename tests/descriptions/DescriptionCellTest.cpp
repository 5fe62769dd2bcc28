#include "descriptions/DescriptionCell.h"

#include "descriptions/Symbol.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/MetafileRecorder.h"
#include "graphics/RecordingSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = DescriptionColumn::Kind;

// A picture whose single stroke runs from the top left to the bottom right corner, so the
// stroke as played shows exactly which box the symbol was drawn into.
std::unique_ptr<CSymbol> CornerSymbol(const std::string& code, const std::string& germanTitle) {
    MetafileRecorder recorder(Size{1000, 1000});
    recorder.Line({0, 1000}, {1000, 0});
    auto s = std::make_unique<CSymbol>();
    s->code = code;
    s->englishTitle = "english " + code;
    s->germanTitle = germanTitle;
    s->mappingMode = 8;
    s->xExtent = s->yExtent = 1000;
    s->metafile = recorder.Bytes();
    return s;
}

class DescriptionCellTest : public ::testing::Test {
protected:
    DescriptionCellTest() {
        library.Add(CornerSymbol("1.1", "eben"));
        library.Add(CornerSymbol("8.2", "Senke"));
        library.SetLanguage(SymbolLanguage::German);
        diagonalPen.width = 3;
    }

    std::vector<std::vector<Point>> Strokes(const DescriptionColumn& cell, const Rect& box) {
        surface.Clear();
        DrawCell(cell, surface, box, font, diagonalPen, library);
        std::vector<std::vector<Point>> strokes;
        for (const auto& c : surface.Named("Polyline"))
            strokes.push_back(c.points);
        return strokes;
    }

    CSymbolLibrary library;
    RecordingSurface surface;
    Font font{30, 700, false, false, "Arial", 0};
    Pen diagonalPen;
    // W = 77 and H = -73 (y up), so every sixth and fourth tenth has a fraction to truncate;
    // the box lies above the page, where only an unconditional drawing shows anything.
    Rect box{100, 500, 177, 427};
};

std::vector<Point> Corners(Point topLeft, Point bottomRight) {
    return {topLeft, bottomRight};
}

TEST_F(DescriptionCellTest, SymbolsFillTheBoxOrTheirOverlappingSubBoxes) {
    const auto whole = Corners({100, 500}, {177, 427});
    // 0.6 × 77 = 46.2 and 0.6 × -73 = -43.8 truncate to 46 and -43; 0.4 × gives 30 and -29.
    const auto upperLeft = Corners({100, 500}, {146, 457});
    const auto lowerRight = Corners({130, 471}, {176, 428});
    struct Case {
        DescriptionColumn cell;
        std::vector<std::vector<Point>> strokes;
    } cases[] = {
        {{Kind::OneSymbol, 0, "1.1", "8.2"}, {whole}},
        {{Kind::OneSymbol, 0, "9.9", ""}, {}},
        {{Kind::TwoSymbols, 0, "1.1", "8.2"}, {upperLeft, lowerRight}},
        {{Kind::TwoSymbols, 0, "1.1", "9.9"}, {upperLeft}},
        {{Kind::TwoSymbols, 0, "", "8.2"}, {lowerRight}},
        {{Kind::Empty, 1, "1.1", "8.2"}, {}},
        {{7, 0, "1.1", "8.2"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Strokes(c.cell, box), c.strokes)
            << int{c.cell.kind} << " " << c.cell.first << " " << c.cell.second;
}

TEST_F(DescriptionCellTest, SymbolCellsLeaveNoLinesOrTextBehind) {
    Strokes({Kind::TwoSymbols, 1, "1.1", "8.2"}, box);
    EXPECT_TRUE(surface.Named("Line").empty());
    EXPECT_TRUE(surface.Named("TextOut").empty());
}

TEST_F(DescriptionCellTest, TextIsCentredOnOneLineInBlackOverTheBackground) {
    Strokes({Kind::Text, 1, "far", "unused"}, box);
    const auto texts = surface.Named("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    // Centre x = 100 + 77 / 2; the 30 high line leaves 43 of 73 spare, 21 of them above it.
    EXPECT_EQ(texts[0].points, (std::vector<Point>{{138, 479}}));
    EXPECT_EQ(texts[0].text, "far");
    EXPECT_EQ(texts[0].font, font);
    EXPECT_EQ(texts[0].values, (std::vector<std::int64_t>{AlignCenter | AlignTop, kBlack}));
    const auto background = surface.Named("SetBackground");
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(background[0].values[1], 0); // transparent
    EXPECT_TRUE(surface.Named("Line").empty()) << "the diagonal belongs to two texts only";
    // Whatever the cell set is undone for the next drawing.
    const auto& calls = surface.Calls();
    EXPECT_EQ(calls.front().op, "SaveState");
    EXPECT_EQ(calls.back().op, "RestoreState");
}

TEST_F(DescriptionCellTest, TwoTextsAreCentredInTheSubBoxesWithTheDiagonalBetween) {
    Strokes({Kind::TwoTexts, 1, "3", "2"}, box);
    const auto texts = surface.Named("TextOut");
    ASSERT_EQ(texts.size(), 2u);
    // Sub-boxes 46 wide and 43 high: 13 spare, 6 above each line.
    EXPECT_EQ(texts[0].points, (std::vector<Point>{{123, 494}}));
    EXPECT_EQ(texts[0].text, "3");
    EXPECT_EQ(texts[1].points, (std::vector<Point>{{153, 465}}));
    EXPECT_EQ(texts[1].text, "2");
    const auto lines = surface.Named("Line");
    ASSERT_EQ(lines.size(), 1u);
    // W / 10 = 7 and H / 10 = -7, truncated.
    EXPECT_EQ(lines[0].points, Corners({170, 493}, {107, 434}));
    EXPECT_EQ(lines[0].pen, diagonalPen);
    EXPECT_EQ(surface.Calls().back().op, "RestoreState");

    Strokes({Kind::TwoTexts, 0, "3", "2"}, box);
    EXPECT_TRUE(surface.Named("Line").empty());
    EXPECT_EQ(surface.Named("TextOut").size(), 2u);
}

TEST_F(DescriptionCellTest, WordsUseTheLibraryLanguageAndSkipUnknownCodes) {
    struct Case {
        DescriptionColumn cell;
        const char* words;
    } cases[] = {
        {{Kind::Empty, 0, "1.1", ""}, ""},
        {{Kind::OneSymbol, 0, "1.1", "8.2"}, "eben"},
        {{Kind::OneSymbol, 0, "9.9", ""}, ""},
        {{Kind::TwoSymbols, 0, "1.1", "8.2"}, "eben/Senke"},
        {{Kind::TwoSymbols, 0, "9.9", "8.2"}, "/Senke"},
        {{Kind::TwoSymbols, 0, "1.1", "9.9"}, "eben"},
        {{Kind::TwoSymbols, 0, "9.9", ""}, ""},
        {{Kind::Text, 0, "far away", "x"}, "far away"},
        {{Kind::TwoTexts, 1, "3", "2"}, "3/2"},
        {{Kind::TwoTexts, 0, "", ""}, "/"},
        {{9, 0, "1.1", "8.2"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellWords(c.cell, library), c.words) << int{c.cell.kind} << " " << c.cell.first;
}

TEST(DescriptionColumn, EqualityComparesOnlyTheStringsTheKindUses) {
    using C = DescriptionColumn;
    struct Case {
        C a, b;
        bool equal;
    } cases[] = {
        {{Kind::Empty, 0, "x", "y"}, {Kind::Empty, 0, "", ""}, true},
        {{Kind::OneSymbol, 0, "1.1", "x"}, {Kind::OneSymbol, 0, "1.1", "y"}, true},
        {{Kind::OneSymbol, 0, "1.1", ""}, {Kind::OneSymbol, 0, "1.2", ""}, false},
        {{Kind::Text, 0, "a", "x"}, {Kind::Text, 0, "a", ""}, true},
        {{Kind::Text, 0, "a", ""}, {Kind::Text, 0, "A", ""}, false},
        {{Kind::TwoSymbols, 0, "1.1", "8.2"}, {Kind::TwoSymbols, 0, "1.1", "8.3"}, false},
        {{Kind::TwoTexts, 0, "a", "b"}, {Kind::TwoTexts, 0, "a", "b"}, true},
        {{Kind::TwoTexts, 0, "a", "b"}, {Kind::TwoTexts, 0, "c", "b"}, false},
        {{Kind::TwoTexts, 0, "a", "b"}, {Kind::TwoTexts, 1, "a", "b"}, false},
        {{Kind::Empty, 1, "", ""}, {Kind::Empty, 0, "", ""}, false},
        {{Kind::OneSymbol, 0, "1.1", ""}, {Kind::Text, 0, "1.1", ""}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << int{c.a.kind} << " " << c.a.first << " " << c.b.first;
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

TEST(DescriptionColumn, SetReplacesTheKindAndOnePartOnly) {
    DescriptionColumn cell{Kind::TwoSymbols, 1, "1.1", "8.2"};
    cell.Set("far", Kind::TwoTexts, 1);
    EXPECT_EQ(cell.kind, Kind::TwoTexts);
    EXPECT_EQ(cell.String(0), "1.1");
    EXPECT_EQ(cell.String(1), "far");
    EXPECT_EQ(cell.diagonal, 1);
    cell.Set("near", Kind::Text, 0);
    EXPECT_EQ(cell.first, "near");
    EXPECT_EQ(cell.second, "far");
}

} // namespace
