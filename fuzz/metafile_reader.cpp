// Fuzz target: any bytes offered as a metafile parse or fail cleanly, and whatever parses
// plays onto a surface without reading outside the buffer.
#include "graphics/Metafile.h"
#include "graphics/MetafilePlayer.h"
#include "graphics/RecordingSurface.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto mf = Metafile::Parse({data, size}, &error);
    if (!mf) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    if (mf->Bytes().size() != size) std::abort(); // the bytes are kept as they came
    RecordingSurface surface;
    PlayMetafile(*mf, surface, {100, 500, 300, 300}, Rect{0, 0, 1000, 1000});
    // Every save the picture made is undone, and the caller's own state comes back.
    int depth = 0;
    for (const auto& c : surface.Calls()) {
        if (c.op == "SaveState") ++depth;
        if (c.op == "RestoreState" && --depth < 0) std::abort();
    }
    if (depth != 0) std::abort();
    return 0;
}
