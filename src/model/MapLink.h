// The map picture an event links: a bitmap or a metafile drawn under the overprint.
#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <string>

enum MapKind : std::uint8_t { MapNone = 0, MapBitmap = 1, MapMetafile = 2 };

struct MapLink {
    std::uint8_t kind = MapNone;
    std::string fileName;
    Point topLeft;
    // Bitmap: pixels per metre across and down; metafile: picture width and height in 0.1 mm.
    std::int32_t resolutionX = 3940;
    std::int32_t resolutionY = 3940;
    Rect bounds;

    friend bool operator==(const MapLink&, const MapLink&) = default;
};
