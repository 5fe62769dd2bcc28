#include "graphics/Dib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& out, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// A BITMAPINFOHEADER of headerSize bytes (40, or 124 for the fifth version) without a table.
Bytes Info(std::int32_t width, std::int32_t height, int bpp, std::uint32_t compression = 0,
           std::uint32_t used = 0, std::uint32_t headerSize = 40) {
    Bytes b;
    Put(b, headerSize, 4);
    Put(b, static_cast<std::uint32_t>(width), 4);
    Put(b, static_cast<std::uint32_t>(height), 4);
    Put(b, 1, 2);
    Put(b, static_cast<std::uint32_t>(bpp), 2);
    Put(b, compression, 4);
    for (int i = 0; i < 3; ++i)
        Put(b, 0, 4); // image size, resolution
    Put(b, used, 4);
    Put(b, 0, 4);
    b.resize(headerSize, 0);
    return b;
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Table entries (blue, green, red, reserved) for the colours given as 0xRRGGBB.
Bytes Table(std::initializer_list<std::uint32_t> colours) {
    Bytes b;
    for (const auto c : colours)
        b.insert(b.end(), {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16), 0});
    return b;
}

// Pixels as 0xRRGGBBAA, top row first.
constexpr std::uint32_t R = 0xFF0000FF, G = 0x00FF00FF, B = 0x0000FFFF, W = 0xFFFFFFFF, K = 0x000000FF,
                        T = 0; // transparent: skipped by run-length data

std::vector<std::uint32_t> Pixels(const DibImage& image) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        out.push_back(std::uint32_t{image.rgba[i]} << 24 | std::uint32_t{image.rgba[i + 1]} << 16 |
                      std::uint32_t{image.rgba[i + 2]} << 8 | image.rgba[i + 3]);
    return out;
}

const Bytes kRgb = Table({0xFF0000, 0x00FF00, 0x0000FF});

TEST(Dib, DecodesEveryDepthAndLayout) {
    struct Case {
        const char* name;
        Bytes info;
        Bytes bits;
        DibOptions options;
        std::int32_t width, height;
        std::vector<std::uint32_t> pixels;
    };
    const Case cases[] = {
        {"1 bpp bottom-up",
         Cat(Info(3, 2, 1), Table({0, 0xFFFFFF})),
         {0xA0, 0, 0, 0, 0x40, 0, 0, 0},
         {},
         3,
         2,
         {K, W, K, W, K, W}},
        {"4 bpp, an index past a short table is black",
         Cat(Info(4, 1, 4, 0, 3), kRgb),
         {0x01, 0x23, 0, 0},
         {},
         4,
         1,
         {R, G, B, K}},
        {"8 bpp top-down", Cat(Info(2, -2, 8, 0, 3), kRgb), {0, 1, 0, 0, 2, 0, 0, 0}, {}, 2, 2, {R, G, B, R}},
        {"16 bpp 5-5-5", Info(2, 1, 16), {0x00, 0x7C, 0xE0, 0x03}, {}, 2, 1, {R, G}},
        {"16 bpp 5-6-5 masks behind the header",
         Cat(Info(3, 1, 16, 3), Table({0xF800, 0x07E0, 0x001F})),
         {0x1F, 0x00, 0x00, 0xF8, 0x00, 0x04, 0, 0},
         {},
         3,
         1,
         {B, R, 0x008100FF}},
        {"24 bpp bottom-up",
         Info(2, 2, 24),
         {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0},
         {},
         2,
         2,
         {R, W, B, G}},
        {"32 bpp ignores the fourth byte", Info(1, 1, 32), {0x10, 0x20, 0x30, 0x00}, {}, 1, 1, {0x302010FF}},
        {"32 bpp masks inside a fifth-version header",
         [] {
             Bytes b = Info(1, 1, 32, 3, 0, 124);
             const Bytes masks = Table({0xFF, 0xFF00, 0xFF0000}); // red in the first byte
             std::copy(masks.begin(), masks.end(), b.begin() + 40);
             return b;
         }(),
         {0x11, 0x22, 0x33, 0x44},
         {},
         1,
         1,
         {0x112233FF}},
        {"core header with a three-byte table",
         {12, 0, 0, 0, 2, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0, 0},
         {0x40, 0, 0, 0},
         {},
         2,
         1,
         {R, B}},
        {"run-length 8 with runs, line end and a literal stretch",
         Cat(Info(4, 2, 8, 1, 3), kRgb),
         {2, 0, 0, 0, 0, 3, 1, 2, 1, 0, 0, 1},
         {},
         4,
         2,
         {G, B, G, T, R, R, T, T}},
        {"run-length 8 jump",
         Cat(Info(3, 2, 8, 1, 3), kRgb),
         {0, 2, 1, 1, 1, 2, 0, 1},
         {},
         3,
         2,
         {T, B, T, T, T, T}},
        {"run-length 4 run and literal",
         Cat(Info(7, 1, 4, 2, 3), kRgb),
         {4, 0x01, 0, 3, 0x21, 0x20, 0, 1},
         {},
         7,
         1,
         {R, G, R, G, B, G, B}},
        {"palette indices in two colours are black and white",
         Cat(Info(2, 1, 1), Bytes{0, 0, 1, 0}),
         {0x40, 0, 0, 0},
         {DibColors::PaletteIndices},
         2,
         1,
         {K, W}},
        {"palette indices in 256 colours are greys",
         Cat(Info(1, 1, 8, 0, 2), Bytes{0, 0, 1, 0}),
         {0x80, 0, 0, 0},
         {DibColors::PaletteIndices},
         1,
         1,
         {0x808080FF}},
        {"a band of the lowest rows",
         Info(1, 3, 24),
         {0xFF, 0, 0, 0, 0, 0, 0xFF},
         {DibColors::Rgb, 2},
         1,
         2,
         {R, B}},
    };
    for (const auto& c : cases) {
        const auto image = DecodeDib(c.info, c.bits, c.options);
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->width, c.width) << c.name;
        EXPECT_EQ(image->height, c.height) << c.name;
        EXPECT_EQ(Pixels(*image), c.pixels) << c.name;
        EXPECT_EQ(DibInfoSize(c.info, c.options.colors), c.info.size()) << c.name;
    }
}

TEST(Dib, PackedBitsFollowTheTable) {
    const auto image = DecodePackedDib(Cat(Cat(Info(2, -1, 8, 0, 3), kRgb), {2, 1, 0, 0}));
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->topDown);
    EXPECT_EQ(Pixels(*image), (std::vector<std::uint32_t>{B, G}));
}

TEST(Dib, MalformedOrOversizedBitmapsAreRefused) {
    const Bytes rgb24 = Info(2, 2, 24);
    const Bytes bits24(14, 0); // two rows of 8 bytes, the last one unpadded
    const Bytes rle = Cat(Info(4, 2, 8, 1, 3), kRgb);
    struct Case {
        const char* name;
        Bytes info;
        Bytes bits;
        DibOptions options;
    };
    const Case cases[] = {
        {"no header", {}, bits24, {}},
        {"header size between the known ones", Info(2, 2, 24, 0, 0, 20), bits24, {}},
        {"header longer than the bytes", Bytes(rgb24.begin(), rgb24.begin() + 30), bits24, {}},
        {"no width", Info(0, 2, 24), bits24, {}},
        {"negative width", Info(-2, 2, 24), bits24, {}},
        {"no height", Info(2, 0, 24), bits24, {}},
        {"3 bits a pixel", Info(2, 2, 3), bits24, {}},
        {"embedded JPEG", Info(2, 2, 24, 4), bits24, {}},
        {"run-length 8 at 4 bits a pixel", Cat(Info(2, 2, 4, 1), Bytes(64, 0)), {0, 1}, {}},
        {"run-length stored top-down", Cat(Info(2, -2, 8, 1, 3), kRgb), {0, 1}, {}},
        {"masks at 24 bits a pixel", Cat(Info(2, 2, 24, 3), Bytes(12, 0)), bits24, {}},
        {"masks missing", Info(1, 1, 16, 3), {0, 0}, {}},
        {"colour table cut short", Cat(Info(2, 2, 8), Bytes(16, 0)), bits24, {}},
        {"huge colour count", Cat(Info(2, 2, 8, 0, 0x40000000), Bytes(16, 0)), bits24, {}},
        {"bits one byte short", rgb24, Bytes(13, 0), {}},
        {"no bits at all", rgb24, {}, {}},
        {"most negative height", Info(1, INT32_MIN, 1), Bytes(16, 0), {}},
        {"larger than the pixel limit", Info(0x7FFFFFFF, 0x7FFFFFFF, 1), Bytes(64, 0), {}},
        {"run-length larger than the pixel limit", Cat(Info(0x10000, 0x10000, 8, 1, 3), kRgb), {0, 1}, {}},
        {"larger than a given limit", rgb24, bits24, {DibColors::Rgb, 0, 3}},
        {"run-length literal cut short", rle, {0, 5, 1, 2}, {}},
        {"run-length jump cut short", rle, {0, 2, 1}, {}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DecodeDib(c.info, c.bits, c.options)) << c.name;
    EXPECT_TRUE(DecodeDib(rgb24, bits24));
    EXPECT_FALSE(DecodePackedDib(Cat(Info(2, 2, 24), Bytes(13, 0))));
}

} // namespace
