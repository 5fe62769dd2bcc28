// Drawing punch patterns: the 9 × 9 pin grid of a conventional punch and the EMIT backup card.
#pragma once

#include "platform/Geometry.h"

struct PunchPattern;
class Surface;

// The conventional pattern in r (left, top, right, bottom; y up, so top > bottom): white
// ground, dotted grid lines on request, one dot in the middle of each set cell.
void DrawPunchPattern(Surface& surface, const PunchPattern& pattern, const Rect& r, bool gridLines);

// The EMIT backup pattern in r: white ground, grey card lines on request, the framed field,
// one ring per set position (column index 0 at the right), the outline.
void DrawEmitPattern(Surface& surface, const PunchPattern& pattern, const Rect& r, bool cardLines);
