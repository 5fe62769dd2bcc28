// A course: start, running order of controls (possibly forked for relays), finish, length, climb.
#pragma once

#include "model/CourseEntry.h"
#include "model/OrvaneObject.h"

#include <cstdint>
#include <string>
#include <vector>

class ArchiveReader;
class ArchiveWriter;

class CCourse : public COrvaneObject {
public:
    explicit CCourse(CVudazezDoc* doc) : COrvaneObject(doc) {}
    CCourse(const CCourse&) = default;

    void Edit() override;
    bool Delete(bool confirm) override;
    std::string GetName(bool withKind = false) const override;
    void SetName(const std::string& name) override { name_ = name; }

    // Copies every field, the derived ones included, but not the event.
    void CopyFrom(const CCourse& other) { *this = other; }
    // Equal in every stored field; the derived relay fields are not compared.
    bool operator==(const CCourse& other) const;

    // Recomputes every entry's group size and the derived relay fields from the entries.
    void UpdateVariations();

    void Serialize(ArchiveReader& ar, int version);
    void Serialize(ArchiveWriter& ar) const;

    std::string length; // as typed, printed unchanged
    bool useCalculatedLength = true;
    std::string climb;
    std::vector<CourseEntry> entries;
    std::string start;
    std::string finish;
    std::int32_t printAsText = 0;

    // Derived from the entries by UpdateVariations; never stored.
    std::uint16_t relayLegs = 1;
    std::uint16_t groupCount = 0;
    std::uint16_t variationCount = 1;
    std::uint16_t teamIndexSum = 0;
    std::string groupLimits;

private:
    std::string name_;
};
