// What changed in an event, as its views are told; the values are the ones views have always
// been given.
#pragma once

enum class Change : int {
    Refresh = 0, // anything may have changed: show everything afresh
    RecordChanged = 3333,
    ControlAdded = 3334,
    ControlDeleted = 3335,
    CourseAdded = 3336,
    CourseDeleted = 3337,
    ClassAdded = 3338,
    ClassDeleted = 3339,
    DescriptionSettings = 3341,
};

// A record left the event (deleted, or its creation undone): views let go of it.
constexpr bool IsRemoval(Change c) {
    return c == Change::ControlDeleted || c == Change::CourseDeleted || c == Change::ClassDeleted;
}
