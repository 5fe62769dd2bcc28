// The control card face, the master control card of a course and the card items of the
// "Master control cards" print.
#pragma once

#include "model/CardDimensions.h"
#include "model/PunchPattern.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class CCourse;
class PredefinedPunches;
class Surface;
struct UserSettings;
struct VariationControl;

// White card with its outline, the numbers of its punching boxes and the grid of fields, in r
// (left, top, right, bottom; y up).
void DrawCardFace(Surface& surface, const CCardDimensions& card, const Rect& r, const UserSettings& settings);

// The rectangle of box k (from 0) of the card in r: its grid cell shrunk by 4 units.
Rect CardBoxRect(const CCardDimensions& card, const Rect& r, std::size_t k);

// The controls that take boxes on a master card: the numbered controls of the variation's list
// (codes without a control included), in course order.
std::vector<VariationControl> MasterCardControls(const CCourse& course, std::int32_t variation);

// The card face with each box showing the punch pattern and "(code)" of its control.
void DrawMasterCard(Surface& surface, const CCardDimensions& card, const Rect& r, const CCourse& course,
                    std::int32_t variation, const PredefinedPunches& punches, const UserSettings& settings);

// The square the pattern of a box takes: 70 % of the box's narrower side, centred across and
// three quarters of the way down the room left below it.
Rect PatternSquare(const Rect& box);

// The EMIT backup card of a course variation: every control's code read as a number sets its
// backup position; mandatory crossing points are left out.
PunchPattern EmitCardPattern(const CCourse& course, std::int32_t variation);

// One card of the print: a course, or one variation of a relay course.
struct CardItem {
    const CCourse* course = nullptr;
    std::int32_t variation = 0;
    std::string label; // the course name, or "name - Variation: 4 (AB)"
};
// One item per variation of a relay course, else one.
std::vector<CardItem> CardItemsOf(const CCourse& course);
CardItem CardItemOf(const CCourse& course, std::int32_t variation);
