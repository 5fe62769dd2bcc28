// The event as JSON, for scripts: dumped from a document and built into one.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

class EventDocument;

// Input that cannot become an event; what() is the message for the person.
class JsonInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole event as UTF-8 JSON text, two-space indented, written as it is made: however long
// its lists, only one element at a time is held in memory.
void DumpEventJson(const EventDocument& doc, std::ostream& out);

// Fills a new document from JSON text; keys that are missing keep the new-event defaults.
// Throws JsonInputError for malformed JSON, wrong types, values out of range (lists longer
// than the event file holds among them) and text that the event file's code page cannot hold.
// The text is read as a stream: the records are built as their elements end.
void BuildEventFromJson(EventDocument& doc, const std::string& json);
// The same from a file, never held whole in memory. Throws FileError as well, naming the file
// and the reason, when it cannot be read or memory runs out.
void BuildEventFromJsonFile(EventDocument& doc, const std::string& path);
