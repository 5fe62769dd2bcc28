// Course data export: three fixed-width lines per course for other event programs.
#include "model/CourseDataExport.h"

#include "model/EventDocument.h"
#include "platform/CodePage.h"
#include "platform/FileIO.h"

#include <cstdint>
#include <vector>

namespace {

// OEM 850 is one byte a character, so the field is cut after the conversion and never
// splits a character. Control codes are only padded: they hold three characters at most.
void AppendField(std::string& out, const std::string& text, std::size_t width, bool cut = true) {
    std::string bytes = FromUtf8Lossy(text, CodePage::Oem850);
    if (cut && bytes.size() > width) bytes.resize(width);
    if (bytes.size() < width) bytes.append(width - bytes.size(), ' ');
    out += bytes;
}

bool LeftOut(const CControl* c) {
    // Unknown codes stay: the receiving program should see what the course names.
    return c && (c->type == TypeCrossing || c->type == TypeStart || c->IsFinish());
}

void AppendCourse(std::string& out, const EventDocument& doc, const CCourse& course) {
    const std::string name = course.GetName(false);
    // A relay course is exported as its first variation.
    std::vector<std::string> codes;
    for (const auto& item : course.VariationControls(0, 0).items) {
        if (LeftOut(item.control)) continue;
        codes.push_back(item.control ? item.control->Code() : item.code);
    }
    const CControl* start = doc.Controls().Find(course.start);
    if (start && !start->IsStart()) start = nullptr;
    const CControl* finish = doc.Controls().Find(course.finish);

    AppendField(out, name, 10);
    out += std::to_string(static_cast<long>(course.GetLength(0))) + ' ';
    out += std::to_string(codes.size()) + ' ';
    AppendField(out, start ? start->Code() : std::string(), 3);
    AppendField(out, finish ? finish->Code() : std::string(), 3);
    AppendField(out, course.climb, 10);
    out += "\r\n";

    bool anyClass = false;
    for (const auto& c : doc.Classes()) {
        if (!c->RunsCourse(name)) continue;
        AppendField(out, c->GetName(false), 10);
        anyClass = true;
    }
    if (!anyClass) AppendField(out, name, 10);
    out += "\r\n";

    for (const auto& code : codes)
        AppendField(out, code, 3, false);
    out += "\r\n";
}

} // namespace

std::string CourseData(const EventDocument& doc) {
    std::string out;
    for (const auto& course : doc.Courses())
        AppendCourse(out, doc, *course);
    out += '\x1A';
    return out;
}

void ExportCourseData(const EventDocument& doc, const std::string& path) {
    const std::string bytes = CourseData(doc);
    WriteFileAtomically(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}
