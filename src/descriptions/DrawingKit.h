// The pens and fonts of one description sheet, all derived from the row size.
#pragma once

#include "graphics/Surface.h"
#include "platform/Geometry.h"

struct LogFont;
struct UserSettings;

// A font of the settings for rows of height h: the height scaled by h / 80, rounded.
Font ScaledFont(const LogFont& font, std::int32_t rowHeight);

struct DrawingKit {
    // For rows the size of row (left, top, right, bottom; y up, so top > bottom).
    DrawingKit(const Rect& row, const UserSettings& settings);

    std::int32_t rowWidth = 0;
    std::int32_t rowHeight = 0; // positive
    std::int32_t box = 0;       // box side: the row width / 8

    Pen thick; // 8 % of the row height, square ends
    Pen thin;  // 4 % of the row height
    Font header;
    Font number;
    Font dimension;
    Font textual;
    Font listing; // the variation row
};

// The row rectangle of box side L mm with its top-left corner at (left, top).
Rect RowRect(std::int32_t left, std::int32_t top, int boxMm);
