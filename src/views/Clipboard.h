// Copied records on the system clipboard: three private formats (controls, courses, classes)
// whose data is the record block of RecordClipboard.
#pragma once

#include "model/RecordClipboard.h"

#include <QString>

#include <cstdint>
#include <vector>

class EventDocument;

namespace RecordClipboardQt {

// The MIME type that stands for one of the format numbers: "application/x-orvane-records-747".
QString MimeType(RecordClipboard::Format format);

// Puts a block on the clipboard in the format, replacing what was there.
void PutBlock(RecordClipboard::Format format, const std::vector<std::uint8_t>& block);
void CopyControls(const std::vector<const CControl*>& records);
void CopyCourses(const std::vector<const CCourse*>& records);
void CopyClasses(const std::vector<const CClass*>& records);

// Whether any of the three formats is on the clipboard.
bool HasRecords();

// Hands the clipboard's records to the event one by one, in stored order: the classes format
// when it is there, else the courses format, else the controls format. A damaged block pastes
// nothing and tells the person so. Returns how many records the event took.
int PasteRecords(EventDocument& doc);

} // namespace RecordClipboardQt
