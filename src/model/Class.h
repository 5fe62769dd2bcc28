// A class: a group of competitors that runs one course.
#pragma once

#include "model/OrvaneObject.h"

#include <cstdint>
#include <string>

class ArchiveReader;
class ArchiveWriter;
class CCourse;

class CClass : public COrvaneObject {
public:
    static constexpr std::int32_t kMaxCompetitors = 10000;

    explicit CClass(EventDocument* doc) : COrvaneObject(doc) {}
    CClass(const CClass&) = default;
    CClass& operator=(const CClass&) = default;

    void Edit() override;
    bool Delete(bool confirm) override;
    std::string GetName(bool withKind = false) const override;
    void SetName(const std::string& name) override { name_ = name; }
    std::string CheckConsistency() const override;

    // The course the class runs, looked up by name in the event; none when it does not exist.
    CCourse* GetCourse() const;
    // Whether the class runs the course of that name (exact, case-sensitive).
    bool RunsCourse(const std::string& courseName) const { return course == courseName; }
    // The class's competitors when it runs the given course, else 0.
    std::int32_t CompetitorsFor(const std::string& courseName) const {
        return RunsCourse(courseName) ? competitors : 0;
    }

    void CopyFrom(const CClass& other) { *this = other; }
    bool operator==(const CClass& o) const {
        return name_ == o.name_ && course == o.course && competitors == o.competitors &&
               printTextual == o.printTextual;
    }

    void Serialize(ArchiveReader& ar, int version);
    void Serialize(ArchiveWriter& ar) const;

    std::string course;
    std::int32_t competitors = 0;
    std::int32_t printTextual = 0;

private:
    std::string name_;
};
