#include "graphics/Metafile.h"
#include "graphics/MetafilePlayer.h"
#include "graphics/RecordingSurface.h"
#include "platform/MetafileWriters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace test_metafiles;

// Packs 16-bit points as 32-bit values, as the 16-bit enhanced records hold them.
std::int64_t P16(int x, int y) {
    return (x & 0xFFFF) | (static_cast<std::int64_t>(y & 0xFFFF) << 16);
}

// The metafile parsed and played into (100, 500)-(300, 300) unless told otherwise.
RecordingSurface Play(const std::vector<std::uint8_t>& bytes, Rect box = {100, 500, 300, 300},
                      std::optional<Rect> window = std::nullopt) {
    std::string error;
    const auto mf = Metafile::Parse(bytes, &error);
    EXPECT_TRUE(mf.has_value()) << error;
    RecordingSurface s;
    if (mf) PlayMetafile(*mf, s, box, window);
    return s;
}

std::vector<Point> Pts(std::initializer_list<Point> p) {
    return p;
}

WmfWriter Window1000() {
    WmfWriter w;
    w.Rec(wmf::SetWindowOrg, {0, 0}).Rec(wmf::SetWindowExt, {1000, 1000});
    return w;
}

TEST(MetafilePlayer, WindowMapsOntoTheBoxWithYUp) {
    auto w = Window1000();
    w.Rec(wmf::Polyline, {3, 0, 0, 1000, 1000, 500, 250});
    const auto lines = Play(w.Bytes()).Named("Polyline");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, Pts({{100, 500}, {300, 300}, {200, 450}}));
}

TEST(MetafilePlayer, PictureSpaceComesFromWindowRecordsThenPlaceableThenGiven) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::optional<Rect> window;
        std::vector<Point> expected; // where (0, 0) and (1000, 1000) land
    };
    WmfWriter drawing;
    drawing.Rec(wmf::Polyline, {2, 0, 0, 1000, 1000});
    WmfWriter windowed;
    windowed.Rec(wmf::SetWindowOrg, {-1000, -1000}).Rec(wmf::SetWindowExt, {2000, 2000});
    windowed.Rec(wmf::Polyline, {2, 0, 0, 1000, 1000});
    WmfWriter extentOnly;
    extentOnly.Rec(wmf::SetWindowExt, {2000, 2000}).Rec(wmf::Polyline, {2, 0, 0, 1000, 1000});
    WmfWriter upsideUp; // y grows upwards in the picture: origin at the top, negative extent
    upsideUp.Rec(wmf::SetWindowOrg, {1000, 0}).Rec(wmf::SetWindowExt, {-1000, 1000});
    upsideUp.Rec(wmf::Polyline, {2, 0, 0, 1000, 1000});
    const Case cases[] = {
        {"window records beat the placeable box",
         windowed.Placeable(0, 0, 500, 500, 1440),
         {},
         Pts({{200, 400}, {300, 300}})},
        {"a window extent alone starts at (0, 0)",
         extentOnly.Placeable(500, 500, 1000, 1000, 1440),
         {},
         Pts({{100, 500}, {200, 400}})},
        {"negative window extent flips", upsideUp.Bytes(), {}, Pts({{100, 300}, {300, 500}})},
        {"placeable box", drawing.Placeable(0, 0, 2000, 2000, 1440), {}, Pts({{100, 500}, {200, 400}})},
        {"placeable box beats the given window", drawing.Placeable(0, 0, 1000, 1000, 1440),
         Rect{0, 0, 4000, 4000}, Pts({{100, 500}, {300, 300}})},
        {"given window", drawing.Bytes(), Rect{0, 0, 500, 500}, Pts({{100, 500}, {500, 100}})},
        {"nothing known: one unit per unit", drawing.Bytes(), {}, Pts({{100, 500}, {1100, -500}})},
    };
    for (const auto& c : cases) {
        const auto lines = Play(c.bytes, {100, 500, 300, 300}, c.window).Named("Polyline");
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].points, c.expected) << c.name;
    }
}

TEST(MetafilePlayer, MappingModesAndViewport) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> setup; // function, then words
        std::vector<Point> expected;         // where (0, 0) and (100, 100) land
    };
    const Case cases[] = {
        {"viewport halves the picture", {{wmf::SetViewportExt, 500, 500}}, Pts({{100, 500}, {110, 490}})},
        {"viewport origin moves it", {{wmf::SetViewportOrg, 500, 0}}, Pts({{100, 400}, {120, 380}})},
        {"isotropic keeps the smaller scale",
         {{wmf::SetMapMode, 7}, {wmf::SetWindowExt, 2000, 1000}},
         Pts({{100, 500}, {110, 490}})},
        {"anisotropic keeps both",
         {{wmf::SetMapMode, 8}, {wmf::SetWindowExt, 2000, 1000}},
         Pts({{100, 500}, {120, 490}})},
        {"text mode: one picture unit per unit",
         {{wmf::SetMapMode, 1}, {wmf::SetWindowExt, 2000, 1000}},
         Pts({{100, 500}, {120, 480}})},
        {"scaled window extent", {{wmf::ScaleWindowExt, 2, 1, 2, 1}}, Pts({{100, 500}, {140, 460}})},
    };
    for (const auto& c : cases) {
        auto w = Window1000();
        for (const auto& r : c.setup)
            w.Rec(static_cast<std::uint16_t>(r[0]), {r.begin() + 1, r.end()});
        w.Rec(wmf::Polyline, {2, 0, 0, 100, 100});
        const auto lines = Play(w.Bytes()).Named("Polyline");
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].points, c.expected) << c.name;
    }
}

TEST(MetafilePlayer, PenWidthsScaleWithTheMeanAndFontsWithY) {
    auto w = Window1000();
    w.Rec(wmf::CreatePenIndirect, {0, 50, 0, 0x00FF, 0}); // red, 50 units
    w.Rec(wmf::CreatePenIndirect, {0, 0, 0, 0, 0});       // the thinnest line
    w.Raw(wmf::CreateFontIndirect,
          {100, 0, 0, 0, 0, 0, 0, 0, 0x2C, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'T', 'a', 'h', 0});
    w.Rec(wmf::SelectObject, {0}).Rec(wmf::SelectObject, {2});
    w.Rec(wmf::LineTo, {10, 10});
    w.Raw(wmf::TextOut, {2, 0, 'A', 0xC6, 0, 0, 0, 0});
    w.Rec(wmf::SelectObject, {1}).Rec(wmf::LineTo, {20, 20});
    // 200 wide and 400 high: x scale 0.2, y scale 0.4.
    const auto s = Play(w.Bytes(), {100, 500, 300, 100});
    const auto lines = s.Named("Line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.width, 15);
    EXPECT_EQ(lines[0].pen.color, Rgb(255, 0, 0));
    EXPECT_EQ(lines[1].pen.width, 0);
    const auto text = s.Named("TextOut");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "AÆ");
    EXPECT_EQ(text[0].font.height, 40);
    EXPECT_EQ(text[0].font.weight, 300);
    EXPECT_TRUE(text[0].font.italic);
    EXPECT_EQ(text[0].font.face, "Tah");
}

TEST(MetafilePlayer, ObjectTableFillsTheLowestFreeSlot) {
    auto w = Window1000();
    w.Rec(wmf::Rectangle, {100, 100, 0, 0});              // a fresh DC: black thin pen, white brush
    w.Rec(wmf::CreatePenIndirect, {0, 10, 0, 0x00FF, 0}); // slot 0, red
    w.Rec(wmf::CreateBrushIndirect, {0, 0xFF00, 0, 0});   // slot 1, green
    w.Rec(wmf::DeleteObject, {0});
    w.Rec(wmf::CreatePenIndirect, {0, 10, 0, 0x0000, 0x00FF}); // slot 0 again, blue
    w.Rec(wmf::SelectObject, {0}).Rec(wmf::SelectObject, {1});
    w.Rec(wmf::SelectObject, {7}); // nothing there: no change
    w.Rec(wmf::Rectangle, {100, 100, 0, 0});
    w.Rec(wmf::CreateBrushIndirect, {1, 0, 0, 0}); // slot 2, hollow
    w.Rec(wmf::SelectObject, {2}).Rec(wmf::DeleteObject, {2});
    w.Rec(wmf::Ellipse, {100, 100, 0, 0}); // a deleted brush stays selected
    const auto shapes = Play(w.Bytes()).Drawing();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].pen, Pen{});
    EXPECT_EQ(shapes[0].brush, (Brush{BrushStyle::Solid, kWhite}));
    EXPECT_EQ(shapes[1].pen.color, Rgb(0, 0, 255));
    EXPECT_EQ(shapes[1].pen.width, 2);
    EXPECT_EQ(shapes[1].brush, (Brush{BrushStyle::Solid, Rgb(0, 255, 0)}));
    EXPECT_EQ(shapes[1].points, Pts({{100, 500}, {120, 480}}));
    EXPECT_EQ(shapes[2].brush.style, BrushStyle::Null);
}

TEST(MetafilePlayer, SaveAndRestoreNestWithRelativeAndAbsoluteLevels) {
    auto w = Window1000();
    w.Rec(wmf::CreatePenIndirect, {0, 0, 0, 0x00FF, 0}); // red
    w.Rec(wmf::CreatePenIndirect, {0, 0, 0, 0xFF00, 0}); // green
    w.Rec(wmf::SaveDc, {});
    w.Rec(wmf::SelectObject, {0}).Rec(wmf::SetWindowExt, {500, 500});
    w.Rec(wmf::SaveDc, {});
    w.Rec(wmf::SelectObject, {1});
    w.Rec(wmf::RestoreDc, {-1}).Rec(wmf::LineTo, {100, 100}); // red, window 500
    w.Rec(wmf::SaveDc, {}).Rec(wmf::SaveDc, {});
    w.Rec(wmf::RestoreDc, {1}).Rec(wmf::LineTo, {300, 300}); // the first save: black, 1000, at (0, 0)
    w.Rec(wmf::RestoreDc, {-1});                             // nothing left to restore
    w.Rec(wmf::SaveDc, {});                                  // left open at the end
    const auto s = Play(w.Bytes());
    const auto lines = s.Named("Line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.color, Rgb(255, 0, 0));
    EXPECT_EQ(lines[0].points, Pts({{100, 500}, {140, 460}}));
    EXPECT_EQ(lines[1].pen.color, kBlack);
    EXPECT_EQ(lines[1].points, Pts({{100, 500}, {160, 440}}));
    EXPECT_EQ(s.Named("SaveState").size(), s.Named("RestoreState").size());
}

TEST(MetafilePlayer, ShapesTextAndClipping) {
    auto w = Window1000();
    w.Rec(wmf::SetTextAlign, {24 | 6}).Rec(wmf::SetBkMode, {1}).Rec(wmf::SetTextColor, {0x00FF, 0});
    w.Rec(wmf::Ellipse, {200, 300, 100, 0});
    w.Rec(wmf::Arc, {0, 0, 500, 500, 1000, 1000, 0, 0});
    w.Rec(wmf::Pie, {0, 0, 500, 500, 1000, 1000, 0, 0});
    w.Rec(wmf::IntersectClipRect, {500, 500, 0, 0});
    // Extended text clipped to its rectangle: y, x, length, options, rectangle, string.
    w.Raw(wmf::ExtTextOut, {0xF4, 1, 100, 0, 3, 0, 4, 0, 0, 0, 0, 0, 0xE8, 3, 0xE8, 3, 'x', 'y', 'z'});
    w.Rec(wmf::RoundRect, {100, 100, 100, 100, 0, 0});
    w.Rec(wmf::Polygon, {3, 0, 0, 1000, 0, 0, 1000});
    w.Rec(wmf::SetPolyFillMode, {2});
    w.Rec(wmf::PolyPolygon, {2, 3, 3, 0, 0, 10, 0, 0, 10, 20, 20, 30, 20, 20, 30});
    w.Rec(0x0999, {1, 2, 3}); // unknown: skipped
    w.Rec(wmf::MoveTo, {0, 500}).Rec(wmf::LineTo, {1000, 500});
    const auto s = Play(w.Bytes());
    const auto calls = s.Drawing();
    std::vector<std::string> ops;
    for (const auto& c : calls)
        ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"Ellipse", "Arc", "Pie", "TextOut", "Polygon", "Polygon",
                                             "PolyPolygon", "Line"}));
    EXPECT_EQ(calls[0].points, Pts({{100, 480}, {160, 460}}));
    EXPECT_EQ(calls[1].points, Pts({{100, 500}, {300, 300}, {200, 400}, {100, 500}}));
    EXPECT_EQ(calls[3].text, "xyz");
    EXPECT_EQ(calls[3].points, Pts({{120, 400}}));
    EXPECT_EQ(calls[3].values, (std::vector<std::int64_t>{24 | 6, Rgb(255, 0, 0)}));
    EXPECT_EQ(calls[4].points.size(), 68u); // four rounded corners
    EXPECT_EQ(calls[6].values, (std::vector<std::int64_t>{3, 3, static_cast<int>(FillMode::Winding)}));
    const auto clips = s.Named("IntersectClipRect");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].points, Pts({{100, 500}, {200, 400}}));
    EXPECT_EQ(clips[1].points, Pts({{100, 500}, {300, 300}}));
    EXPECT_EQ(s.Named("SetBackground")[0].values, (std::vector<std::int64_t>{kWhite, 0}));
}

TEST(MetafilePlayer, ArcsTurnRoundOnlyInAMirroredBox) {
    auto w = Window1000();
    w.Rec(wmf::Arc, {0, 500, 500, 1000, 1000, 1000, 0, 0}); // from (1000, 500) to (500, 0)
    const auto upright = Play(w.Bytes()).Named("Arc");
    ASSERT_EQ(upright.size(), 1u);
    EXPECT_EQ(upright[0].points, Pts({{100, 500}, {300, 300}, {300, 400}, {200, 500}}));
    const auto mirrored = Play(w.Bytes(), {300, 500, 100, 300}).Named("Arc");
    ASSERT_EQ(mirrored.size(), 1u);
    EXPECT_EQ(mirrored[0].points, Pts({{300, 500}, {100, 300}, {200, 500}, {100, 400}}));
}

TEST(MetafilePlayer, EnhancedFrameRecordsAndPaths) {
    EmfWriter e;
    e.Rec(emf::CreatePen, {1, 0, 20, 0, 0x0000FF});
    e.Rec(emf::SelectObject, {1});
    e.Rec(emf::SelectObject, {0x80000005}); // the hollow stock brush
    e.Rec(emf::Polyline16, {0, 0, 0, 0, 2, P16(0, 0), P16(1000, 1000)});
    e.Rec(emf::Rectangle, {0, 0, 500, 500});
    e.Rec(emf::SelectObject, {0x80000004}); // black brush
    e.Rec(emf::BeginPath, {});
    e.Rec(emf::MoveToEx, {0, 0});
    e.Rec(emf::LineTo, {1000, 0});
    e.Rec(emf::LineTo, {1000, 1000});
    e.Rec(emf::CloseFigure, {});
    e.Rec(emf::EndPath, {});
    e.Rec(emf::FillPath, {0, 0, 0, 0});
    e.Rec(emf::SetWorldTransform, {0x3F000000, 0, 0, 0x3F000000, 0, 0}); // scale 0.5
    e.Rec(emf::Polygon, {0, 0, 0, 0, 3, 0, 0, 1000, 0, 0, 1000});
    // Text: bounds, mode, scales, reference (1000, 0), 2 chars at 76, options, rect, dx.
    e.Rec(emf::ExtTextOutW, {0, 0, 0, 0, 1, 0, 0, 1000, 0, 2, 76, 0, 0, 0, 0, 0, 0, 0x20AC00D8});
    const auto s = Play(e.Bytes());
    const auto calls = s.Drawing();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].op, "Polyline");
    EXPECT_EQ(calls[0].points, Pts({{100, 500}, {300, 300}}));
    EXPECT_EQ(calls[0].pen.width, 4);
    EXPECT_EQ(calls[0].pen.color, Rgb(255, 0, 0));
    EXPECT_EQ(calls[1].op, "Rectangle");
    EXPECT_EQ(calls[1].brush.style, BrushStyle::Null);
    EXPECT_EQ(calls[2].op, "PolyPolygon");
    EXPECT_EQ(calls[2].points, Pts({{100, 500}, {300, 500}, {300, 300}}));
    EXPECT_EQ(calls[2].pen.style, PenStyle::Null);
    EXPECT_EQ(calls[2].brush, (Brush{BrushStyle::Solid, kBlack}));
    EXPECT_EQ(calls[3].points, Pts({{100, 500}, {200, 500}, {100, 400}}));
    EXPECT_EQ(calls[3].pen.width, 2);
    EXPECT_EQ(calls[4].text, "Ø€");
    EXPECT_EQ(calls[4].points, Pts({{200, 500}}));
}

TEST(Metafile, KeepsTheBytesAndReadsThePlaceableHeader) {
    auto w = Window1000();
    const auto bytes = w.Placeable(-10, -20, 1430, 1420, 1440);
    const auto mf = Metafile::Parse(bytes);
    ASSERT_TRUE(mf);
    EXPECT_EQ(mf->Format(), MetafileFormat::PlaceableWmf);
    EXPECT_EQ(mf->Bytes(), bytes);
    ASSERT_TRUE(mf->Placeable());
    EXPECT_EQ(mf->Placeable()->bounds, (Rect{-10, -20, 1430, 1420}));
    EXPECT_EQ(mf->Placeable()->unitsPerInch, 1440);
    EXPECT_EQ(mf->Records().size(), 2u);
    EXPECT_EQ(mf->ObjectCount(), 4u);

    const auto e = Metafile::Parse(EmfWriter{}.Bytes());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Format(), MetafileFormat::Emf);
    EXPECT_EQ(e->Enhanced()->frame, (Rect{0, 0, 10000, 10000}));
}

// Sets a little-endian value inside a copy of bytes.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> b, std::size_t at, std::int64_t v, int size) {
    for (int i = 0; i < size; ++i)
        b.at(at + i) = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
    return b;
}

TEST(Metafile, MalformedInputFailsCleanly) {
    const auto plain = [](std::uint16_t fn, std::vector<int> words) {
        WmfWriter w;
        w.Rec(fn, std::move(words));
        return w.Bytes();
    };
    const auto enhanced = [](std::uint32_t type, std::vector<std::int64_t> values) {
        EmfWriter e;
        e.Rec(type, std::move(values));
        return e.Bytes();
    };
    const auto good = plain(wmf::LineTo, {1, 1});
    auto truncated = good;
    truncated.resize(truncated.size() - 2);
    auto emfShort = EmfWriter{}.Bytes();
    emfShort.resize(emfShort.size() - 4);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"shorter than a header", std::vector<std::uint8_t>(good.begin(), good.begin() + 17)},
        {"wrong header size", Patched(good, 2, 8, 2)},
        {"file shorter than its header says", truncated},
        {"total size below the header", Patched(good, 6, 4, 4)},
        {"record size 0", Patched(good, 18, 0, 4)},
        {"record beyond the end", Patched(good, 18, 1000, 4)},
        {"huge record size", Patched(good, 18, 0x7FFFFFFF, 4)},
        {"record too short for its parameters", plain(wmf::Rectangle, {1, 2})},
        {"polygon count beyond the record", plain(wmf::Polygon, {3, 0, 0, 1, 1})},
        {"negative polygon count", plain(wmf::Polyline, {-1})},
        {"poly-polygon counts beyond the record", plain(wmf::PolyPolygon, {2, 0x7FFF, 0x7FFF, 0, 0})},
        {"poly-polygon with more polygons than words", plain(wmf::PolyPolygon, {0xFFFF})},
        {"text longer than the record", plain(wmf::TextOut, {200, 0, 0, 0})},
        {"extended text longer than the record", plain(wmf::ExtTextOut, {0, 0, 50, 0, 0})},
        {"font record without its fields", plain(wmf::CreateFontIndirect, {10, 0, 0})},
        {"placeable header cut short", std::vector<std::uint8_t>{0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0}},
        {"placeable without units per inch", WmfWriter{}.Placeable(0, 0, 10, 10, 0)},
        {"placeable without a metafile behind it", [] {
             auto b = WmfWriter{}.Placeable(0, 0, 10, 10, 1440);
             b.resize(22 + 10);
             return b;
         }()},
        {"enhanced file shorter than it says", emfShort},
        {"enhanced header size beyond the file", Patched(EmfWriter{}.Bytes(), 4, 100000, 4)},
        {"enhanced record size below 8", Patched(EmfWriter{}.Bytes(), 92, 4, 4)},
        {"enhanced record beyond the end", Patched(EmfWriter{}.Bytes(), 92, 4000, 4)},
        {"enhanced point count beyond the record", enhanced(emf::Polyline16, {0, 0, 0, 0, 0x40000000, 0})},
        {"enhanced poly-polygon counts that disagree", enhanced(emf::PolyPolygon16, {0, 0, 0, 0, 1, 2, 3, 0, 0})},
        {"enhanced poly-polygon with huge counts",
         enhanced(emf::PolyPolygon, {0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0})},
        {"enhanced text outside its record",
         enhanced(emf::ExtTextOutW, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0x1000, 76, 0, 0, 0, 0, 0, 0})},
        {"enhanced text offset inside the record header",
         enhanced(emf::ExtTextOutW, {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0})},
        {"enhanced pen style entries beyond the record",
         enhanced(emf::ExtCreatePen, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1000})},
        {"enhanced font record cut short", enhanced(emf::ExtCreateFontIndirectW, {1, 10})},
        {"plain stretched bitmap without its fixed fields", plain(wmf::StretchDib, {0x20, 0xCC, 0, 2, 2})},
        {"enhanced bitmap record cut short", enhanced(emf::StretchDibits, {0, 0, 0, 0, 0, 0})},
        {"enhanced bitmap header outside its record",
         enhanced(emf::StretchDibits, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 80, 40, 0, 0, 0, 0, 0, 0})},
        {"enhanced bitmap bits outside their record",
         enhanced(emf::BitBlt, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 8})},
        {"enhanced bitmap offset inside the record header",
         enhanced(emf::SetDibitsToDevice, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 4, 8, 0, 0, 0, 0, 1})},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Metafile::Parse(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    EXPECT_TRUE(Metafile::Parse(good));
}

} // namespace
