// Course operations and stored form.
#include "model/Course.h"

#include "model/EventDocument.h"
#include "platform/Archive.h"
#include "platform/Strings.h"

void CCourse::Edit() {
    if (auto* doc = GetDocument()) doc->OpenEditor(*this);
}

bool CCourse::Delete(bool confirm) {
    return GetDocument() && GetDocument()->DeleteRecord(*this, confirm);
}

std::string CCourse::GetName(bool withKind) const {
    return withKind ? Strings::text(Text::CourseKind) + ": " + name_ : name_;
}

bool CCourse::operator==(const CCourse& o) const {
    if (name_ != o.name_ || length != o.length || useCalculatedLength != o.useCalculatedLength ||
        climb != o.climb || start != o.start || finish != o.finish || printAsText != o.printAsText ||
        entries.size() != o.entries.size())
        return false;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].SameStored(o.entries[i])) return false;
    return true;
}

void CCourse::Serialize(ArchiveReader& ar, int version) {
    name_ = ar.String();
    length = ar.String();
    useCalculatedLength = ar.Bool8();
    climb = ar.String();
    if (version >= 604) printAsText = ar.I32();
    start = ar.String();
    finish = ar.String();
    // An entry takes at least its flag and four empty strings, and many times that in memory:
    // entries are made as they are read.
    const std::size_t n = ar.WithinLimit(ar.Count(version >= 613 ? 40 : 8), EventDocument::kMaxListLength);
    entries.clear();
    for (std::size_t i = 0; i < n; ++i) {
        CourseEntry& e = entries.emplace_back();
        e.branched = ar.I32();
        for (auto& code : e.codes)
            code = ar.String();
        if (version >= 613)
            for (auto& p : e.numberOffsets)
                p = ar.ReadPoint();
    }
    UpdateVariations();
}

void CCourse::Serialize(ArchiveWriter& ar) const {
    ar.String(name_);
    ar.String(length);
    ar.Bool8(useCalculatedLength);
    ar.String(climb);
    ar.I32(printAsText);
    ar.String(start);
    ar.String(finish);
    ArchiveWriter::WithinLimit(entries.size(), EventDocument::kMaxListLength);
    ar.Count(entries.size());
    for (const auto& e : entries) {
        ar.I32(e.branched);
        for (const auto& code : e.codes)
            ar.String(code);
        for (const auto& p : e.numberOffsets)
            ar.WritePoint(p);
    }
}
