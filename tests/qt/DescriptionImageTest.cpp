// Description sheets of the example event rendered as page images and compared with reference
// pictures that were checked by eye. ORVANE_UPDATE_REFERENCES=1 writes new references.
#include "descriptions/AllControlsSheet.h"
#include "descriptions/DescriptionSheet.h"
#include "descriptions/SymbolLibrary.h"
#include "model/Course.h"
#include "model/VudazezDoc.h"
#include "platform/UserSettings.h"
#include "platform/qt/PdfPages.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

constexpr Size kA4{2100, 2970};
constexpr int kDpi = 100;

struct Example {
    CVudazezDoc doc;
    CSymbolLibrary library;
    UserSettings settings; // the defaults, whatever the person running the tests has set

    Example() {
        doc.LoadFile(ORVANE_SOURCE_DIR "/examples/forest-cup.wcd");
        EXPECT_TRUE(LoadSymbolLibraryFile(library, ORVANE_BINARY_DIR "/src/WORVSYMS.DAT").ok);
        library.SetLanguage(1033);
    }
};

// Pixels whose colour differs clearly; anti-aliasing noise along edges stays below the limit.
double DifferingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col]))});
            differing += d > 64;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

void CompareWithReference(const std::string& name, const std::function<void(Surface&)>& draw) {
    const QImage page = RenderPage(kA4, kDpi, draw);
    const QString reference = QString(ORVANE_TEST_DATA "/descriptions/%1.png").arg(QString::fromStdString(name));
    if (std::getenv("ORVANE_UPDATE_REFERENCES")) {
        ASSERT_TRUE(page.save(reference, "PNG"));
        return;
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << reference.toStdString();
    const double share = DifferingShare(page, expected);
    if (share > 0.002) {
        const QString actual = QString(ORVANE_BINARY_DIR "/%1-actual.png").arg(QString::fromStdString(name));
        page.save(actual, "PNG");
        FAIL() << name << ": " << share * 100 << " % of the pixels differ; see " << actual.toStdString();
    }
}

// One page of the "Control descriptions" print holding the given sheets.
void DrawPrintPage(Example& e, std::vector<DescriptionSheet> sheets, Surface& surface) {
    const DrawingKit kit(RowRect(0, 0, 7), e.settings);
    const RowPainter p{surface, kit, e.library};
    const auto print = PlanDescriptionPrint(p, std::move(sheets), kA4, e.settings.margins, 7);
    ASSERT_TRUE(print);
    DrawDescriptionPage(p, *print, 0, e.settings.margins);
}

TEST(DescriptionImages, SheetKindsMatchTheirReferences) {
    Example e;
    const CCourse& a = *e.doc.FindCourse("A");
    const CCourse& relay = *e.doc.FindCourse("Relay");
    const CCourse& short_ = *e.doc.FindCourse("E");
    CompareWithReference("symbols", [&](Surface& s) { DrawPrintPage(e, CourseSheets(e.doc, a), s); });
    CompareWithReference("text", [&](Surface& s) {
        DrawPrintPage(e, ClassSheets(e.doc, *e.doc.FindClass("Novice"), nullptr), s);
    });
    CompareWithReference("relay-variation", [&](Surface& s) {
        DrawPrintPage(e, {CourseSheets(e.doc, relay).at(1)}, s);
    });
    // Course E ends in a marked route of 120 m to the finish.
    CompareWithReference("marked-route-and-finish", [&](Surface& s) {
        DrawPrintPage(e, CourseSheets(e.doc, short_), s);
    });
    CompareWithReference("all-controls", [&](Surface& s) {
        const DrawingKit kit(RowRect(0, 0, 7), e.settings);
        const RowPainter p{s, kit, e.library};
        const AllControlsSheet sheet(e.doc, p);
        const auto plan = sheet.Plan(kA4, e.settings.margins);
        ASSERT_TRUE(plan);
        sheet.DrawPage(p, *plan, 0, e.settings.margins);
    });
}

} // namespace
