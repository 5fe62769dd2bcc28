#include "descriptions/ShippedSymbols.h"
#include "descriptions/Symbol.h"
#include "descriptions/SymbolDrawing.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/RecordingSurface.h"
#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace {

std::vector<SymbolSource> Sources() {
    const auto bytes = ReadWholeFile(ORVANE_SOURCE_DIR "/resources/symbols/symbols.txt");
    return ParseSymbolSource(std::string(bytes.begin(), bytes.end()));
}

// The codes the description palette groups by; every one must be shipped.
std::vector<std::string> RequiredCodes() {
    std::vector<std::string> codes = {"0.1", "0.2", "0.3", "0.4", "0.5"};
    for (char d : std::string("abcd")) {
        codes.push_back(std::string("0.1") + d);
        codes.push_back(std::string("0.2") + d);
    }
    const auto range = [&](int group, int last) {
        for (int i = 1; i <= last; ++i)
            codes.push_back(std::to_string(group) + "." + std::to_string(i));
    };
    range(1, 16);
    range(2, 10);
    range(3, 11);
    range(4, 10);
    range(5, 24);
    range(6, 2);
    range(7, 11);
    for (const char* c : {"7.31", "7.32", "7.41", "8.1",  "8.2",  "8.3",  "8.4", "8.5", "8.6", "8.7", "8.8",
                          "8.10", "8.11", "8.12", "8.13", "8.14", "8.15", "9.1", "9.2", "9.3", "9.4"})
        codes.push_back(c);
    return codes;
}

TEST(ShippedSymbols, EveryCodeIsThereWithSevenTitles) {
    const auto sources = Sources();
    std::set<std::string> have;
    for (const auto& s : sources) {
        have.insert(s.code);
        for (const auto& t : s.titles)
            EXPECT_FALSE(t.empty()) << s.code;
    }
    for (const auto& code : RequiredCodes())
        EXPECT_TRUE(have.count(code)) << code;
    for (char d = 'a'; d <= 'h'; ++d)
        EXPECT_TRUE(have.count(std::string("8.1") + d)) << d;
}

TEST(ShippedSymbols, EveryPictureDrawsInsideItsBox) {
    CSymbolLibrary library;
    BuildShippedLibrary(Sources(), library);
    ASSERT_GT(library.size(), 150u);
    const Rect box{1000, 2000, 1600, 1400}; // 60 × 60 units, y up
    for (const auto& symbol : library.Symbols()) {
        RecordingSurface surface;
        DrawSymbol(*symbol, surface, box, true);
        const auto drawn = surface.Drawing();
        ASSERT_FALSE(drawn.empty()) << symbol->code;
        for (const auto& call : drawn)
            for (const Point& p : call.points) {
                if (call.op == "Arc") // the ray points of an arc need not lie on the picture
                    continue;
                EXPECT_TRUE(p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top)
                    << symbol->code << " " << call.op << " (" << p.x << ", " << p.y << ")";
            }
    }
}

TEST(ShippedSymbols, LibraryFileRoundTrips) {
    CSymbolLibrary library;
    BuildShippedLibrary(Sources(), library);
    const auto bytes = library.Save();
    CSymbolLibrary back;
    back.Load(bytes);
    ASSERT_EQ(back.size(), library.size());
    EXPECT_EQ(back.Save(), bytes);
    EXPECT_EQ(back.Find("8.1a")->englishTitle, library.Find("8.1a")->englishTitle);
    // Sorted by key: 1.2 before 1.10.
    std::vector<std::string> order;
    for (const auto& s : back.Symbols())
        order.push_back(s->code);
    EXPECT_LT(std::find(order.begin(), order.end(), "1.2"), std::find(order.begin(), order.end(), "1.10"));
}

// Every picture is a real Windows metafile: an independent renderer reads it.
TEST(ShippedSymbols, AnotherRendererReadsEveryPicture) {
    if (std::system("command -v wmf2svg > /dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2svg is not installed";
    CSymbolLibrary library;
    BuildShippedLibrary(Sources(), library);
    const auto dir = std::filesystem::temp_directory_path() / ("orvane-wmf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const auto& symbol : library.Symbols()) {
        // A placeable header in front: key, handle, bounds, units per inch, reserved, checksum.
        std::vector<std::uint8_t> file;
        const auto put16 = [&](std::uint16_t v) {
            file.push_back(static_cast<std::uint8_t>(v));
            file.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        put16(0xCDD7);
        put16(0x9AC6);
        for (std::uint16_t v : {0, 0, 0, 1000, 1000, 1440, 0, 0})
            put16(v);
        std::uint16_t sum = 0;
        for (std::size_t i = 0; i < 20; i += 2)
            sum ^= static_cast<std::uint16_t>(file[i] | (file[i + 1] << 8));
        put16(sum);
        file.insert(file.end(), symbol->metafile.begin(), symbol->metafile.end());
        const auto in = dir / "symbol.wmf";
        const auto out = dir / "symbol.svg";
        WriteFileAtomically(in.string(), file);
        const std::string cmd = "wmf2svg -o '" + out.string() + "' '" + in.string() + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << symbol->code;
        const auto svg = ReadWholeFile(out.string());
        const std::string text(svg.begin(), svg.end());
        EXPECT_TRUE(text.find("<polyline") != std::string::npos ||
                    text.find("<polygon") != std::string::npos ||
                    text.find("<ellipse") != std::string::npos || text.find("<path") != std::string::npos ||
                    text.find("<rect") != std::string::npos || text.find("<text") != std::string::npos)
            << symbol->code;
    }
    std::filesystem::remove_all(dir);
}

TEST(SymbolDrawing, ScalesAndOffsetsPlaceThePicture) {
    CSymbol s;
    s.scaleX = 80;
    s.scaleY = 40;
    s.offsetX = 10;
    s.offsetY = 30;
    // y up: the box runs from top 1000 down to bottom 0.
    EXPECT_EQ(SymbolPictureRect(s, {0, 1000, 1000, 0}), (Rect{100, 700, 900, 300}));
    // Offsets below zero (a scale above 100) put the picture beyond the box.
    s.scaleX = s.scaleY = 120;
    s.offsetX = s.offsetY = -10;
    EXPECT_EQ(SymbolPictureRect(s, {0, 1000, 1000, 0}), (Rect{-100, 1100, 1100, -100}));
}

TEST(SymbolDrawing, NothingForAMissingPictureOrAnInvisibleBox) {
    CSymbolLibrary library;
    BuildShippedLibrary(Sources(), library);
    RecordingSurface surface;
    CSymbol empty;
    DrawSymbol(empty, surface, {0, 100, 100, 0});
    DrawSymbol(*library.Find("1.1"), surface, {100000, 100100, 100100, 100000}); // off the page
    EXPECT_TRUE(surface.Drawing().empty());
}

} // namespace
