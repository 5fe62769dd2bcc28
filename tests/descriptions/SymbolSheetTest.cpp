// Layout of the symbol contact sheet and of the one-symbol tiles.
#include "descriptions/SymbolSheet.h"
#include "descriptions/Symbol.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/RecordingSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Symbols without pictures: the only rectangles drawn are the frames.
CSymbolLibrary Library(int count) {
    CSymbolLibrary library;
    for (int i = 0; i < count; ++i) {
        auto s = std::make_unique<CSymbol>();
        s->code = "s" + std::to_string(i);
        library.Add(std::move(s));
    }
    return library;
}

Rect FrameOf(const RecordingSurface::Call& rectangle) {
    return {rectangle.points.at(0).x, rectangle.points.at(0).y, rectangle.points.at(1).x,
            rectangle.points.at(1).y};
}

// The pictures are drawn for a square cell; a tile that stretched them would show every
// circle as an ellipse.
TEST(SymbolSheet, TileFramesASquareBoxAboveTheCode) {
    const CSymbolLibrary library = Library(1);
    RecordingSurface s;
    DrawSymbolTile(s, *library.Symbols()[0], 200);
    const auto frames = s.Named("Rectangle");
    ASSERT_EQ(frames.size(), 1u);
    const Rect box = FrameOf(frames[0]);
    EXPECT_EQ(box.right - box.left, box.top - box.bottom);
    EXPECT_EQ(box.left, 200 - box.right); // centred
    const auto code = s.Named("TextOut");
    ASSERT_EQ(code.size(), 1u);
    EXPECT_EQ(code[0].text, "s0");
    EXPECT_LT(code[0].points[0].y, box.bottom);
}

TEST(SymbolSheet, EachSymbolHasTwoSquareBoxesOnItsPage) {
    const CSymbolLibrary library = Library(45);
    const int pages = SymbolSheetPageCount(library);
    ASSERT_GT(pages, 1);
    std::vector<std::pair<int, Rect>> drawn; // page and frame
    for (int page = 0; page < pages; ++page) {
        RecordingSurface s;
        DrawSymbolSheetPage(s, library, page);
        for (const auto& call : s.Named("Rectangle"))
            drawn.emplace_back(page, FrameOf(call));
    }
    ASSERT_EQ(drawn.size(), 2 * library.size());
    for (std::size_t i = 0; i < library.size(); ++i) {
        const SymbolSheetPlace place = PlaceOnSymbolSheet(i);
        EXPECT_EQ(drawn[2 * i], std::make_pair(place.page, place.large)) << i;
        EXPECT_EQ(drawn[2 * i + 1], std::make_pair(place.page, place.small)) << i;
        EXPECT_EQ(place.large.right - place.large.left, 100); // 10 mm
        EXPECT_EQ(place.small.right - place.small.left, 60);  // 6 mm, as on a description sheet
        EXPECT_EQ(place.large.top - place.large.bottom, 100);
        EXPECT_EQ(place.small.top - place.small.bottom, 60);
        EXPECT_GE(place.large.bottom, -kSheetPageHeight);
    }
    EXPECT_EQ(PlaceOnSymbolSheet(0).page, 0);
    EXPECT_EQ(PlaceOnSymbolSheet(library.size() - 1).page, pages - 1);
}

} // namespace
