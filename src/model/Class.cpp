// Class operations and stored form.
#include "model/Class.h"

#include "model/EventDocument.h"
#include "platform/Archive.h"
#include "platform/Strings.h"

void CClass::Edit() {
    if (auto* doc = GetDocument()) doc->OpenEditor(*this);
}

bool CClass::Delete(bool confirm) {
    return GetDocument() && GetDocument()->DeleteRecord(*this, confirm);
}

std::string CClass::GetName(bool withKind) const {
    return withKind ? Strings::text(Text::ClassKind) + ": " + name_ : name_;
}

CCourse* CClass::GetCourse() const {
    return GetDocument() ? GetDocument()->FindCourse(course) : nullptr;
}

void CClass::Serialize(ArchiveReader& ar, int version) {
    name_ = ar.String();
    course = ar.String();
    competitors = ar.I32();
    if (version >= 604) printTextual = ar.I32();
}

void CClass::Serialize(ArchiveWriter& ar) const {
    ar.String(name_);
    ar.String(course);
    ar.I32(competitors);
    ar.I32(printTextual);
}
