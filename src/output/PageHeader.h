// The page header of printed reports: the event name and the report's title above a rule.
#pragma once

#include "graphics/Surface.h"
#include "platform/Geometry.h"

#include <string_view>

struct PageMargins;

// Height of the header band, 0.1 mm from the paper's top edge: the text starts 5 mm down and the
// rule lies at 15 mm, inside the default top margin of 20 mm.
inline constexpr std::int32_t kPageHeaderTextTop = 50;
inline constexpr std::int32_t kPageHeaderRule = 150;

// Draws on a page whose top-left paper corner is (0, 0) with the page at negative y. The text
// is centred between the side margins in font; the rule runs from margin to margin.
void DrawPageHeader(Surface& surface, Size page, const PageMargins& margins, std::string_view eventName,
                    std::string_view title, const Font& font);
