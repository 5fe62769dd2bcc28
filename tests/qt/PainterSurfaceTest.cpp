// The painter surface drawn into images and PDF files, checked by their pixels and pages.
#include "graphics/qt/PainterSurface.h"
#include "graphics/qt/PdfPages.h"
#include "platform/FileError.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

// One application for the whole run, made the way the command-line tool makes it. A display
// platform asked for by the environment must not win over the offscreen one.
class OffscreenEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("DISPLAY");
        gui_ = std::make_unique<OffscreenGui>();
    }
    void TearDown() override { gui_.reset(); }

private:
    std::unique_ptr<OffscreenGui> gui_;
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new OffscreenEnvironment);

// At 254 dpi one pixel is one logical unit: logical (x, y) covers pixel (x, -y) down to the right.
constexpr int kDpi = 254;

QImage Draw(const std::function<void(Surface&)>& draw, Size page = {200, 200}) {
    return RenderPage(page, kDpi, draw);
}

bool Dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

bool Reddish(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

// First and last dark pixel of a column or a row; {-1, -1} when there is none.
std::pair<int, int> DarkSpan(const QImage& image, int fixed, bool column) {
    std::pair<int, int> span{-1, -1};
    const int length = column ? image.height() : image.width();
    for (int i = 0; i < length; ++i) {
        if (column ? Dark(image, fixed, i) : Dark(image, i, fixed)) {
            if (span.first < 0) span.first = i;
            span.second = i;
        }
    }
    return span;
}

// Bounding box of all pixels that are not white.
QRect Ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
    return box;
}

Pen ThickPen(PenCap cap) {
    return Pen{10, kBlack, PenStyle::Solid, cap};
}

TEST(OffscreenGui, RunsOnTheOffscreenPlatformWhateverTheEnvironmentSays) {
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
}

TEST(PainterSurfaceGeometry, OneMillimetreLinesLandOnTheirRowsWithYUp) {
    // y up: the line further north is higher on the image.
    struct Case {
        std::int32_t y;
        int firstRow, lastRow;
    };
    for (const Case& c : {Case{-100, 95, 104}, Case{-30, 25, 34}, Case{-170, 165, 174}}) {
        SCOPED_TRACE(c.y);
        const QImage image = Draw([&](Surface& s) {
            s.SetPen(ThickPen(PenCap::Flat));
            s.Line({20, c.y}, {180, c.y});
        });
        EXPECT_EQ(DarkSpan(image, 100, true), std::make_pair(c.firstRow, c.lastRow));
    }
}

TEST(PainterSurfaceGeometry, CapsDecideHowFarALineReaches) {
    struct Case {
        PenCap cap;
        std::pair<int, int> centreRow; // dark columns along the line
        bool cornerDark;               // just beyond the end, at the pen's edge
    };
    for (const Case& c : {Case{PenCap::Flat, {50, 149}, false}, Case{PenCap::Square, {45, 154}, true},
                          Case{PenCap::Round, {45, 154}, false}}) {
        SCOPED_TRACE(static_cast<int>(c.cap));
        const QImage image = Draw([&](Surface& s) {
            s.SetPen(ThickPen(c.cap));
            s.Line({50, -100}, {150, -100});
        });
        EXPECT_EQ(DarkSpan(image, 100, false), c.centreRow);
        EXPECT_EQ(Dark(image, 46, 95), c.cornerDark);
    }
}

TEST(PainterSurfaceGeometry, ZoomAndOriginMoveTheMapping) {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(10000); // 254 dpi
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface s(painter, 2.0, QPointF(20, 180));
        EXPECT_EQ(s.Transform().map(QPointF(10, 10)), QPointF(40, 160));
        s.FillRect({10, 10, 20, 0}, kBlack); // 2 px per unit up from the origin
    }
    EXPECT_TRUE(Dark(image, 50, 170));
    EXPECT_FALSE(Dark(image, 50, 185));
    EXPECT_FALSE(Dark(image, 35, 170));
}

TEST(PainterSurfaceGeometry, ArcsRunCounterClockwiseFromStartToEnd) {
    // A pie in the circle of radius 50 about (100, -100), probed at the middle of each quadrant.
    struct Case {
        Point start, end;
        std::array<bool, 4> filled; // upper right, upper left, lower left, lower right
    };
    const Rect circle{50, -50, 150, -150};
    for (const Case& c : {Case{{200, -100}, {100, 0}, {true, false, false, false}},
                          Case{{100, 0}, {200, -100}, {false, true, true, true}},
                          Case{{0, -100}, {100, -200}, {false, false, true, false}}}) {
        SCOPED_TRACE(::testing::Message() << c.start.x << "," << c.start.y);
        const QImage image = Draw([&](Surface& s) {
            s.SetPen(Pen{0, kBlack, PenStyle::Null});
            s.SetBrush(Brush{BrushStyle::Solid, kBlack});
            s.Pie(circle, c.start, c.end);
        });
        const std::array<bool, 4> got{Dark(image, 125, 75), Dark(image, 75, 75), Dark(image, 75, 125),
                                      Dark(image, 125, 125)};
        EXPECT_EQ(got, c.filled);
    }
}

TEST(PainterSurfaceGeometry, BitmapsAreTopDownInTheirRectangle) {
    const std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,  // red, green
                                            0,   0, 255, 255, 255, 255, 255, 255}; // blue, white
    const QImage image = Draw([&](Surface& s) { s.DrawBitmap({0, 0, 200, -200}, 2, 2, rgba); });
    // Smooth scaling blends a little across the cells' borders.
    const auto near = [&](int x, int y, QRgb want) {
        const QRgb got = image.pixel(x, y);
        return std::abs(qRed(got) - qRed(want)) < 16 && std::abs(qGreen(got) - qGreen(want)) < 16 &&
               std::abs(qBlue(got) - qBlue(want)) < 16;
    };
    EXPECT_TRUE(near(50, 50, qRgb(255, 0, 0)));
    EXPECT_TRUE(near(150, 50, qRgb(0, 255, 0)));
    EXPECT_TRUE(near(50, 150, qRgb(0, 0, 255)));

    const QImage shortData = Draw([&](Surface& s) { s.DrawBitmap({0, 0, 200, -200}, 3, 2, rgba); });
    EXPECT_TRUE(Ink(shortData).isNull());
}

TEST(PainterSurfaceClipping, ClipsNarrowAndRestoreWidensAgain) {
    const Rect page{0, 0, 200, -200};
    const QImage image = Draw([&](Surface& s) {
        s.IntersectClipRect({20, -20, 180, -180});
        s.SaveState();
        s.IntersectClipRect({100, 0, 200, -200}); // only the right half of the first clip
        s.FillRect(page, kBlack);
        s.RestoreState();
        const std::array<Point, 3> triangle{Point{20, -20}, Point{90, -20}, Point{20, -90}};
        s.ClipPolygon(triangle);
        s.FillRect(page, kBlack);
    });
    EXPECT_TRUE(Dark(image, 150, 150));  // inside both rectangle clips
    EXPECT_FALSE(Dark(image, 190, 150)); // outside the outer clip
    EXPECT_FALSE(Dark(image, 60, 150));  // restored: the inner clip no longer applies ...
    EXPECT_TRUE(Dark(image, 30, 30));    // ... and the triangle reaches the left half
    EXPECT_FALSE(Dark(image, 80, 80));   // beyond the triangle's slanted side
}

TEST(PainterSurfaceClipping, RectVisibleFollowsPageAndClip) {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    QPainter painter(&image);
    PainterSurface s(painter);
    EXPECT_TRUE(s.RectVisible({10, -10, 50, -50}));
    EXPECT_FALSE(s.RectVisible({10, 100, 50, 50}));   // above the page
    EXPECT_TRUE(s.RectVisible({0, -100, 300, -100})); // a line of no height across the page
    s.SaveState();
    s.IntersectClipRect({0, 0, 100, -100});
    EXPECT_FALSE(s.RectVisible({150, -150, 180, -180}));
    EXPECT_TRUE(s.RectVisible({50, -50, 180, -180}));
    s.RestoreState();
    EXPECT_TRUE(s.RectVisible({150, -150, 180, -180}));
}

TEST(PainterSurfaceClipping, DeviceFactsComeFromTheDevice) {
    const QImage image = Draw(
        [](Surface& s) {
            const DeviceFacts facts = s.Device();
            EXPECT_EQ(facts.dpiX, kDpi);
            EXPECT_EQ(facts.pageSize, (Size{200, 300}));
        },
        {200, 300});
    EXPECT_EQ(image.size(), QSize(200, 300));
}

class PainterSurfaceText : public ::testing::Test {
protected:
    static Font Arial(std::int32_t height, std::int32_t escapement = 0) {
        Font f;
        f.height = height;
        f.escapement = escapement;
        return f;
    }
};

TEST_F(PainterSurfaceText, ExtentGrowsWithTheStringAndIsOneCellHigh) {
    Draw([](Surface& s) {
        s.SetFont(Arial(50));
        const Size one = s.TextExtent("W"), two = s.TextExtent("WW"), three = s.TextExtent("WWW");
        EXPECT_GT(one.cx, 0);
        EXPECT_NEAR(two.cx, 2 * one.cx, 1);
        EXPECT_NEAR(three.cx, 3 * one.cx, 1);
        EXPECT_NEAR(one.cy, 50, 1);
        EXPECT_EQ(s.TextExtent("").cx, 0);
    });
}

TEST_F(PainterSurfaceText, ArialMeasuresWithItsOwnMetrics) {
    // The height is the cell (ascent + descent = 1.117 em for Arial), so a cell of 1117 units
    // is an em of 1000, in which a W is 944 units wide.
    QFont arial("Arial");
    const QString family = QFontInfo(arial).family();
    if (family != "Liberation Sans" && family != "Arial")
        GTEST_SKIP() << "Arial resolves to " << family.toStdString();
    Draw([](Surface& s) {
        s.SetFont(Arial(1117));
        EXPECT_NEAR(s.TextExtent("W").cx, 944, 5);
    });
}

TEST_F(PainterSurfaceText, AlignmentPlacesTheTextAroundItsReferencePoint) {
    struct Case {
        std::uint32_t align;
        bool rightOf, below; // of the reference point (100, -100)
    };
    for (const Case& c :
         {Case{AlignLeft | AlignTop, true, true}, Case{AlignRight | AlignBottom, false, false},
          Case{AlignLeft | AlignBaseline, true, false}}) {
        SCOPED_TRACE(c.align);
        const QRect ink = Ink(Draw([&](Surface& s) {
            s.SetFont(Arial(40));
            s.SetTextAlign(c.align);
            s.TextOut({100, -100}, "HH");
        }));
        ASSERT_FALSE(ink.isNull());
        EXPECT_EQ(ink.left() >= 100, c.rightOf);
        EXPECT_EQ(ink.right() < 100, !c.rightOf);
        EXPECT_EQ(ink.top() >= 100, c.below);
        EXPECT_EQ(ink.bottom() < 100, !c.below);
    }
    // Centred text straddles the point.
    const QRect centred = Ink(Draw([](Surface& s) {
        s.SetFont(Arial(40));
        s.SetTextAlign(AlignCenter | AlignBaseline);
        s.TextOut({100, -100}, "HHHH");
    }));
    EXPECT_NEAR(centred.center().x(), 100, 2);
}

TEST_F(PainterSurfaceText, EscapementTurnsTheTextCounterClockwise) {
    // 90 degrees: the text runs up the page from the reference point.
    const QRect ink = Ink(Draw([](Surface& s) {
        s.SetFont(Arial(30, 900));
        s.SetTextAlign(AlignLeft | AlignBaseline);
        s.TextOut({100, -180}, "HHHHHH");
    }));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_LE(ink.bottom(), 180);
    EXPECT_LE(ink.right(), 100); // the glyphs stand on the left of the upward baseline
}

TEST_F(PainterSurfaceText, OpaqueBackgroundFillsTheCellAndTransparentDoesNot) {
    for (const bool opaque : {true, false}) {
        SCOPED_TRACE(opaque);
        const QImage image = Draw([&](Surface& s) {
            s.SetFont(Arial(40));
            s.SetBackground(Rgb(255, 0, 0), opaque);
            s.TextOut({20, -20}, "i i");
        });
        // Between the letters, inside the cell, only the background can show.
        int red = 0;
        for (int x = 20; x < 60; ++x)
            for (int y = 22; y < 58; ++y)
                red += Reddish(image.pixel(x, y)) ? 1 : 0;
        EXPECT_EQ(red > 100, opaque);
    }
}

TEST_F(PainterSurfaceText, WrappedTextTakesWholeCellsPerLine) {
    Draw([](Surface& s) {
        s.SetFont(Arial(40));
        const std::string text = "word word word word word";
        const std::int32_t word = s.TextExtent("word").cx;
        EXPECT_NEAR(s.WrappedTextHeight(text, 10000), 40, 1);
        EXPECT_NEAR(s.WrappedTextHeight(text, word * 3 / 2), 5 * 40, 2);
        EXPECT_NEAR(s.WrappedTextHeight("", 1000), 40, 1);
    });
}

// A sheet measured on screen must break and fill rows as it does on paper: the device's font
// size is rounded to whole pixels, the measurements must not be.
TEST_F(PainterSurfaceText, MeasuresAlikeAtEveryResolution) {
    const std::string text = "Forest Cup 2026 - Middle distance";
    std::vector<std::array<std::int32_t, 3>> found;
    for (int dpi : {72, 100, 300, 1200}) {
        RenderPage({1000, 1000}, dpi, [&](Surface& s) {
            Font f = Arial(-42);
            f.face = "Arial Narrow";
            f.weight = 700;
            s.SetFont(f);
            const std::int32_t width = s.TextExtent(text).cx;
            found.push_back(
                {width, s.WrappedTextHeight(text, width + 1), s.WrappedTextHeight(text, width - 2)});
        });
    }
    for (const auto& f : found) {
        EXPECT_EQ(f, found.back());
        EXPECT_LT(f[1], f[2]) << "one line at its own width, two just below it";
    }
}

TEST_F(PainterSurfaceText, WrappedTextStartsAtTheTopAndAlignsEachLine) {
    // Lines of one word in a box one and a half words wide, starting at (10, -10).
    struct Case {
        std::uint32_t align;
        int leftGap, rightGap; // expected blank space beside the words, in half words
    };
    for (const Case& c : {Case{AlignLeft, 0, 1}, Case{AlignRight, 1, 0}}) {
        SCOPED_TRACE(c.align);
        std::int32_t right = 0;
        const QRect ink = Ink(Draw([&](Surface& s) {
            s.SetFont(Arial(40));
            right = 10 + s.TextExtent("word").cx * 3 / 2;
            s.DrawWrappedText({10, -10, right, -190}, "word word", c.align);
        }));
        const int halfWord = (right - 10) / 3;
        EXPECT_NEAR(ink.left() - 10, c.leftGap * halfWord, 4);
        EXPECT_NEAR(right - 1 - ink.right(), c.rightGap * halfWord, 4);
        EXPECT_GE(ink.top(), 10);
        EXPECT_GT(ink.bottom(), 50); // the second word on a second line
        EXPECT_LT(ink.bottom(), 90);
    }
}

class PdfFiles : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(PdfFiles, TwoPagesMakeAValidTwoPagePdf) {
    const std::string path = Path("two.pdf");
    {
        PdfPages pdf(path, "Two pages");
        EXPECT_EQ(pdf.Page().Device().pageSize, (Size{2100, 2970}));
        pdf.Page().SetFont(Font{50});
        pdf.Page().TextOut({100, -100}, "Page 1");
        pdf.NewPage();
        pdf.Page().SetPen(Pen{5});
        pdf.Page().Rectangle({100, -100, 2000, -2870});
        pdf.Finish();
    }
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));

    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
    QProcess info;
    info.start(pdfinfo, {QString::fromStdString(path)});
    ASSERT_TRUE(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_EQ(info.exitCode(), 0);
    EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+2\\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains("(A4)")) << out.toStdString();
}

TEST_F(PdfFiles, NothingIsWrittenWithoutFinish) {
    const std::string path = Path("dropped.pdf");
    {
        PdfPages pdf(path);
        pdf.Page().Line({0, 0}, {100, -100});
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(PdfFiles, AnUnwritablePlaceIsAWriteError) {
    const std::string path = Path("missing-folder/out.pdf");
    try {
        PdfPages pdf(path);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::Write);
        EXPECT_EQ(std::string(e.what()),
                  "An unexpected error occurred while writing " + path + ".\nNo such file or directory");
    }
    EXPECT_THROW(SavePagePng(Path("missing-folder/out.png"), {100, 100}, 100, [](Surface&) {}), FileError);
}

TEST_F(PdfFiles, PngPagesHaveTheSizeOfTheirResolution) {
    const std::string path = Path("page.png");
    SavePagePng(path, {2100, 2970}, 50, [](Surface& s) { s.FillRect({0, 0, 1050, -1485}, kBlack); });
    const QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(413, 585));
    EXPECT_TRUE(Dark(image, 100, 100));
    EXPECT_FALSE(Dark(image, 300, 400));
}

} // namespace
