// The all controls sheet: the description rows of every control of the event under the event
// name, on screen as one long column and on paper in columns of rows.
#pragma once

#include "descriptions/DescriptionPages.h"
#include "descriptions/DescriptionRows.h"

#include <optional>
#include <string>
#include <vector>

class CControl;
class EventDocument;
struct PageMargins;

class AllControlsSheet {
public:
    static constexpr int kBoxMm = 7;

    // Measures the event name block and every control with p's kit (made for kBoxMm).
    AllControlsSheet(const EventDocument& doc, const RowPainter& p);

    // "<document title> - All controls".
    static std::string Title(const std::string& documentTitle);

    int HeaderRows() const { return headerRows_; }
    int TotalRows() const { return totalRows_; }
    // The scrolling area, 0.1 mm.
    Size ScrollSize() const { return {700, totalRows_ * 70 + 140}; }

    // The screen view: from 7 mm left and 7 mm below the top, the event name and every control.
    void DrawScreen(const RowPainter& p) const;

    // Nothing when not one column or not one row fits on the page.
    std::optional<AllControlsPagePlan> Plan(Size pageSize, const PageMargins& margins) const;
    // One printed page, the paper's top-left corner at (0, 0) and the page at negative y.
    void DrawPage(const RowPainter& p, const AllControlsPagePlan& plan, int page,
                  const PageMargins& margins) const;

private:
    std::string eventName_;
    std::vector<const CControl*> controls_;
    std::vector<int> rows_;
    int headerRows_ = 0;
    int totalRows_ = 0;
};

// Draws a control's rows (control row, special row, additional text) without a number, at
// most limit of them; the control row ends thick on request.
void DrawControlRows(const RowPainter& p, const CControl& control, Rect& row, bool thickBottom, int limit);
