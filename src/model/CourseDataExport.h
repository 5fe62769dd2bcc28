// The course data export: courses, their classes and control sequences as fixed-width OEM text.
#pragma once

#include <string>

class EventDocument;

// The name the save dialog proposes for the export.
inline constexpr const char* kCourseDataFileName = "banedata.tmp";

// The exact bytes of the export (code page 850, CR LF line ends, closing Ctrl-Z). Characters
// code page 850 cannot hold are written as '?'.
std::string CourseData(const EventDocument& doc);

// Writes the export to path atomically: a failure leaves no partial file and throws FileError.
void ExportCourseData(const EventDocument& doc, const std::string& path);
