#include "descriptions/ClipboardPicture.h"

#include "descriptions/SymbolDrawing.h"
#include "graphics/Metafile.h"
#include "graphics/RecordingSurface.h"
#include "platform/MetafileWriters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using test_metafiles::EmfWriter;
using test_metafiles::WmfWriter;

// The window extent a plain metafile sets, as (x, y).
Point WindowExtent(const std::vector<std::uint8_t>& bytes) {
    const auto mf = Metafile::Parse(bytes);
    if (!mf) return {};
    for (const auto& rec : mf->Records())
        if (rec.type == wmf::SetWindowExt) return {mf->Params(rec).I16(2), mf->Params(rec).I16(0)};
    return {};
}

// What the picture draws when it fills a box of 1000 × 1000 units.
std::vector<RecordingSurface::Call> Drawn(const SymbolPicture& picture) {
    CSymbol symbol;
    symbol.SetPicture(picture);
    symbol.SetScale({100, 100, 0, 0});
    RecordingSurface surface;
    DrawSymbol(symbol, surface, Rect{0, 1000, 1000, 0}, true);
    std::vector<RecordingSurface::Call> shapes;
    for (const auto& c : surface.Calls())
        if (c.op == "Polyline") shapes.push_back(c);
    return shapes;
}

struct EnhancedCase {
    Rect frame; // 0.01 mm; the writer's reference device has 10 pixels per millimetre
    SymbolScale scale;
    Point window; // of the plain metafile it becomes
};

class EnhancedPaste : public ::testing::TestWithParam<EnhancedCase> {};

TEST_P(EnhancedPaste, BecomesAPlainPictureOfTheFramesSizeAndShape) {
    const auto& c = GetParam();
    // A polyline from 10 % to 40 % across and 10 % to 30 % down the frame, in device pixels.
    const auto at = [](std::int64_t from, std::int64_t to, int percent) {
        return (from + (to - from) * percent / 100) / 10;
    };
    const std::int64_t x1 = at(c.frame.left, c.frame.right, 10), x2 = at(c.frame.left, c.frame.right, 40);
    const std::int64_t y1 = at(c.frame.top, c.frame.bottom, 10), y2 = at(c.frame.top, c.frame.bottom, 30);
    EmfWriter emf;
    emf.frame = c.frame;
    emf.Rec(emf::Polyline, {0, 0, 0, 0, 3, x1, y1, x2, y1, x2, y2});

    const auto p = PastedMetafile(emf.Bytes());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->mappingMode, 8);
    EXPECT_EQ(p->xExtent, c.frame.right - c.frame.left);
    EXPECT_EQ(p->yExtent, c.frame.bottom - c.frame.top);
    EXPECT_EQ(p->scale, c.scale);
    const auto stored = Metafile::Parse(p->metafile);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Format(), MetafileFormat::Wmf);
    EXPECT_EQ(WindowExtent(p->metafile), c.window);

    const auto shapes = Drawn(*p);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].points, (std::vector<Point>{{100, 900}, {400, 900}, {400, 700}}));
}

INSTANTIATE_TEST_SUITE_P(ClipboardPicture, EnhancedPaste,
                         ::testing::Values(
                             // 100 × 50 mm keeps its 0.01 mm as picture units.
                             EnhancedCase{{0, 0, 10000, 5000}, {80, 40, 10, 30}, {10000, 5000}},
                             EnhancedCase{{1000, 2000, 11000, 7000}, {80, 40, 10, 30}, {10000, 5000}},
                             // 2 × 1 m is more than 16-bit co-ordinates hold.
                             EnhancedCase{{0, 0, 200000, 100000}, {80, 40, 10, 30}, {32000, 16000}},
                             // 3 × 6 mm would draw in too few units.
                             EnhancedCase{{0, 0, 300, 600}, {43, 86, 28, 7}, {500, 1000}}));

TEST(ClipboardPicture, PlainMetafileTakesItsWindowAsExtents) {
    const struct {
        const char* name;
        WmfWriter wmf;
        std::int32_t xExtent, yExtent;
        SymbolScale scale;
    } cases[] = {
        {"origin and extent",
         WmfWriter{}.Rec(wmf::SetWindowOrg, {-50, 20}).Rec(wmf::SetWindowExt, {500, 1000}),
         1000,
         500,
         {80, 40, 10, 30}},
        {"y flipped", WmfWriter{}.Rec(wmf::SetWindowExt, {-700, 350}), 350, 700, {50, 100, 25, 0}},
        {"empty extent skipped",
         WmfWriter{}.Rec(wmf::SetWindowExt, {0, 0}).Rec(wmf::SetWindowExt, {100, 800}),
         800,
         100,
         {80, 10, 10, 45}},
    };
    for (const auto& c : cases) {
        auto bytes = c.wmf.Bytes();
        bytes.insert(bytes.end(), {0xAA, 0xBB}); // beyond the end its header states
        const auto p = PastedMetafile(bytes);
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->mappingMode, 8) << c.name;
        EXPECT_EQ(p->xExtent, c.xExtent) << c.name;
        EXPECT_EQ(p->yExtent, c.yExtent) << c.name;
        EXPECT_EQ(p->scale, c.scale) << c.name;
        EXPECT_EQ(p->metafile, c.wmf.Bytes()) << c.name;
    }

    // A placeable one still takes its header's box.
    const WmfWriter inner = WmfWriter{}.Rec(wmf::SetWindowExt, {10, 10});
    const auto p = PastedMetafile(inner.Placeable(0, 0, 1000, 500, 2540));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->xExtent, 1000);
    EXPECT_EQ(p->yExtent, 500);
    EXPECT_EQ(p->metafile, inner.Bytes());
}

TEST(ClipboardPicture, RefusesWhatDoesNotReadOrHasNoSize) {
    EmfWriter line;
    line.Rec(emf::Polyline, {0, 0, 0, 0, 2, 0, 0, 10, 10});
    const auto good = line.Bytes();
    auto hugeRecord = good;
    hugeRecord[88 + 4] = 0xFF, hugeRecord[88 + 7] = 0x7F; // the polyline claims 2 GB
    auto noWidth = line;
    noWidth.frame = {500, 0, 500, 1000};
    auto flipped = line;
    flipped.frame = {0, 1000, 1000, 0};
    auto overflowing = line;
    overflowing.frame = {-2000000000, 0, 2000000000, 1000};

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"enhanced cut short", {good.begin(), good.end() - 4}},
        {"enhanced record too large", hugeRecord},
        {"enhanced frame without width", noWidth.Bytes()},
        {"enhanced frame upside down", flipped.Bytes()},
        {"enhanced frame wider than 32 bits", overflowing.Bytes()},
        {"plain without window", WmfWriter{}.Rec(wmf::LineTo, {10, 10}).Bytes()},
        {"plain with empty window", WmfWriter{}.Rec(wmf::SetWindowExt, {0, 100}).Bytes()},
        {"placeable box without height", WmfWriter{}.Placeable(0, 100, 500, 100, 1440)},
        {"placeable box turned over", WmfWriter{}.Placeable(500, 0, 0, 100, 1440)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(PastedMetafile(c.bytes)) << c.name;
    EXPECT_TRUE(PastedMetafile(good));
}

} // namespace
