// Small events built in code for model tests.
#pragma once

#include "model/EventDocument.h"

#include <string>
#include <vector>

namespace build {

inline CControl* Control(EventDocument& doc, const std::string& code, int type = TypeNormal, Point at = {}) {
    auto c = std::make_unique<CControl>(&doc);
    c->SetName(code);
    c->type = type;
    c->position = at;
    return doc.AddLoadedControl(std::move(c));
}

// One code makes an ordinary entry, several a fork with branches A, B, ...
inline CourseEntry Entry(const std::vector<std::string>& codes) {
    CourseEntry e;
    e.branched = codes.size() > 1 ? 1 : 0;
    for (std::size_t b = 0; b < codes.size() && b < 4; ++b)
        e.codes[b] = codes[b];
    return e;
}

inline CCourse* Course(EventDocument& doc, const std::string& name, const std::string& start,
                       const std::string& finish, std::vector<CourseEntry> entries) {
    auto c = std::make_unique<CCourse>(&doc);
    c->SetName(name);
    c->start = start;
    c->finish = finish;
    c->entries = std::move(entries);
    c->UpdateVariations();
    return doc.AddLoadedCourse(std::move(c));
}

inline CClass* Class(EventDocument& doc, const std::string& name, const std::string& course,
                     int competitors = 0) {
    auto c = std::make_unique<CClass>(&doc);
    c->SetName(name);
    c->course = course;
    c->competitors = competitors;
    return doc.AddLoadedClass(std::move(c));
}

} // namespace build
