// Fuzz target: any text offered as an event's JSON builds an event or fails with its message,
// and whatever builds, once saved and loaded, is written as JSON that builds the same file.
#include "cli/EventJson.h"
#include "model/EventDocument.h"
#include "platform/FileError.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EventDocument doc;
    try {
        BuildEventFromJson(doc, std::string(reinterpret_cast<const char*>(data), size));
    } catch (const JsonInputError&) {
        return 0;
    }
    std::vector<std::uint8_t> saved;
    try {
        saved = doc.Save();
    } catch (const FileError&) {
        return 0; // longer than the file can hold
    }
    // Loading sorts the lists; from there on the form is fixed.
    EventDocument loaded;
    loaded.Load(saved);
    const auto canonical = loaded.Save();
    std::ostringstream json;
    DumpEventJson(loaded, json);
    EventDocument again;
    BuildEventFromJson(again, json.str());
    if (again.Save() != canonical) std::abort();
    return 0;
}
