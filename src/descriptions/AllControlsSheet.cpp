// The all controls sheet.
#include "descriptions/AllControlsSheet.h"

#include "model/Control.h"
#include "model/EventDocument.h"
#include "platform/Strings.h"
#include "settings/UserSettings.h"

#include <algorithm>

namespace {
constexpr int kAllControls = 39;
}

void DrawControlRows(const RowPainter& p, const CControl& control, Rect& row, bool thickBottom, int limit) {
    int drawn = 0;
    if (drawn < limit && HasControlRow(control.type)) {
        DrawControlRow(p, control, row, 0, false, thickBottom);
        ++drawn;
    }
    if (drawn < limit && HasSpecialRow(control.type)) {
        DrawSpecialRow(p, control, row);
        ++drawn;
    }
    if (drawn < limit && !control.freeText.empty()) DrawTextBlock(p, control.freeText, row);
}

AllControlsSheet::AllControlsSheet(const EventDocument& doc, const RowPainter& p)
    : eventName_(doc.GetName()) {
    headerRows_ = TextBlockRows(p, eventName_);
    totalRows_ = headerRows_;
    for (const auto& control : doc.Controls()) {
        controls_.push_back(control.get());
        rows_.push_back(ControlRows(p, control.get()));
        totalRows_ += rows_.back();
    }
}

std::string AllControlsSheet::Title(const std::string& documentTitle) {
    return documentTitle + " - " + Strings::text(kAllControls);
}

void AllControlsSheet::DrawScreen(const RowPainter& p) const {
    Rect row{70, -70, 630, -140};
    DrawTextBlock(p, eventName_, row);
    for (std::size_t i = 0; i < controls_.size(); ++i)
        DrawControlRows(p, *controls_[i], row, i + 1 == controls_.size(), rows_[i]);
}

std::optional<AllControlsPagePlan> AllControlsSheet::Plan(Size pageSize, const PageMargins& margins) const {
    return PlanAllControlsPages(rows_, headerRows_, pageSize.cx - margins.left - margins.right,
                                pageSize.cy - margins.top - margins.bottom, kBoxMm);
}

void AllControlsSheet::DrawPage(const RowPainter& p, const AllControlsPagePlan& plan, int page,
                                const PageMargins& margins) const {
    if (page < 0 || page >= static_cast<int>(plan.pages.size())) return;
    const auto& columns = plan.pages[static_cast<std::size_t>(page)];
    // A page without controls still shows the event name.
    const std::size_t used = std::max<std::size_t>(columns.size(), 1);
    for (std::size_t i = 0; i < used; ++i) {
        const Rect top =
            RowRect(margins.left + AllControlsColumnX(static_cast<int>(i), kBoxMm), -margins.top, kBoxMm);
        Rect row = top;
        DrawTextBlock(p, eventName_, row);
        if (i >= columns.size()) break;
        for (const ControlPlacement& placed : columns[i]) {
            Rect at = row;
            MoveDown(at, placed.rowOffset);
            DrawControlRows(p, *controls_[static_cast<std::size_t>(placed.control)], at, placed.thickBottom,
                            placed.limit);
        }
    }
}
