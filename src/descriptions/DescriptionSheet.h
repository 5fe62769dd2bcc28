// Control description sheets: composition, measuring and drawing of the sheet for a course,
// a class or one relay variation, and the pages of the "Control descriptions" print.
#pragma once

#include "descriptions/DescriptionPages.h"
#include "descriptions/DescriptionRows.h"

#include <cstdint>
#include <string>
#include <vector>

class CClass;
class CCourse;
class EventDocument;
struct PageMargins;

struct DescriptionSheet {
    const CCourse* course = nullptr; // for a class, the course it runs
    const CClass* cls = nullptr;     // only on a class sheet
    std::string name;                // course name, or class name on a class sheet
    std::string eventName;
    std::int32_t variation = 0;
    bool showVariation = false; // the course has two or more variations: a variation row on top
    bool textual = false;       // printed as a textual description
};

// One sheet per variation of the course (one for a course without forks).
std::vector<DescriptionSheet> CourseSheets(const EventDocument& doc, const CCourse& course);
// One sheet per variation of the class's course; none, with message 17 in *error, when the
// course does not exist.
std::vector<DescriptionSheet> ClassSheets(const EventDocument& doc, const CClass& cls, std::string* error);

// Height of the sheet in rows.
int MeasureSheet(const RowPainter& p, const DescriptionSheet& sheet);
// Draws the sheet from row (the rectangle of its first row drawn), skipping its first rows and
// drawing at most limit rows. Control numbers count the skipped controls.
void DrawSheet(const RowPainter& p, const DescriptionSheet& sheet, Rect row, int first, int limit);

// The preview's stack of sheets: each sheet's offset in rows, one empty row between sheets,
// and the view's size in 0.1 mm (700 wide, total rows × 70 + 70 high, at the 7 mm box).
struct PreviewStack {
    std::vector<int> rowOffsets;
    Size view;
};
PreviewStack StackForPreview(const std::vector<int>& sheetRows);

// The "Control descriptions" print: every sheet measured and planned on pages of pageSize
// (0.1 mm) less the margins.
struct DescriptionPrint {
    std::vector<DescriptionSheet> sheets;
    std::vector<int> rows;
    DescriptionPagePlan plan;
    int boxMm = 7;
};
// Nothing when not one sheet fits across the page (message 28).
std::optional<DescriptionPrint> PlanDescriptionPrint(const RowPainter& p,
                                                     std::vector<DescriptionSheet> sheets, Size pageSize,
                                                     const PageMargins& margins, int boxMm);
// Draws one page with its top-left paper corner at (0, 0); the page lies at negative y.
void DrawDescriptionPage(const RowPainter& p, const DescriptionPrint& print, int page,
                         const PageMargins& margins);
