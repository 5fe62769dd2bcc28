// Where the course editor's entry list draws one line: the position number, a circle per
// control with its code, and the strokes that join an entry to its neighbours so that forks
// and their joins can be seen. Pixels, y downwards; no Qt, so it is checked exactly.
#pragma once

#include "model/CourseEntry.h"

#include <cstddef>
#include <string>
#include <vector>

struct EntryLineBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct EntryLineShapes {
    struct Circle {
        double cx, cy, diameter;
        std::string code;
    };
    struct Segment {
        double x1, y1, x2, y2;
        friend bool operator==(const Segment&, const Segment&) = default;
    };
    // "1", "2" ...; empty on the trailing line that stands for the end of the course.
    std::string number;
    std::vector<Circle> circles;
    // Strokes to the neighbours (they reach one tenth of a line into them, so the painter clips
    // to the line) and the marks of empty branches.
    std::vector<Segment> segments;
};

// The shapes of line `line` of a list that shows `entries` and one empty line after them.
EntryLineShapes EntryLineDrawing(const std::vector<CourseEntry>& entries, std::size_t line,
                                 const EntryLineBox& box);
