// Control operations and stored form.
#include "model/Control.h"

#include "model/EventDocument.h"
#include "platform/Archive.h"
#include "platform/ScanInt.h"
#include "platform/Strings.h"
#include "platform/Utf8.h"

#include <algorithm>

int NormaliseControlType(int type) {
    if (type == 2) return TypeFinishFull;
    if (type >= 3 && type <= 5) return TypeNormal;
    return type;
}

bool IsFinishType(int type) {
    return type == TypeFinishFull || type == TypeFinishForked || type == TypeFinishNone;
}

void CControl::Edit() {
    if (auto* doc = GetDocument()) doc->OpenEditor(*this);
}

bool CControl::Delete(bool confirm) {
    return GetDocument() && GetDocument()->DeleteRecord(*this, confirm);
}

std::string CControl::GetName(bool withKind) const {
    if (!withKind) return Code();
    return Strings::text(Text::ControlKind) + ": " + Code();
}

void CControl::SetName(const std::string& name) {
    columns[kColumnB].first = utf8::Prefix(name, kMaxCode);
    if (auto* doc = GetDocument()) doc->ControlCodeChanged();
}

std::string CControl::GetSortKey() const {
    // One leading blank puts short numeric codes in numeric order: " 5" < " 31" < "100".
    const std::string& code = Code();
    return utf8::Length(code) > 2 ? code : " " + code;
}

std::string CControl::GetTypeName() const {
    switch (type) {
    case TypeNormal:
        return Strings::text(Text::TypeNormal);
    case TypeStart:
        return Strings::text(Text::TypeStart);
    case TypeCrossing:
        return Strings::text(Text::TypeCrossing);
    case TypeMarkedRoute:
        return Strings::text(Text::TypeMarkedRoute);
    case TypeMarkingToMapChange:
        return Strings::text(Text::TypeMarkingToMapChange);
    case TypeFinishFull:
        return Strings::text(Text::TypeFinishFull);
    case TypeFinishForked:
        return Strings::text(Text::TypeFinishForked);
    case TypeFinishNone:
        return Strings::text(Text::TypeFinishNone);
    case TypeMapChange:
        return Strings::text(Text::TypeMapChange);
    default:
        return {};
    }
}

void CControl::CopyFrom(const CControl& other) {
    *this = other;
}

bool CControl::operator==(const CControl& o) const {
    // Column B is the code, compared as text; column A is only filled in when printing.
    return position == o.position && type == o.type && Code() == o.Code() &&
           std::equal(columns.begin() + kColumnC, columns.end(), o.columns.begin() + kColumnC) &&
           marked == o.marked && usesPredefinedPunch == o.usesPredefinedPunch && punch == o.punch &&
           emitSameAsControl == o.emitSameAsControl && emitCode == o.emitCode &&
           numberOffset == o.numberOffset && freeText == o.freeText && circleGaps == o.circleGaps;
}

void CControl::Serialize(ArchiveReader& ar, int version) {
    columns[kColumnB].first = ar.String();
    position = ar.ReadPoint();
    if (version < 605) {
        // Whole millimetres before 605.
        position.x = static_cast<std::int32_t>(static_cast<std::uint32_t>(position.x) * 10u);
        position.y = static_cast<std::int32_t>(static_cast<std::uint32_t>(position.y) * 10u);
    }
    type = NormaliseControlType(ar.U16());
    marked = ar.U16();
    if (version >= 612) circleGaps = ar.U32();
    if (version >= 620) {
        numberOffset = ar.ReadPoint();
        freeText = ar.String();
    }
    DescriptionColumn placeholder;
    placeholder.Serialize(ar);
    for (int c = kColumnC; c <= kColumnH; ++c)
        columns[c].Serialize(ar);
    usesPredefinedPunch = ar.Bool8();
    if (!usesPredefinedPunch) punch.Read(ar);
    if (version < 625) {
        emitSameAsControl = true;
        emitCode = ScanInt(Code());
    } else if (version < 6101) {
        emitSameAsControl = ar.Bool8();
        emitCode = ScanInt(ar.String());
    } else {
        emitSameAsControl = ar.Bool8();
        emitCode = ar.I32();
    }
}

void CControl::Serialize(ArchiveWriter& ar) {
    type = NormaliseControlType(type);
    ar.String(Code());
    ar.WritePoint(position);
    ar.U16(static_cast<std::uint16_t>(type));
    ar.U16(marked);
    ar.U32(circleGaps);
    ar.WritePoint(numberOffset);
    ar.String(freeText);
    DescriptionColumn{}.Serialize(ar);
    for (int c = kColumnC; c <= kColumnH; ++c)
        columns[c].Serialize(ar);
    ar.Bool8(usesPredefinedPunch);
    if (!usesPredefinedPunch) punch.Write(ar);
    ar.Bool8(emitSameAsControl);
    ar.I32(emitCode);
}
