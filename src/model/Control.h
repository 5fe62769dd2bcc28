// A control site: code, position, type, description row, punch and EMIT fields.
#pragma once

#include "model/DescriptionColumn.h"
#include "model/OrvaneObject.h"
#include "model/PunchPattern.h"
#include "platform/Geometry.h"

#include <array>
#include <cstdint>
#include <string>

class ArchiveReader;
class ArchiveWriter;

enum ControlType : int {
    TypeNormal = 0,
    TypeStart = 1,
    TypeCrossing = 6,
    TypeMarkedRoute = 7,
    TypeMarkingToMapChange = 8,
    TypeFinishFull = 9,
    TypeFinishForked = 10,
    TypeFinishNone = 11,
    TypeMapChange = 12,
};

// Obsolete types of old files: 2 becomes a fully marked finish, 3 to 5 become Normal.
int NormaliseControlType(int type);
bool IsFinishType(int type);

class CControl : public COrvaneObject {
public:
    static constexpr std::size_t kMaxCode = 3;
    // Column B holds the code; A shows the number when printed; C to H are the cells.
    static constexpr int kColumnA = 0, kColumnB = 1, kColumnC = 2, kColumnH = 7;

    explicit CControl(EventDocument* doc) : COrvaneObject(doc) {}
    CControl(const CControl&) = default;
    CControl& operator=(const CControl&) = default;

    void Edit() override;
    bool Delete(bool confirm) override;
    std::string GetName(bool withKind = false) const override;
    void SetName(const std::string& name) override; // keeps the first three characters
    std::string GetSortKey() const override;
    std::string CheckConsistency() const override;

    const std::string& Code() const { return columns[kColumnB].first; }
    std::string GetTypeName() const;
    bool IsStart() const { return type == TypeStart; }
    bool IsFinish() const { return IsFinishType(type); }

    // Copies every field but the event it belongs to.
    void CopyFrom(const CControl& other);
    bool operator==(const CControl& other) const;

    void Serialize(ArchiveReader& ar, int version);
    void Serialize(ArchiveWriter& ar);

    Point position;
    int type = TypeNormal;
    std::array<DescriptionColumn, 8> columns;
    std::uint16_t marked = 0;
    bool usesPredefinedPunch = true;
    PunchPattern punch;
    bool emitSameAsControl = true;
    std::int32_t emitCode = 0;
    Point numberOffset;
    std::string freeText;
    std::uint32_t circleGaps = 0; // bit i: the sector from i × 15° to (i + 1) × 15° is left out
};
