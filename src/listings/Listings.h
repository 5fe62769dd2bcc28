// The listings as tables: of an event, course variations, team combinations, the overviews of
// controls, courses and classes, and the control/course relations diagram; of the program, the
// predefined punches.
#pragma once

#include "listings/ListingTable.h"

#include <cstdint>
#include <string>

class EventDocument;
class CCourse;
class CControl;
class PredefinedPunches;

namespace listings {

ListingTable CourseVariations(const EventDocument& doc);
ListingTable TeamCombinations(const EventDocument& doc);
ListingTable ControlOverview(const EventDocument& doc);
ListingTable CourseOverview(const EventDocument& doc);
ListingTable ClassOverview(const EventDocument& doc);
ListingTable ControlCourseRelations(const EventDocument& doc);
// One row per predefined punch: its code and its pattern. The grid's default row height is
// 50 points; every row takes it, in pixels of a screen with pixelsPerInch dots per inch.
ListingTable PunchOverview(const PredefinedPunches& punches, int pixelsPerInch = 96);

// The competitors of the classes that run the course; 0 for a course without a name.
std::int64_t CourseCompetitors(const EventDocument& doc, const CCourse& course);
// How many runners pass the control over all courses, relay teams counted per member.
std::int64_t ControlCompetitors(const EventDocument& doc, const CControl& control);
// The course's entries as "31 ( 40 / 41 / 42 ) 45", forks in parentheses.
std::string CourseControlsText(const CCourse& course);
// Where the control stands in the course: "5", "5B", "Start", "Finish" or "-".
std::string RelationText(const EventDocument& doc, const CControl& control, const CCourse& course);

} // namespace listings
