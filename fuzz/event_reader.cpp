// Fuzz target: any bytes offered as an event file load or fail cleanly, and whatever loads
// saves and loads again to the same bytes.
#include "model/EventDocument.h"
#include "platform/FileError.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EventDocument doc;
    try {
        doc.Load(std::vector<std::uint8_t>(data, data + size));
    } catch (const FileError&) {
        if (!doc.Controls().empty() || !doc.Courses().empty() || !doc.Classes().empty())
            std::abort(); // a failed load must leave no partial event
        return 0;
    }
    const auto saved = doc.Save();
    EventDocument again;
    again.Load(saved);
    if (again.Save() != saved) std::abort();
    return 0;
}
