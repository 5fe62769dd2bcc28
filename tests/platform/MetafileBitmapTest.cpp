// Bitmap records and clipping holes played onto a recording surface.
#include "graphics/Metafile.h"
#include "graphics/MetafilePlayer.h"
#include "graphics/RecordingSurface.h"
#include "platform/MetafileWriters.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace {

using namespace test_metafiles;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kSrcCopy = 0x00CC0020, kPatCopy = 0x00F00021, kBlackness = 0x00000042,
                        kWhiteness = 0x00FF0062, kDstInvert = 0x00550009;

// Pixels as 0xRRGGBBAA, top row first.
constexpr std::uint32_t R = 0xFF0000FF, G = 0x00FF00FF, B = 0x0000FFFF, W = 0xFFFFFFFF;

// Keeps the pixels of each bitmap besides what RecordingSurface records.
class PixelSurface : public RecordingSurface {
public:
    void DrawBitmap(const Rect& r, std::int32_t width, std::int32_t height,
                    std::span<const std::uint8_t> rgba) override {
        std::vector<std::uint32_t> px;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            px.push_back(std::uint32_t{rgba[i]} << 24 | std::uint32_t{rgba[i + 1]} << 16 |
                         std::uint32_t{rgba[i + 2]} << 8 | rgba[i + 3]);
        bitmaps.push_back(std::move(px));
        RecordingSurface::DrawBitmap(r, width, height, rgba);
    }
    std::vector<std::vector<std::uint32_t>> bitmaps;
};

// The picture played into (100, 500)-(300, 300).
void Play(const Bytes& bytes, PixelSurface& s) {
    std::string error;
    const auto mf = Metafile::Parse(bytes, &error);
    ASSERT_TRUE(mf) << error;
    PlayMetafile(*mf, s, {100, 500, 300, 300});
}

// A 24-bit bitmap two pixels square, stored bottom-up: red and white on top, blue and green
// below. Its header is 40 bytes and its bits 16.
Bytes Dib() {
    Bytes b;
    for (std::int64_t v : {40, 2, 2})
        Put32(b, v);
    Put16(b, 1);
    Put16(b, 24);
    for (int i = 0; i < 6; ++i)
        Put32(b, 0);
    b.insert(b.end(), {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0});
    return b;
}

Bytes Words(std::initializer_list<int> words, const Bytes& tail = {}) {
    Bytes b;
    for (int w : words)
        Put16(b, w);
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

WmfWriter Window(int extent) {
    WmfWriter w;
    w.Rec(wmf::SetWindowOrg, {0, 0}).Rec(wmf::SetWindowExt, {extent, extent});
    return w;
}

struct Drawn {
    std::vector<Point> rect;
    std::vector<std::uint32_t> pixels;
};

TEST(MetafileBitmaps, StretchedBitmapFillsItsBoxWithTheChosenPart) {
    // Window 0..1000 onto the box: x' = 100 + x / 5, y' = 500 - y / 5.
    struct Case {
        const char* name;
        std::vector<int> src; // x, y, w, h; y from the bottom of the bitmap
        std::vector<int> dst; // x, y, w, h
        Drawn want;
    };
    const Case cases[] = {
        {"whole", {0, 0, 2, 2}, {100, 200, 500, 250}, {{{120, 460}, {220, 410}}, {R, W, B, G}}},
        {"right column", {1, 0, 1, 2}, {100, 200, 500, 250}, {{{120, 460}, {220, 410}}, {W, G}}},
        {"lower row", {0, 0, 2, 1}, {100, 200, 500, 250}, {{{120, 460}, {220, 410}}, {B, G}}},
        {"negative width mirrors",
         {0, 0, 2, 2},
         {600, 200, -500, 250},
         {{{120, 460}, {220, 410}}, {W, R, G, B}}},
        {"negative height mirrors",
         {0, 0, 2, 2},
         {100, 450, 500, -250},
         {{{120, 460}, {220, 410}}, {B, G, R, W}}},
        {"source half off the bitmap",
         {0, 0, 4, 2},
         {100, 200, 500, 250},
         {{{120, 460}, {170, 410}}, {R, W, B, G}}},
    };
    for (const auto& c : cases) {
        auto w = Window(1000);
        w.Raw(wmf::StretchDib, Words({kSrcCopy & 0xFFFF, kSrcCopy >> 16, 0, c.src[3], c.src[2], c.src[1],
                                      c.src[0], c.dst[3], c.dst[2], c.dst[1], c.dst[0]},
                                     Dib()));
        PixelSurface s;
        Play(w.Bytes(), s);
        const auto calls = s.Named("DrawBitmap");
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].points, c.want.rect) << c.name;
        EXPECT_EQ(s.bitmaps[0], c.want.pixels) << c.name;
    }
}

TEST(MetafileBitmaps, PlainBlitsAndScanLines) {
    // Window 0..4 onto the box: one unit is 50 surface units.
    auto w = Window(4);
    // From a device context the source runs from the top: the lower row.
    w.Raw(wmf::DibStretchBlt, Words({kSrcCopy & 0xFFFF, kSrcCopy >> 16, 1, 2, 1, 0, 2, 2, 1, 1}, Dib()));
    w.Raw(wmf::DibBitBlt, Words({kSrcCopy & 0xFFFF, kSrcCopy >> 16, 0, 0, 2, 2, 1, 1}, Dib()));
    // Only the upper scan line is in the record: usage, 1 line from line 1, source y 1, x 0, 1 × 2.
    const Bytes whole = Dib();
    Bytes band(whole.begin(), whole.begin() + 40);
    band.insert(band.end(), whole.begin() + 48, whole.end());
    w.Raw(wmf::SetDibToDev, Words({0, 1, 1, 1, 0, 1, 2, 1, 1}, band));
    PixelSurface s;
    Play(w.Bytes(), s);
    const auto calls = s.Named("DrawBitmap");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].points, (std::vector<Point>{{150, 450}, {250, 350}}));
    EXPECT_EQ(s.bitmaps[0], (std::vector<std::uint32_t>{B, G}));
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{150, 450}, {250, 350}}));
    EXPECT_EQ(s.bitmaps[1], (std::vector<std::uint32_t>{R, W, B, G}));
    EXPECT_EQ(calls[1].values, (std::vector<std::int64_t>{2, 2, 16}));
    EXPECT_EQ(calls[2].points, (std::vector<Point>{{150, 450}, {250, 400}}));
    EXPECT_EQ(s.bitmaps[2], (std::vector<std::uint32_t>{R, W}));
}

TEST(MetafileBitmaps, OperationsWithoutASourcePaintTheirBox) {
    auto w = Window(4);
    w.Rec(wmf::CreateBrushIndirect, {0, 0x00FF, 0, 0}).Rec(wmf::SelectObject, {0}); // solid red
    w.Rec(wmf::PatBlt, {kPatCopy & 0xFFFF, kPatCopy >> 16, 1, 2, 1, 1});
    w.Rec(wmf::DibBitBlt, {kBlackness, 0, 0, 0, 0, 1, 1, 0, 0});
    w.Rec(wmf::DibStretchBlt, {kWhiteness & 0xFFFF, kWhiteness >> 16, 0, 0, 0, 0, 0, 2, 2, 2, 2});
    w.Rec(wmf::PatBlt, {kDstInvert & 0xFFFF, kDstInvert >> 16, 4, 4, 0, 0});         // needs the pixels below
    w.Rec(wmf::DibBitBlt, {kSrcCopy & 0xFFFF, kSrcCopy >> 16, 0, 0, 0, 4, 4, 0, 0}); // copies nothing
    PixelSurface s;
    Play(w.Bytes(), s);
    const auto calls = s.Drawing();
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& c : calls)
        EXPECT_EQ(c.op, "FillRect");
    EXPECT_EQ(calls[0].points, (std::vector<Point>{{150, 450}, {250, 400}}));
    EXPECT_EQ(calls[0].values, (std::vector<std::int64_t>{Rgb(255, 0, 0)}));
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{100, 500}, {150, 450}}));
    EXPECT_EQ(calls[1].values, (std::vector<std::int64_t>{kBlack}));
    EXPECT_EQ(calls[2].points, (std::vector<Point>{{200, 400}, {300, 300}}));
    EXPECT_EQ(calls[2].values, (std::vector<std::int64_t>{kWhite}));
}

// Enhanced records keep the bitmap behind their fixed fields, at the offsets they give.
Bytes Enhanced(std::vector<std::int64_t> fields, std::size_t bmiAt) {
    const std::int64_t header = 8 + 4 * static_cast<std::int64_t>(fields.size());
    fields[bmiAt] = header;
    fields[bmiAt + 1] = 40;
    fields[bmiAt + 2] = header + 40;
    fields[bmiAt + 3] = 16;
    Bytes b;
    for (auto v : fields)
        Put32(b, v);
    const Bytes dib = Dib();
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

TEST(MetafileBitmaps, EnhancedBitmapRecords) {
    EmfWriter e; // records draw in 0..1000, as the plain window above
    // Bounds, destination 100, 200, source 0, 0, 2 × 2, bitmap, usage, operation, 500 × 250.
    e.Raw(emf::StretchDibits,
          Enhanced({0, 0, 0, 0, 100, 200, 0, 0, 2, 2, 0, 0, 0, 0, 0, kSrcCopy, 500, 250}, 10));
    // Bounds, destination 100, 200, 500 × 250, operation, source 0, 250 through a transform
    // that scales by 1/250 into the bitmap's pixels: its lower row.
    const std::int64_t scale = std::bit_cast<std::uint32_t>(0.004f);
    e.Raw(emf::BitBlt, Enhanced({0, 0, 0,     0, 100, 200, 500, 250, kSrcCopy, 0, 250, scale,
                                 0, 0, scale, 0, 0,   0,   0,   0,   0,        0, 0},
                                19));
    // Four units across the picture, so that one pixel to a unit shows.
    e.Rec(emf::SetMapMode, {8}).Rec(emf::SetWindowExtEx, {4, 4}).Rec(emf::SetViewportExtEx, {1000, 1000});
    // Bounds, destination 1, 1, source 0, 0, 2 × 2, bitmap, usage, first line, lines.
    e.Raw(emf::SetDibitsToDevice, Enhanced({0, 0, 0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 2}, 10));
    PixelSurface s;
    Play(e.Bytes(), s);
    const auto calls = s.Named("DrawBitmap");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].points, (std::vector<Point>{{120, 460}, {220, 410}}));
    EXPECT_EQ(s.bitmaps[0], (std::vector<std::uint32_t>{R, W, B, G}));
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{120, 460}, {220, 410}}));
    EXPECT_EQ(s.bitmaps[1], (std::vector<std::uint32_t>{B, G}));
    EXPECT_EQ(calls[2].points, (std::vector<Point>{{150, 450}, {250, 350}}));
    EXPECT_EQ(s.bitmaps[2], (std::vector<std::uint32_t>{R, W, B, G}));
}

TEST(MetafileBitmaps, BitmapsThatDoNotDecodeAreSkipped) {
    auto w = Window(1000);
    Bytes cut = Dib();
    cut.resize(cut.size() - 4);
    w.Raw(wmf::StretchDib,
          Words({kSrcCopy & 0xFFFF, kSrcCopy >> 16, 0, 2, 2, 0, 0, 250, 500, 200, 100}, cut));
    w.Raw(wmf::DibBitBlt, Words({kSrcCopy & 0xFFFF, kSrcCopy >> 16, 0, 0, 2, 2, 1, 1}, Bytes(40, 0xFF)));
    w.Rec(wmf::LineTo, {1, 1});
    PixelSurface s;
    Play(w.Bytes(), s);
    EXPECT_TRUE(s.Named("DrawBitmap").empty());
    EXPECT_EQ(s.Named("Line").size(), 1u);
}

TEST(MetafileClipping, ExcludedRectangleIsASlitHoleInTheClipBounds) {
    auto w = Window(1000);
    w.Rec(wmf::IntersectClipRect, {500, 500, 0, 0});
    w.Rec(wmf::ExcludeClipRect, {300, 300, 100, 100});
    PixelSurface s;
    Play(w.Bytes(), s);
    const auto clips = s.Named("ClipPolygon");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].points, (std::vector<Point>{{100, 500},
                                                   {200, 500},
                                                   {200, 400},
                                                   {100, 400},
                                                   {100, 500},
                                                   {120, 480},
                                                   {160, 480},
                                                   {160, 440},
                                                   {120, 440},
                                                   {120, 480}}));

    // Before the picture clips, the bounds are its box and as much again around it.
    EmfWriter e;
    e.Rec(emf::ExcludeClipRect, {100, 100, 300, 300});
    PixelSurface se;
    Play(e.Bytes(), se);
    const auto enhanced = se.Named("ClipPolygon");
    ASSERT_EQ(enhanced.size(), 1u);
    EXPECT_EQ(
        std::vector<Point>(enhanced[0].points.begin(), enhanced[0].points.begin() + 6),
        (std::vector<Point>{{-100, 700}, {500, 700}, {500, 100}, {-100, 100}, {-100, 700}, {120, 480}}));
}

} // namespace
