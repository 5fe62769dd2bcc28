// The shipped symbol pictures as images: each stays inside its box, no two distinct symbols
// look alike at the size of a description sheet, and the contact sheet matches its reference
// pictures, which were checked by eye.
#include "descriptions/Symbol.h"
#include "descriptions/SymbolDrawing.h"
#include "descriptions/SymbolLibrary.h"
#include "descriptions/SymbolSheet.h"
#include "qt/ReferenceImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kDpi = 300;

CSymbolLibrary Shipped() {
    CSymbolLibrary library;
    EXPECT_TRUE(LoadSymbolLibraryFile(library, ORVANE_BINARY_DIR "/src/WORVSYMS.DAT").ok);
    return library;
}

int Pixels(int tenths) {
    return static_cast<int>(std::lround(tenths * kDpi / 254.0));
}

// The symbol drawn into a square box of `box` (0.1 mm) with `margin` of white around it.
QImage Picture(const CSymbol& symbol, int box, int margin) {
    const int side = box + 2 * margin;
    return RenderPage({side, side}, kDpi,
                      [&](Surface& s) {
                          DrawSymbol(symbol, s, {margin, -margin, margin + box, -(margin + box)}, true);
                      })
        .convertToFormat(QImage::Format_Grayscale8);
}

bool Ink(const QImage& grey, int x, int y) {
    return grey.constScanLine(y)[x] < 128;
}

// "8.1c" -> "8.1": the turned variants of one symbol share it.
std::string Base(const std::string& code) {
    if (!code.empty() && std::islower(static_cast<unsigned char>(code.back())) &&
        code.find('.') != std::string::npos)
        return code.substr(0, code.size() - 1);
    return code;
}

// The unsuffixed code draws one of its own variants on purpose (8.1 is the north-east side).
bool MayLookAlike(const std::string& a, const std::string& b) {
    return Base(a) == Base(b) && (a == Base(a) || b == Base(b));
}

// Every picture keeps clear of its box's edges, so it never touches the lines of a
// description sheet's cell.
TEST(SymbolImages, EveryPictureStaysInsideItsBoxWithRoomToSpare) {
    constexpr int kBox = 100, kMargin = 20, kClearance = 4; // 10 mm box, 0.4 mm kept clear
    const CSymbolLibrary library = Shipped();
    ASSERT_GT(library.size(), 150u);
    const int inner0 = Pixels(kMargin + kClearance), inner1 = Pixels(kMargin + kBox - kClearance);
    for (const auto& symbol : library.Symbols()) {
        const QImage grey = Picture(*symbol, kBox, kMargin);
        int outside = 0, inside = 0;
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x) {
                if (!Ink(grey, x, y)) continue;
                (x < inner0 || x >= inner1 || y < inner0 || y >= inner1 ? outside : inside)++;
            }
        EXPECT_EQ(outside, 0) << symbol->code << " reaches the edge of its box";
        EXPECT_GT(inside, 0) << symbol->code << " draws nothing";
    }
}

// Two symbols that differ in less than this share of their ink would be read as one.
constexpr double kLeastDifference = 0.15;

TEST(SymbolImages, NoTwoSymbolsLookAlikeAtTheSizeOfASheet) {
    const CSymbolLibrary library = Shipped();
    struct Drawn {
        std::string code;
        std::vector<bool> ink;
    };
    std::vector<Drawn> pictures;
    for (const auto& symbol : library.Symbols()) {
        const QImage grey = Picture(*symbol, 60, 0); // 6 mm, the cell of a description sheet
        Drawn p{symbol->code, {}};
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                p.ink.push_back(Ink(grey, x, y));
        pictures.push_back(std::move(p));
    }
    double closest = 1.0;
    std::string closestPair;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            if (MayLookAlike(pictures[i].code, pictures[j].code)) continue;
            long either = 0, onlyOne = 0;
            for (std::size_t k = 0; k < pictures[i].ink.size(); ++k) {
                either += pictures[i].ink[k] || pictures[j].ink[k];
                onlyOne += pictures[i].ink[k] != pictures[j].ink[k];
            }
            const double difference =
                static_cast<double>(onlyOne) / static_cast<double>(std::max(1L, either));
            EXPECT_GE(difference, kLeastDifference) << pictures[i].code << " and " << pictures[j].code;
            if (difference < closest) {
                closest = difference;
                closestPair = pictures[i].code + " and " + pictures[j].code;
            }
        }
    RecordProperty("closest", closestPair + ": " + std::to_string(closest));
}

TEST(SymbolImages, ContactSheetMatchesItsReferences) {
    const CSymbolLibrary library = Shipped();
    const int pages = SymbolSheetPageCount(library);
    for (int page = 0; page < pages; ++page) {
        reference::Match match;
        match.greyFile = true;
        for (std::size_t i = 0; i < library.size(); ++i) {
            const SymbolSheetPlace place = PlaceOnSymbolSheet(i);
            if (place.page != page) continue;
            const std::string& code = library.Symbols()[i]->code;
            match.pictures.push_back({code + " at 10 mm", place.large});
            match.pictures.push_back({code + " at 6 mm", place.small});
        }
        char name[32];
        std::snprintf(name, sizeof name, "symbols/sheet-%02d", page + 1);
        reference::CompareWithReference(
            name, [&](Surface& s) { DrawSymbolSheetPage(s, library, page); }, match);
    }
}

} // namespace
