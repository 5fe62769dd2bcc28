// Playing a metafile onto a drawing surface into a box.
#pragma once

#include "graphics/Metafile.h"
#include "graphics/Surface.h"
#include "platform/Geometry.h"

#include <optional>

// Draws the picture of mf so that it fills box (left, top, right, bottom in the surface's
// logical units with y up, so an upright picture has top > bottom).
//
// A plain metafile's picture is the window its own first window-origin and window-extent
// records set; a file without them is taken to cover its placeable bounds, else `window`
// (for a symbol the picture extents, for a map the stored bounds), else one unit per unit of
// the box. An enhanced metafile's picture is its frame.
//
// Pen widths scale with the mean of the x and y scales, font heights with the y scale. The
// surface's state is the same afterwards as before, clipping included. Records the player
// does not know are skipped.
void PlayMetafile(const Metafile& mf, Surface& surface, const Rect& box,
                  const std::optional<Rect>& window = std::nullopt);
