// Hints that go with a change notification to the views of an event.
#pragma once

enum Hint : int {
    HintRefresh = 0,
    HintRecordChanged = 3333,
    HintControlAdded = 3334,
    HintControlDeleted = 3335,
    HintCourseAdded = 3336,
    HintCourseDeleted = 3337,
    HintClassAdded = 3338,
    HintClassDeleted = 3339,
    HintDescriptionSettings = 3341,
};
