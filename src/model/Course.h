// A course: start, running order of controls (possibly forked for relays), finish, length, climb.
#pragma once

#include "model/CourseEntry.h"
#include "model/OrvaneObject.h"
#include "relay/Variations.h"

#include <cstdint>
#include <string>
#include <vector>

class ArchiveReader;
class ArchiveWriter;
class CControl;

class CCourse : public COrvaneObject {
public:
    explicit CCourse(EventDocument* doc) : COrvaneObject(doc) {}
    CCourse(const CCourse&) = default;
    CCourse& operator=(const CCourse&) = default;

    void Edit() override;
    bool Delete(bool confirm) override;
    std::string GetName(bool withKind = false) const override;
    void SetName(const std::string& name) override { name_ = name; }
    std::string CheckConsistency() const override;

    // Copies every field, the derived ones included, but not the event.
    void CopyFrom(const CCourse& other) { *this = other; }
    // Equal in every stored field; the derived relay fields are not compared.
    bool operator==(const CCourse& other) const;

    // Recomputes every entry's group size and the derived relay fields from the entries.
    void UpdateVariations();

    // --- variations (a course without forks has the one variation 0) ---
    bool IsValidVariation(std::int64_t index) const;
    // Leaves index on the first valid variation at or after it; false when there is none.
    bool FindVariation(std::int32_t& index) const;
    // Every valid variation index in ascending order.
    std::vector<std::int32_t> Variations() const;
    // The control list of one variation: part 0 the whole course, part k the k-th map part.
    void GetVariationControls(std::int32_t index, int part, VariationControlList& list) const;
    VariationControlList VariationControls(std::int32_t index, int part = 0) const;
    int CountParts(std::int32_t index) const;
    // "4 (AB)" in the short form, "Variation: 4 (AB)" in the long one.
    std::string GetVariationLabel(std::int32_t index, bool shortForm) const;
    std::string GetVariationLength(std::int32_t index) const;
    // How many members of one team pass the control with that code.
    int VisitsPerTeam(const std::string& code) const;

    // --- measures, in metres on the ground ---
    std::int32_t GetLength(std::int32_t variation) const;
    std::int32_t GetCalculatedLength(std::int32_t variation) const;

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
    CControl* Lookup(const std::string& code) const;
    std::string name_;
};
