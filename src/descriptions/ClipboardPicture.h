// Pictures pasted into a symbol: a metafile from the clipboard in any of its three forms,
// brought to the plain form the symbol library stores.
#pragma once

#include "descriptions/Symbol.h"

#include <cstdint>
#include <optional>
#include <span>

// The clipboard's metafile as a symbol picture at the paste scale, with mapping mode
// anisotropic; nothing when the bytes are no metafile, do not read cleanly or do not say how
// large the picture is.
//
// - Placeable: the header's box gives the extents in 0.01 mm; an empty or turned over box is
//   refused.
// - Plain: nothing says how large a unit is, so the first window extent the metafile sets
//   gives the extents in its own units; one that sets none is refused.
// - Enhanced: played into a plain metafile of the same shape; the frame gives the extents in
//   0.01 mm.
std::optional<SymbolPicture> PastedMetafile(std::span<const std::uint8_t> bytes);
