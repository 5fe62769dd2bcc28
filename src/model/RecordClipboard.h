// Copied controls, courses and classes as one byte block: what the record clipboard formats carry.
#pragma once

#include "model/Class.h"
#include "model/Control.h"
#include "model/Course.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class EventDocument;

namespace RecordClipboard {

// The numbers of the three private clipboard formats.
enum Format : int { ClassesFormat = 747, CoursesFormat = 748, ControlsFormat = 749 };

// The block: a 32-bit byte count of the archive content plus 4 (so the whole block's length),
// a 32-bit record count n, then n records in their event file form of the current version.
// Records are written in the order given.
std::vector<std::uint8_t> EncodeControls(const std::vector<const CControl*>& records);
std::vector<std::uint8_t> EncodeCourses(const std::vector<const CCourse*>& records);
std::vector<std::uint8_t> EncodeClasses(const std::vector<const CClass*>& records);

// The records of a block, each new with the defaults of its kind and belonging to doc, in
// stored order. A block that is truncated, says it holds more or fewer records than it does,
// or holds a damaged record gives no records and the reason.
template <class T> struct Decoded {
    std::vector<std::unique_ptr<T>> records;
    std::string error; // empty when the block was read
    bool ok() const { return error.empty(); }
};
Decoded<CControl> DecodeControls(std::span<const std::uint8_t> block, EventDocument* doc);
Decoded<CCourse> DecodeCourses(std::span<const std::uint8_t> block, EventDocument* doc);
Decoded<CClass> DecodeClasses(std::span<const std::uint8_t> block, EventDocument* doc);

} // namespace RecordClipboard
