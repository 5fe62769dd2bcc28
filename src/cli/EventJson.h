// The event as JSON, for scripts: dumped from a document and built into one.
#pragma once

#include <stdexcept>
#include <string>

class EventDocument;

// Input that cannot become an event; what() is the message for the person.
class JsonInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole event as UTF-8 JSON text, two-space indented.
std::string DumpEventJson(const EventDocument& doc);

// Fills a new document from JSON text; keys that are missing keep the new-event defaults.
// Throws JsonInputError for malformed JSON, wrong types, values out of range and text that the
// event file's code page cannot hold.
void BuildEventFromJson(EventDocument& doc, const std::string& json);
