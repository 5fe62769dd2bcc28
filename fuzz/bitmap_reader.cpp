// Fuzz target: any bytes offered as a device-independent bitmap decode or fail cleanly, and a
// decoded image is exactly as large as it says. The first byte picks how the colour table is
// read and whether only a band of scan lines is asked for; the rest is a packed bitmap.
#include "graphics/Dib.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    DibOptions options;
    options.colors = static_cast<DibColors>(data[0] % 3);
    options.rows = (data[0] & 0x04) ? data[0] >> 3 : 0;
    // A smaller limit than the player's keeps each run quick; the checks are the same.
    options.maxPixels = std::uint64_t{1} << 22;
    const std::span<const std::uint8_t> packed(data + 1, size - 1);
    const auto image = DecodePackedDib(packed, options);
    if (!image) return 0;
    if (image->width <= 0 || image->height <= 0) std::abort();
    const std::uint64_t pixels = std::uint64_t(image->width) * std::uint64_t(image->height);
    if (pixels > options.maxPixels || image->rgba.size() != pixels * 4) std::abort();
    if (options.rows && std::uint64_t(image->height) > options.rows) std::abort();
    // The bits begin where the header and table end, so those bytes are all there.
    const auto infoSize = DibInfoSize(packed, options.colors);
    if (!infoSize || *infoSize > packed.size()) std::abort();
    return 0;
}
