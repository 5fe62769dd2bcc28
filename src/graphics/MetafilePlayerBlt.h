// Bitmap and block-transfer records of both metafile kinds, played onto the player's device
// context.
#pragma once

#include "graphics/Metafile.h"
#include "graphics/MetafileDc.h"

#include <cstdint>

namespace metafile_play {

// Plays a plain record that draws a bitmap or fills by a raster operation.
void PlayWmfBlt(MetafileDc& dc, std::uint16_t fn, const RecordReader& r);
// Plays an enhanced record that draws a bitmap or fills by a raster operation.
void PlayEmfBlt(MetafileDc& dc, std::uint32_t type, const RecordReader& r);

} // namespace metafile_play
