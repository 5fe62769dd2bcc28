// Event-wide objects placed on the map: marks, points, forbidden areas and edited legs.
#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

struct RegistrationMark {
    Point at;
    std::int32_t visible = 1; // shown on printouts
    friend bool operator==(const RegistrationMark&, const RegistrationMark&) = default;
};

struct FirstAidPoint {
    Point at;
    friend bool operator==(const FirstAidPoint&, const FirstAidPoint&) = default;
};

struct RefreshmentPoint {
    Point at;
    friend bool operator==(const RefreshmentPoint&, const RefreshmentPoint&) = default;
};

struct CrossingPoint {
    Point at;
    std::int32_t direction = 1; // whole degrees
    friend bool operator==(const CrossingPoint&, const CrossingPoint&) = default;
};

struct OutOfBoundsArea {
    std::vector<Point> vertices;
    std::int32_t boundary = 0;
    std::int32_t dangerous = 0;
    int editState = 0; // 1 being drawn, 2 selected; never stored

    // An area with no vertex cannot be drawn or edited and is dropped before saving.
    bool IsValid() const { return !vertices.empty(); }
    friend bool operator==(const OutOfBoundsArea& a, const OutOfBoundsArea& b) {
        return a.vertices == b.vertices && a.boundary == b.boundary && a.dangerous == b.dangerous;
    }
};

struct LegPoint {
    Point at;
    std::int32_t kind = 0; // segment to the next point: 0 drawn, 1 cut
    friend bool operator==(const LegPoint&, const LegPoint&) = default;
};

// The shape of the leg between two controls, kept once it has been edited.
struct LegRecord {
    std::string from;
    std::string to;
    std::vector<LegPoint> points; // first and last are the controls' positions
    int editState = 0;            // 0 idle, 2 selected; never stored

    bool IsValid() const { return !from.empty() && !to.empty() && points.size() >= 2; }
    friend bool operator==(const LegRecord& a, const LegRecord& b) {
        return a.from == b.from && a.to == b.to && a.points == b.points;
    }
};
