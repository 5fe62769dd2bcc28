// Composition of description sheets and their pages.
#include "descriptions/DescriptionSheet.h"

#include "model/Class.h"
#include "model/Control.h"
#include "model/Course.h"
#include "model/EventDocument.h"
#include "platform/Strings.h"
#include "settings/UserSettings.h"

#include <functional>

namespace {

constexpr int kClassWithoutCourse = 17;

std::vector<DescriptionSheet> SheetsOf(const EventDocument& doc, const CCourse& course, const CClass* cls) {
    std::vector<DescriptionSheet> sheets;
    const std::vector<std::int32_t> variations = course.Variations();
    for (std::int32_t v : variations) {
        DescriptionSheet s;
        s.course = &course;
        s.cls = cls;
        s.name = cls ? cls->GetName() : course.GetName();
        s.eventName = doc.GetName();
        s.variation = v;
        s.showVariation = variations.size() >= 2;
        s.textual = cls ? cls->printTextual != 0 : course.printAsText != 0;
        sheets.push_back(std::move(s));
    }
    return sheets;
}

std::string ClassesRunning(const EventDocument& doc, const CCourse& course) {
    std::string names;
    for (const auto& cls : doc.Classes()) {
        if (!cls->RunsCourse(course.GetName())) continue;
        if (!names.empty()) names += ", ";
        names += cls->GetName();
    }
    return names;
}

// Walks the parts of a sheet top to bottom: each with its rows and how to draw it.
using PartVisitor = std::function<bool(int rows, const std::function<void(Rect&)>& draw)>;

void WalkSheet(const RowPainter& p, const DescriptionSheet& sheet, const PartVisitor& visit) {
    const CCourse& course = *sheet.course;
    if (sheet.showVariation) {
        const std::string label = course.GetVariationLabel(sheet.variation, false);
        if (!visit(1, [&](Rect& r) { DrawVariationRow(p, label, r); })) return;
    }
    if (!visit(TextBlockRows(p, sheet.eventName), [&](Rect& r) { DrawTextBlock(p, sheet.eventName, r); }))
        return;
    if (!sheet.cls && course.GetDocument()) {
        const std::string classes = ClassesRunning(*course.GetDocument(), course);
        if (!classes.empty() &&
            !visit(TextBlockRows(p, classes), [&](Rect& r) { DrawTextBlock(p, classes, r); }))
            return;
    }
    const std::string length = course.GetVariationLength(sheet.variation);
    if (!visit(1, [&](Rect& r) { DrawHeaderRow(p, sheet.name, length, course.climb, r); })) return;

    int number = 0;
    for (const VariationControl& item : course.VariationControls(sheet.variation).items) {
        const CControl* control = item.control;
        const int n = control && control->type == TypeStart ? 0 : ++number;
        const bool thick = n % 3 == 0;
        if (!control) {
            CControl missing(nullptr);
            missing.columns[CControl::kColumnB].first = item.code;
            if (!visit(1, [&](Rect& r) { DrawControlRow(p, missing, r, n, sheet.textual, thick); })) return;
            continue;
        }
        if (HasControlRow(control->type) &&
            !visit(1, [&](Rect& r) { DrawControlRow(p, *control, r, n, sheet.textual, thick); }))
            return;
        if (HasSpecialRow(control->type) && !visit(1, [&](Rect& r) { DrawSpecialRow(p, *control, r); }))
            return;
        if (!control->freeText.empty() && !visit(TextBlockRows(p, control->freeText),
                                                 [&](Rect& r) { DrawTextBlock(p, control->freeText, r); }))
            return;
    }
}

} // namespace

std::vector<DescriptionSheet> CourseSheets(const EventDocument& doc, const CCourse& course) {
    return SheetsOf(doc, course, nullptr);
}

std::vector<DescriptionSheet> ClassSheets(const EventDocument& doc, const CClass& cls, std::string* error) {
    const CCourse* course = doc.FindCourse(cls.course);
    if (!course) {
        if (error) *error = Strings::Format(kClassWithoutCourse, {cls.GetName(), cls.course});
        return {};
    }
    return SheetsOf(doc, *course, &cls);
}

int MeasureSheet(const RowPainter& p, const DescriptionSheet& sheet) {
    int rows = 0;
    WalkSheet(p, sheet, [&](int n, const std::function<void(Rect&)>&) {
        rows += n;
        return true;
    });
    return rows;
}

void DrawSheet(const RowPainter& p, const DescriptionSheet& sheet, Rect row, int first, int limit) {
    if (limit <= 0) return;
    int index = 0, drawn = 0;
    WalkSheet(p, sheet, [&](int n, const std::function<void(Rect&)>& draw) {
        if (index >= first) {
            draw(row);
            drawn += n;
        }
        index += n;
        return drawn < limit;
    });
}

PreviewStack StackForPreview(const std::vector<int>& sheetRows) {
    PreviewStack stack;
    int total = 0;
    for (std::size_t i = 0; i < sheetRows.size(); ++i) {
        if (i > 0) ++total; // the empty row between two sheets
        stack.rowOffsets.push_back(total);
        total += sheetRows[i];
    }
    stack.view = {700, total * 70 + 70};
    return stack;
}

std::optional<DescriptionPrint> PlanDescriptionPrint(const RowPainter& p,
                                                     std::vector<DescriptionSheet> sheets, Size pageSize,
                                                     const PageMargins& margins, int boxMm) {
    DescriptionPrint print;
    print.boxMm = boxMm;
    print.sheets = std::move(sheets);
    for (const auto& sheet : print.sheets)
        print.rows.push_back(MeasureSheet(p, sheet));
    const std::int32_t width = pageSize.cx - margins.left - margins.right;
    const std::int32_t height = pageSize.cy - margins.top - margins.bottom;
    auto plan = PlanDescriptionPages(print.rows, width, height, boxMm);
    if (!plan) return std::nullopt;
    print.plan = std::move(*plan);
    return print;
}

void DrawDescriptionPage(const RowPainter& p, const DescriptionPrint& print, int page,
                         const PageMargins& margins) {
    if (page < 0 || page >= static_cast<int>(print.plan.pages.size())) return;
    for (const SheetPlacement& placed : print.plan.pages[static_cast<std::size_t>(page)]) {
        const Rect row = RowRect(margins.left + SheetColumnX(placed.column, print.boxMm),
                                 -(margins.top + placed.rowOffset * print.boxMm * 10), print.boxMm);
        DrawSheet(p, print.sheets[static_cast<std::size_t>(placed.sheet)], row, placed.first, placed.limit);
    }
}
