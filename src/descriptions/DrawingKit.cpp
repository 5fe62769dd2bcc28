// Pens and fonts of a description sheet.
#include "descriptions/DrawingKit.h"

#include "platform/MulDiv.h"
#include "settings/UserSettings.h"

#include <cstdlib>

Font ScaledFont(const LogFont& font, std::int32_t rowHeight) {
    Font f;
    // The settings' heights are made for rows of 8 mm.
    f.height = MulDiv(font.height, rowHeight, 80);
    f.weight = font.weight == 0 ? 400 : font.weight;
    f.italic = font.italic != 0;
    f.underline = font.underline != 0;
    if (!font.faceName.empty()) f.face = font.faceName;
    f.escapement = font.escapement;
    return f;
}

namespace {

Pen SheetPen(std::int32_t width) {
    Pen p;
    p.width = width;
    p.color = kBlack;
    p.style = PenStyle::Solid;
    p.cap = PenCap::Square;
    p.join = PenJoin::Round; // the default join of a geometric pen
    return p;
}

} // namespace

DrawingKit::DrawingKit(const Rect& row, const UserSettings& settings)
    : rowWidth(std::abs(row.right - row.left)), rowHeight(std::abs(row.bottom - row.top)), box(rowWidth / 8),
      thick(SheetPen(rowHeight * 8 / 100)), thin(SheetPen(rowHeight * 4 / 100)),
      header(ScaledFont(settings.Font(FontSetting::CDHeader), rowHeight)),
      number(ScaledFont(settings.Font(FontSetting::CDNumber), rowHeight)),
      dimension(ScaledFont(settings.Font(FontSetting::CDDimension), rowHeight)),
      textual(ScaledFont(settings.Font(FontSetting::CDTextual), rowHeight)),
      listing(ScaledFont(settings.Font(FontSetting::Listing), rowHeight)) {}

Rect RowRect(std::int32_t left, std::int32_t top, int boxMm) {
    return {left, top, left + boxMm * 80, top - boxMm * 10};
}
