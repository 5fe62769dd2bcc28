// Fuzz target: any bytes offered as the predefined punches file load or fail cleanly, and
// whatever loads saves and loads again to the same bytes.
#include "cards/Punches.h"
#include "platform/FileError.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PredefinedPunches punches;
    punches.Add({"31", PunchPattern()}); // a failed load must not leave this behind
    try {
        punches.Load(std::vector<std::uint8_t>(data, data + size));
    } catch (const FileError&) {
        if (!punches.empty()) std::abort();
        return 0;
    }
    const auto saved = punches.Save();
    PredefinedPunches again;
    again.Load(saved);
    if (again.Punches() != punches.Punches() || again.Save() != saved) std::abort();
    return 0;
}
