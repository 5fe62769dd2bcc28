// Report page header.
#include "output/PageHeader.h"

#include "settings/UserSettings.h"

#include <string>

void DrawPageHeader(Surface& surface, Size page, const PageMargins& margins, std::string_view eventName,
                    std::string_view title, const Font& font) {
    const std::int32_t left = margins.left, right = page.cx - margins.right;
    surface.SaveState();
    surface.SetFont(font);
    surface.SetTextColor(kBlack);
    surface.SetBackground(kWhite, false);
    surface.SetTextAlign(AlignCenter | AlignTop);
    const std::int32_t line = surface.TextExtent(title).cy;
    const std::int32_t middle = left + (right - left) / 2;
    surface.TextOut({middle, -kPageHeaderTextTop}, eventName);
    surface.TextOut({middle, -kPageHeaderTextTop - line}, title);
    Pen rule;
    rule.width = 3;
    rule.cap = PenCap::Flat;
    surface.SetPen(rule);
    surface.Line({left, -kPageHeaderRule}, {right, -kPageHeaderRule});
    surface.RestoreState();
}
