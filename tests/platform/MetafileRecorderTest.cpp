#include "graphics/MetafileRecorder.h"
#include "graphics/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Words = std::vector<std::uint16_t>;

std::uint16_t WordAt(const std::vector<std::uint8_t>& b, std::size_t i) {
    return static_cast<std::uint16_t>(b.at(i) | (b.at(i + 1) << 8));
}

std::vector<std::uint8_t> ToBytes(const Words& words) {
    std::vector<std::uint8_t> out;
    for (auto w : words) {
        out.push_back(static_cast<std::uint8_t>(w & 0xFF));
        out.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return out;
}

struct Record {
    std::uint16_t function;
    Words params;
};

// Walks the records the way a player does and checks the header against them.
std::vector<Record> Records(const std::vector<std::uint8_t>& wmf) {
    EXPECT_GE(wmf.size(), 18u);
    const std::uint32_t total = WordAt(wmf, 6) | (WordAt(wmf, 8) << 16);
    const std::uint32_t largest = WordAt(wmf, 12) | (WordAt(wmf, 14) << 16);
    EXPECT_EQ(total * 2, wmf.size());
    std::vector<Record> out;
    std::uint32_t biggest = 0;
    for (std::size_t at = 18; at < wmf.size();) {
        const std::uint32_t size = WordAt(wmf, at) | (WordAt(wmf, at + 2) << 16);
        if (size < 3 || at + size * 2 > wmf.size()) {
            ADD_FAILURE() << "bad record size " << size << " at " << at;
            break;
        }
        Record r{WordAt(wmf, at + 4), {}};
        for (std::uint32_t i = 3; i < size; ++i)
            r.params.push_back(WordAt(wmf, at + i * 2));
        biggest = std::max(biggest, size);
        out.push_back(std::move(r));
        at += size * 2;
    }
    EXPECT_EQ(biggest, largest);
    EXPECT_TRUE(!out.empty() && out.back().function == 0 && out.back().params.empty()) << "no end record";
    return out;
}

std::vector<Record> Named(const MetafileRecorder& rec, std::uint16_t function) {
    std::vector<Record> out;
    for (auto& r : Records(rec.Bytes()))
        if (r.function == function) out.push_back(r);
    return out;
}

Words Functions(const MetafileRecorder& rec, std::size_t skip = 3) {
    Words out;
    const auto all = Records(rec.Bytes());
    for (std::size_t i = skip; i < all.size(); ++i)
        out.push_back(all[i].function);
    return out;
}

constexpr std::uint16_t kSaveDc = 0x001E, kRestoreDc = 0x0127, kSelect = 0x012D, kDelete = 0x01F0;
constexpr std::uint16_t kPen = 0x02FA, kBrush = 0x02FC, kFont = 0x02FB, kPolyline = 0x0325;
constexpr std::uint16_t kRectangle = 0x041B, kTextOut = 0x0521, kEof = 0;

TEST(MetafileRecorder, TinyPictureHasExactlyTheseBytes) {
    MetafileRecorder rec(Size{100, 100});
    rec.SetPen({.width = 10, .color = Rgb(255, 0, 0), .cap = PenCap::Flat});
    rec.Line({10, 20}, {90, 20});
    rec.SetBrush({.style = BrushStyle::Solid, .color = Rgb(0, 0, 255)});
    const Point triangle[] = {{10, 10}, {90, 10}, {50, 90}};
    rec.Polygon(triangle);

    // clang-format off
    const Words expected = {
        // header: in memory, 9 words, version 3.0, 71 words, 2 objects, largest record 10
        1, 9, 0x0300, 71, 0, 2, 10, 0, 0,
        4, 0, 0x0103, 8,                            // anisotropic mapping
        5, 0, 0x020B, 0, 0,                         // window origin
        5, 0, 0x020C, 100, 100,                     // window extent (y, x)
        8, 0, 0x02FA, 0x0200, 10, 0, 0x00FF, 0,     // flat-ended red pen, 10 wide
        4, 0, 0x012D, 0,                            // selected from slot 0
        8, 0, 0x0325, 2, 10, 80, 90, 80,            // the line, y turned downwards
        7, 0, 0x02FC, 0, 0, 0x00FF, 0,              // solid blue brush
        4, 0, 0x012D, 1,                            // in slot 1
        4, 0, 0x0106, 1,                            // alternate filling
        10, 0, 0x0324, 3, 10, 90, 90, 90, 50, 10,   // the triangle
        3, 0, 0,                                    // end
    };
    // clang-format on
    EXPECT_EQ(rec.Bytes(), ToBytes(expected));
}

TEST(MetafileRecorder, MapsTheLogicalBoxOntoThePictureWithYDown) {
    struct Case {
        Rect box;
        Point logical, picture;
    } cases[] = {
        {{0, 1000, 1000, 0}, {0, 0}, {0, 1000}},
        {{0, 1000, 1000, 0}, {250, 750}, {250, 250}},
        {{-350, 350, 350, -350}, {0, 0}, {500, 500}},
        {{-350, 350, 350, -350}, {350, 350}, {1000, 0}},
        {{-350, 350, 350, -350}, {-350, -350}, {0, 1000}},
        {{-350, 350, 350, -350}, {100, -1}, {643, 501}},             // 642.86 and 501.43, rounded
        {{-350, 350, 350, -350}, {100000, -100000}, {32767, 32767}}, // kept in 16 bits
        {{0, 1000, 1000, 0}, {-100000, 100000}, {-32768, -32768}},
    };
    for (const auto& c : cases) {
        MetafileRecorder rec(c.box, {1000, 1000});
        EXPECT_EQ(rec.ToPicture(c.logical), c.picture) << c.logical.x << "," << c.logical.y;
    }
}

TEST(MetafileRecorder, RectanglesArcsAndWidthsFollowTheMapping) {
    MetafileRecorder rec({-350, 350, 350, -350}, {1000, 1000});
    rec.SetPen({.width = 7});
    rec.Rectangle({-350, 350, 0, 0}); // top left quarter, given y-up
    rec.Ellipse({0, -350, 350, 0});   // bottom right quarter, corners swapped
    rec.Arc({-350, 350, 350, -350}, {350, 0}, {0, 350});
    rec.SetPen({.width = 0});
    rec.Line({0, 0}, {1, 1});
    rec.SetPen({.width = 1});
    rec.Line({0, 0}, {1, 1});

    // Rectangles are stored bottom, right, top, left.
    EXPECT_EQ(Named(rec, kRectangle).at(0).params, (Words{500, 500, 0, 0}));
    EXPECT_EQ(Named(rec, 0x0418).at(0).params, (Words{1000, 1000, 500, 500}));
    // Arc: end ray, start ray, then the rectangle; the rays keep their order.
    EXPECT_EQ(Named(rec, 0x0817).at(0).params, (Words{0, 500, 500, 1000, 1000, 1000, 0, 0}));
    const auto pens = Named(rec, kPen);
    ASSERT_EQ(pens.size(), 3u);
    EXPECT_EQ(pens[0].params[1], 10); // 7 logical units are 10 picture units
    EXPECT_EQ(pens[1].params[1], 0);  // the thinnest line stays the thinnest
    EXPECT_EQ(pens[2].params[1], 1);  // a thin line never becomes the thinnest
}

TEST(MetafileRecorder, PenStylesCarryEndsAndJoins) {
    struct Case {
        Pen pen;
        std::uint16_t style;
    } cases[] = {
        {{.style = PenStyle::Solid}, 0x0000},
        {{.style = PenStyle::Dash, .cap = PenCap::Square}, 0x0101},
        {{.style = PenStyle::Dot, .cap = PenCap::Flat, .join = PenJoin::Miter}, 0x2202},
        {{.style = PenStyle::DashDotDot, .join = PenJoin::Bevel}, 0x1004},
        {{.style = PenStyle::Null, .cap = PenCap::Flat}, 0x0005},
    };
    for (const auto& c : cases) {
        MetafileRecorder rec(Size{100, 100});
        rec.SetPen(c.pen);
        rec.Line({0, 0}, {10, 10});
        EXPECT_EQ(Named(rec, kPen).at(0).params.at(0), c.style);
    }
}

TEST(MetafileRecorder, ObjectSlotsAreReusedAndOnlyChangesAreWritten) {
    MetafileRecorder rec(Size{100, 100});
    rec.SetPen({.width = 1});
    rec.SetBrush({.style = BrushStyle::Solid});
    rec.Rectangle({0, 10, 10, 0}); // pen in 0, brush in 1
    rec.SetPen({.width = 2});
    rec.SetPen({.width = 3});      // never drawn with: no record
    rec.Rectangle({0, 10, 10, 0}); // pen in 2, then 0 freed
    rec.SetPen({.width = 4});
    rec.Line({0, 0}, {5, 5}); // pen in 0 again, then 2 freed
    rec.Line({0, 0}, {5, 6}); // same pen: nothing new

    EXPECT_EQ(Functions(rec), (Words{kPen, kSelect, 0x02FC, kSelect, kRectangle, //
                                     kPen, kSelect, kDelete, kRectangle,         //
                                     kPen, kSelect, kDelete, kPolyline, kPolyline, kEof}));
    const auto selects = Named(rec, kSelect), deletes = Named(rec, kDelete);
    EXPECT_EQ(selects.at(2).params, Words{2});
    EXPECT_EQ(deletes.at(0).params, Words{0});
    EXPECT_EQ(selects.at(3).params, Words{0});
    EXPECT_EQ(deletes.at(1).params, Words{2});
    EXPECT_EQ(WordAt(rec.Bytes(), 10), 3); // the table never held more than three
}

TEST(MetafileRecorder, ObjectsOfASavedStateLiveUntilItComesBack) {
    MetafileRecorder rec(Size{100, 100});
    rec.SetPen({.width = 1});
    rec.Line({0, 0}, {5, 5}); // pen A in slot 0
    rec.SaveState();
    rec.SetPen({.width = 2});
    rec.IntersectClipRect({10, 90, 90, 10});
    rec.Line({0, 0}, {5, 5}); // pen B in slot 1; A stays, the saved state holds it
    rec.SetPen({.width = 3});
    rec.Line({0, 0}, {5, 5}); // pen C in slot 2; B goes
    rec.RestoreState();       // C goes once the saved state is back
    rec.Line({0, 0}, {5, 5}); // A is in force again: no new pen

    EXPECT_EQ(Functions(rec), (Words{kPen, kSelect, kPolyline, kSaveDc, //
                                     0x0416, kPen, kSelect, kPolyline,  //
                                     kPen, kSelect, kDelete, kPolyline, //
                                     kRestoreDc, kDelete, kPolyline, kEof}));
    const auto deletes = Named(rec, kDelete);
    EXPECT_EQ(deletes.at(0).params, Words{1});
    EXPECT_EQ(deletes.at(1).params, Words{2});
    EXPECT_EQ(Named(rec, kRestoreDc).at(0).params, Words{0xFFFF});
    EXPECT_EQ(Named(rec, 0x0416).at(0).params, (Words{90, 90, 10, 10}));
}

TEST(MetafileRecorder, FillRectUsesNoOutlineAndTheNextShapeGetsItsPenBack) {
    MetafileRecorder rec(Size{100, 100});
    rec.SetPen({.width = 2});
    rec.FillRect({0, 10, 10, 0}, Rgb(1, 2, 3));
    rec.Line({0, 0}, {5, 5});
    const auto pens = Named(rec, kPen);
    ASSERT_EQ(pens.size(), 2u);
    EXPECT_EQ(pens[0].params[0], 5); // no outline
    EXPECT_EQ(pens[1].params[1], 2);
    EXPECT_EQ(Named(rec, 0x02FC).at(0).params, (Words{0, 0x0201, 0x0003, 0}));
}

TEST(MetafileRecorder, HatchedBrushesSetTheBackgroundTheyShowThrough) {
    MetafileRecorder rec(Size{100, 100});
    rec.SetBackground(Rgb(9, 8, 7), true);
    rec.SetBrush({.style = BrushStyle::Hatched, .color = Rgb(0, 0, 255), .hatch = Hatch::DiagonalCross});
    rec.Ellipse({0, 10, 10, 0});
    EXPECT_EQ(Named(rec, 0x0102).at(0).params, Words{2}); // opaque
    EXPECT_EQ(Named(rec, 0x0201).at(0).params, (Words{0x0809, 0x0007}));
    EXPECT_EQ(Named(rec, 0x02FC).at(0).params, (Words{2, 0, 0x00FF, 5}));
}

TEST(MetafileRecorder, TextIsWindows1252WithItsFontAndSettings) {
    MetafileRecorder rec({0, 1000, 1000, 0}, {500, 500});
    rec.SetFont({.height = 40, .weight = 700, .italic = true, .face = "Arial", .escapement = 900});
    rec.SetTextColor(Rgb(0, 128, 0));
    rec.SetTextAlign(AlignCenter | AlignBaseline);
    rec.TextOut({100, 900}, "Æblegrød €5 Ł");

    const auto fonts = Named(rec, kFont);
    ASSERT_EQ(fonts.size(), 1u);
    Words font = {20, 0, 900, 900, 700, 0x0001, 0, 0, 0, 'A' | ('r' << 8), 'i' | ('a' << 8), 'l'};
    font.resize(9 + 16, 0); // the face field is always 32 bytes
    EXPECT_EQ(fonts[0].params, font);

    // "Æblegrød €5 Ł": 13 bytes, '?' for the letter the code page lacks, padded to 7 words.
    const Words text = {13, 0x62C6, 0x656C, 0x7267, 0x64F8, 0x8020, 0x2035, '?', 50 /* y */, 50 /* x */};
    EXPECT_EQ(Named(rec, kTextOut).at(0).params, text);
    EXPECT_EQ(Named(rec, 0x0209).at(0).params, (Words{0x8000, 0}));
    EXPECT_EQ(Named(rec, 0x0102).at(0).params, Words{1}); // transparent unless asked
    EXPECT_EQ(Named(rec, 0x012E).at(0).params, Words{6 | 24});
}

TEST(MetafileRecorder, WrappedTextBreaksLikeTheRecordingSurface) {
    const Font font{.height = 10}; // six units a character
    struct Case {
        std::string text;
        std::int32_t width;
    } cases[] = {
        {"alpha beta gamma", 60},          {"alpha beta gamma", 200},    {"", 60},
        {"abcdefghijklmnopqrstuvwxy", 60}, {"a bcdefghijklmnopq r", 30}, {"æøå æøå æøå", 40},
    };
    for (const auto& c : cases) {
        MetafileRecorder rec(Size{1000, 1000});
        RecordingSurface ref;
        rec.SetFont(font);
        ref.SetFont(font);
        EXPECT_EQ(rec.WrappedTextHeight(c.text, c.width), ref.WrappedTextHeight(c.text, c.width)) << c.text;
        EXPECT_EQ(rec.TextExtent(c.text), ref.TextExtent(c.text));
    }

    MetafileRecorder rec(Size{1000, 1000});
    rec.SetFont(font);
    rec.DrawWrappedText({100, 500, 160, 400}, "alpha beta gamma", AlignCenter);
    const auto lines = Named(rec, kTextOut);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].params, (Words{10, 'a' | 'l' << 8, 'p' | 'h' << 8, 'a' | ' ' << 8, 'b' | 'e' << 8,
                                      't' | 'a' << 8, 500, 130}));
    EXPECT_EQ(lines[1].params.at(0), 5);
    EXPECT_EQ(lines[1].params.at(4), 510);                // one font height further down
    EXPECT_EQ(Named(rec, 0x012E).at(0).params, Words{6}); // centred, top
}

TEST(MetafileRecorder, PlaceableHeaderAndChecksum) {
    MetafileRecorder rec(Size{1000, 800});
    const auto bytes = rec.PlaceableBytes(1440);
    // key, handle, box 0 0 1000 800, 1440 units an inch, reserved, checksum (xor of the ten
    // words before it)
    const Words header = {
        0xCDD7, 0x9AC6, 0, 0, 0, 1000, 800, 1440, 0, 0, 0xCDD7 ^ 0x9AC6 ^ 1000 ^ 800 ^ 1440};
    const auto body = rec.Bytes();
    ASSERT_EQ(bytes.size(), 22 + body.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 22), ToBytes(header));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 22, bytes.end()), body);
}

TEST(MetafileRecorder, PolyPolygonSkipsRingsThatAreNotThere) {
    MetafileRecorder rec(Size{100, 100});
    const Point points[] = {{0, 0}, {10, 0}, {10, 10}, {50, 50}, {2, 2}, {3, 3}, {4, 4}};
    const std::int32_t counts[] = {3, 1, 3, 5}; // a one-point ring, and one past the points
    rec.PolyPolygon(points, counts, FillMode::Winding);
    EXPECT_EQ(Named(rec, 0x0106).at(0).params, Words{2});
    EXPECT_EQ(Named(rec, 0x0538).at(0).params,
              (Words{2, 3, 3, 0, 100, 10, 100, 10, 90, 2, 98, 3, 97, 4, 96}));
}

// An outside reader of the format: Debian's libwmf converter.
TEST(MetafileRecorder, LibwmfConvertsThePicture) {
    if (std::system("command -v wmf2svg >/dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2svg is not installed";

    MetafileRecorder rec({0, 700, 700, 0}, {1000, 1000});
    rec.SetPen({.width = 35, .color = Rgb(200, 0, 0), .cap = PenCap::Flat});
    rec.Line({70, 350}, {630, 350});
    rec.SetBrush({.style = BrushStyle::Solid, .color = Rgb(0, 0, 200)});
    const Point triangle[] = {{100, 100}, {600, 100}, {350, 600}};
    rec.Polygon(triangle);
    rec.SaveState();
    rec.IntersectClipRect({0, 700, 350, 0});
    rec.SetPen({.width = 7});
    rec.SetBrush({});
    rec.Ellipse({200, 500, 500, 200});
    rec.RestoreState();
    rec.Rectangle({10, 690, 690, 10});
    rec.SetFont({.height = 100, .face = "Arial"});
    rec.TextOut({350, 650}, "Sø");

    const auto dir = fs::temp_directory_path() / ("orvane-wmf-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto wmf = dir / "picture.wmf", svg = dir / "picture.svg";
    {
        const auto bytes = rec.PlaceableBytes(1440);
        std::ofstream out(wmf, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto command =
        "wmf2svg -o '" + svg.string() + "' '" + wmf.string() + "' 2>'" + (dir / "errors.txt").string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ifstream errIn(dir / "errors.txt");
    const std::string errors((std::istreambuf_iterator<char>(errIn)), std::istreambuf_iterator<char>());
    fs::remove_all(dir);

    ASSERT_EQ(status, 0) << errors;
    EXPECT_EQ(errors, "");
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("<polyline"), std::string::npos) << text;
    EXPECT_NE(text.find("<polygon"), std::string::npos) << text;
    EXPECT_NE(text.find("<ellipse"), std::string::npos) << text;
    EXPECT_NE(text.find("<rect"), std::string::npos) << text;
    EXPECT_NE(text.find("<text"), std::string::npos) << text;
}

} // namespace
