// Control operations and stored form.
#include "model/Control.h"

#include "model/VudazezDoc.h"
#include "platform/Archive.h"
#include "platform/Strings.h"
#include "platform/Utf8.h"

#include <limits>

int NormaliseControlType(int type) {
    if (type == 2) return TypeFinishFull;
    if (type >= 3 && type <= 5) return TypeNormal;
    return type;
}

bool IsFinishType(int type) {
    return type == TypeFinishFull || type == TypeFinishForked || type == TypeFinishNone;
}

namespace {

// The number at the start of a text, read the way "%d" reads it: leading blanks, a sign,
// digits; 0 when there is none.
std::int32_t LeadingNumber(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::int64_t v = 0;
    bool any = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        any = true;
        if (v <= std::numeric_limits<std::int32_t>::max()) v = v * 10 + (s[i] - '0');
    }
    if (!any) return 0;
    if (negative) v = -v;
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

} // namespace

void CControl::Edit() {
    if (auto* doc = GetDocument()) doc->OpenEditor(*this);
}

bool CControl::Delete(bool confirm) {
    return GetDocument() && GetDocument()->DeleteRecord(*this, confirm);
}

std::string CControl::GetName(bool withKind) const {
    if (!withKind) return Code();
    return Strings::text(Strings::ControlKind) + ": " + Code();
}

void CControl::SetName(const std::string& name) {
    columns[kColumnB].first = utf8::Prefix(name, kMaxCode);
    if (auto* doc = GetDocument())
        doc->ControlCodeChanged();
}

std::string CControl::GetSortKey() const {
    // One leading blank puts short numeric codes in numeric order: " 5" < " 31" < "100".
    const std::string& code = Code();
    return utf8::Length(code) > 2 ? code : " " + code;
}

std::string CControl::GetTypeName() const {
    switch (type) {
    case TypeNormal:
        return Strings::text(Strings::TypeNormal);
    case TypeStart:
        return Strings::text(Strings::TypeStart);
    case TypeCrossing:
        return Strings::text(Strings::TypeCrossing);
    case TypeMarkedRoute:
        return Strings::text(Strings::TypeMarkedRoute);
    case TypeMarkingToMapChange:
        return Strings::text(Strings::TypeMarkingToMapChange);
    case TypeFinishFull:
        return Strings::text(Strings::TypeFinishFull);
    case TypeFinishForked:
        return Strings::text(Strings::TypeFinishForked);
    case TypeFinishNone:
        return Strings::text(Strings::TypeFinishNone);
    case TypeMapChange:
        return Strings::text(Strings::TypeMapChange);
    default:
        return {};
    }
}

void CControl::CopyFrom(const CControl& other) {
    *this = other;
}

bool CControl::operator==(const CControl& o) const {
    return position == o.position && type == o.type && columns == o.columns && marked == o.marked &&
           usesPredefinedPunch == o.usesPredefinedPunch && punch == o.punch &&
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
    if (!usesPredefinedPunch) {
        const std::size_t n = ar.U8();
        punch.bytes.assign(n, 0);
        ar.Bytes(punch.bytes.data(), n);
    }
    if (version < 625) {
        emitSameAsControl = true;
        emitCode = LeadingNumber(Code());
    } else if (version < 6101) {
        emitSameAsControl = ar.Bool8();
        emitCode = LeadingNumber(ar.String());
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
    if (!usesPredefinedPunch) {
        // The size is one byte; a longer pattern cannot be stored.
        const std::size_t n = punch.bytes.size() > 255 ? 255 : punch.bytes.size();
        ar.U8(static_cast<std::uint8_t>(n));
        ar.Bytes(punch.bytes.data(), n);
    }
    ar.Bool8(emitSameAsControl);
    ar.I32(emitCode);
}
