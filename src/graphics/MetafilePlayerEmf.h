// Enhanced-metafile records played onto the player's device context.
#pragma once

#include "graphics/Metafile.h"
#include "graphics/MetafileDc.h"

#include <cstdint>

namespace metafile_play {

// Plays one record; records the player does not know are skipped.
void PlayEmfRecord(MetafileDc& dc, std::uint32_t type, const RecordReader& r);

} // namespace metafile_play
