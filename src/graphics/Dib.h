// Device-independent bitmaps (the BITMAPINFO header, colour table and pixel bits that metafiles
// and bitmap files carry) decoded into 32-bit RGBA images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// How the colour table of a bitmap is to be read.
enum class DibColors : std::uint8_t {
    Rgb = 0,            // DIB_RGB_COLORS: the table holds colours
    PaletteIndices = 1, // DIB_PAL_COLORS: 16-bit indices into a palette we do not keep
    NoTable = 2,        // DIB_PAL_INDICES: no table at all
};

// Larger pictures are refused: 64 million pixels are 256 MB of RGBA.
constexpr std::uint64_t kMaxDibPixels = std::uint64_t{64} << 20;

struct DibOptions {
    DibColors colors = DibColors::Rgb;
    // At most this many scan lines, in the order they are stored (a band of a larger
    // picture); 0 means all the header gives.
    std::uint32_t rows = 0;
    std::uint64_t maxPixels = kMaxDibPixels;
};

struct DibImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The stored rows ran top row first (negative height in the header).
    bool topDown = false;
    // Top row first, four bytes a pixel (red, green, blue, alpha). Pixels that run-length data
    // skipped are transparent; all others are opaque.
    std::vector<std::uint8_t> rgba;
};

// Bytes of the header, its colour masks and its colour table: where the bits begin in a packed
// bitmap. Nothing when the header is malformed or longer than info.
std::optional<std::size_t> DibInfoSize(std::span<const std::uint8_t> info, DibColors colors = DibColors::Rgb);

// The bitmap whose BITMAPINFO (or BITMAPCOREINFO) is info and whose pixels are bits. Every size
// and count is checked against the bytes given and the pixel limit before anything is
// allocated; nothing when the bitmap is malformed, truncated, too large or of a kind not read.
std::optional<DibImage> DecodeDib(std::span<const std::uint8_t> info, std::span<const std::uint8_t> bits,
                                  const DibOptions& options = {});

// A bitmap whose bits follow its colour table directly.
std::optional<DibImage> DecodePackedDib(std::span<const std::uint8_t> packed, const DibOptions& options = {});
