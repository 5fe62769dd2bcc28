// Description sheets of the example event compared with their reference pictures.
#include "descriptions/AllControlsSheet.h"
#include "descriptions/DescriptionSheet.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/qt/PdfPages.h"
#include "model/Course.h"
#include "model/EventDocument.h"
#include "qt/ReferenceImage.h"
#include "settings/UserSettings.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

using reference::CompareWithReference;
using reference::kA4;

struct Example {
    EventDocument doc;
    CSymbolLibrary library;
    UserSettings settings; // the defaults, whatever the person running the tests has set

    Example() {
        doc.LoadFile(ORVANE_SOURCE_DIR "/examples/forest-cup.wcd");
        EXPECT_TRUE(LoadSymbolLibraryFile(library, ORVANE_BINARY_DIR "/src/WORVSYMS.DAT").ok);
        library.SetLanguage(1033);
    }
};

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
    CompareWithReference("descriptions/symbols", [&](Surface& s) { DrawPrintPage(e, CourseSheets(e.doc, a), s); });
    CompareWithReference("descriptions/text", [&](Surface& s) {
        DrawPrintPage(e, ClassSheets(e.doc, *e.doc.FindClass("Novice"), nullptr), s);
    });
    CompareWithReference("descriptions/relay-variation", [&](Surface& s) {
        DrawPrintPage(e, {CourseSheets(e.doc, relay).at(1)}, s);
    });
    // Course E ends in a marked route of 120 m to the finish.
    CompareWithReference("descriptions/marked-route-and-finish", [&](Surface& s) {
        DrawPrintPage(e, CourseSheets(e.doc, short_), s);
    });
    CompareWithReference("descriptions/all-controls", [&](Surface& s) {
        const DrawingKit kit(RowRect(0, 0, 7), e.settings);
        const RowPainter p{s, kit, e.library};
        const AllControlsSheet sheet(e.doc, p);
        const auto plan = sheet.Plan(kA4, e.settings.margins);
        ASSERT_TRUE(plan);
        sheet.DrawPage(p, *plan, 0, e.settings.margins);
    });
}

} // namespace
