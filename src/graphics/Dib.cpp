// Decoding device-independent bitmaps. The header is read field by field, and every size it
// implies is compared with the bytes there are and with the pixel limit before the image is
// allocated.
#include "graphics/Dib.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr std::uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6;
constexpr std::size_t kCoreHeaderSize = 12, kInfoHeaderSize = 40;

// n little-endian bytes at at, or 0 when they are not all there.
std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t at, std::size_t n) {
    if (at > b.size() || n > b.size() - at) return 0;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return v;
}

struct Header {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    bool topDown = false;
    bool core = false;
    std::uint32_t bpp = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t sizeImage = 0;
    std::array<std::uint32_t, 3> masks{}; // red, green, blue
    std::size_t tableAt = 0;
    std::uint64_t entries = 0;
    std::size_t entrySize = 0;
    std::size_t infoSize = 0;
};

bool KindOk(const Header& h) {
    switch (h.compression) {
    case kBiRgb:
        return h.bpp == 1 || h.bpp == 2 || h.bpp == 4 || h.bpp == 8 || h.bpp == 16 || h.bpp == 24 ||
               h.bpp == 32;
    case kBiRle8:
        return h.bpp == 8 && !h.topDown; // run-length bitmaps are always stored bottom-up
    case kBiRle4:
        return h.bpp == 4 && !h.topDown;
    case kBiBitfields:
    case kBiAlphaBitfields:
        return h.bpp == 16 || h.bpp == 32;
    default:
        return false; // embedded JPEG or PNG, and anything unknown
    }
}

std::optional<Header> ReadHeader(std::span<const std::uint8_t> info, DibColors colors) {
    const std::uint32_t size = Le(info, 0, 4);
    if (info.size() < 4 || size > info.size()) return std::nullopt;
    Header h;
    std::uint64_t used = 0, masksBytes = 0;
    if (size == kCoreHeaderSize) {
        h.core = true;
        h.width = Le(info, 4, 2);
        h.height = Le(info, 6, 2);
        h.bpp = Le(info, 10, 2);
    } else if (size >= kInfoHeaderSize) {
        const auto width = static_cast<std::int32_t>(Le(info, 4, 4));
        const auto height = static_cast<std::int32_t>(Le(info, 8, 4));
        if (width <= 0) return std::nullopt;
        h.width = static_cast<std::uint64_t>(width);
        h.topDown = height < 0;
        h.height = static_cast<std::uint64_t>(height < 0 ? -std::int64_t{height} : std::int64_t{height});
        h.bpp = Le(info, 14, 2);
        h.compression = Le(info, 16, 4);
        h.sizeImage = Le(info, 20, 4);
        used = Le(info, 32, 4);
        if (h.compression == kBiBitfields || h.compression == kBiAlphaBitfields) {
            // The plain header is followed by its masks; the later, longer headers hold them.
            const std::size_t count = h.compression == kBiBitfields ? 3 : 4;
            const std::size_t at = size >= kInfoHeaderSize + 4 * count ? kInfoHeaderSize : size;
            if (at == size) masksBytes = 4 * count;
            if (info.size() - at < 4 * count) return std::nullopt;
            for (std::size_t i = 0; i < 3; ++i)
                h.masks[i] = Le(info, at + 4 * i, 4);
        }
    } else {
        return std::nullopt;
    }
    if (h.width == 0 || h.height == 0 || !KindOk(h)) return std::nullopt;
    if (h.bpp == 16 && h.compression == kBiRgb) h.masks = {0x7C00, 0x03E0, 0x001F};
    // Indexed bitmaps have a full table unless the header counts fewer; the others may carry a
    // table for palette devices, which only has to be stepped over.
    h.entries = h.bpp <= 8 && (h.core || used == 0) ? std::uint64_t{1} << h.bpp : h.core ? 0 : used;
    h.entrySize = colors == DibColors::NoTable ? 0 : colors == DibColors::PaletteIndices ? 2 : h.core ? 3 : 4;
    h.tableAt = size + masksBytes;
    const std::uint64_t total = h.tableAt + h.entries * h.entrySize;
    if (total > info.size()) return std::nullopt;
    h.infoSize = static_cast<std::size_t>(total);
    return h;
}

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

void Put(std::uint8_t* px, Rgba c) {
    px[0] = c.r;
    px[1] = c.g;
    px[2] = c.b;
    px[3] = c.a;
}

using Palette = std::array<Rgba, 256>;

// Without the palette a table of palette indices points into, an index shows as a grey
// (black and white for two colours).
Palette ReadPalette(const Header& h, std::span<const std::uint8_t> info, DibColors colors) {
    Palette p{};
    if (h.bpp > 8) return p;
    const std::uint32_t count = 1u << h.bpp, top = count - 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (colors != DibColors::Rgb) {
            const auto grey = static_cast<std::uint8_t>(i * 255 / top);
            p[i] = {grey, grey, grey};
        } else if (i < h.entries) {
            const std::size_t at = h.tableAt + std::size_t{i} * h.entrySize;
            p[i] = {info[at + 2], info[at + 1], info[at]};
        }
    }
    return p;
}

// One colour mask of a 16- or 32-bit bitmap, scaled out to eight bits.
class Channel {
public:
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask >> shift_) {}
    std::uint8_t operator()(std::uint32_t v) const {
        if (max_ == 0) return 0;
        return static_cast<std::uint8_t>(std::uint64_t{(v & mask_) >> shift_} * 255 / max_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint32_t max_;
};

std::uint64_t Stride(const Header& h) {
    return (h.width * h.bpp + 31) / 32 * 4;
}

// The bytes of rows uncompressed rows; the last one need not be padded.
std::uint64_t UncompressedBytes(const Header& h, std::uint64_t rows) {
    return Stride(h) * (rows - 1) + (h.width * h.bpp + 7) / 8;
}

void DecodeRows(const Header& h, std::uint64_t rows, std::span<const std::uint8_t> bits, const Palette& pal,
                std::uint8_t* out) {
    const std::uint64_t stride = Stride(h), w = h.width;
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
    const std::uint32_t top = (1u << std::min<std::uint32_t>(h.bpp, 8)) - 1;
    for (std::uint64_t i = 0; i < rows; ++i) {
        const std::uint8_t* row = bits.data() + i * stride;
        std::uint8_t* px = out + (h.topDown ? i : rows - 1 - i) * w * 4;
        for (std::uint64_t x = 0; x < w; ++x, px += 4) {
            switch (h.bpp) {
            case 16:
            case 32: {
                if (h.bpp == 32 && h.compression == kBiRgb) {
                    Put(px, {row[4 * x + 2], row[4 * x + 1], row[4 * x]});
                    break;
                }
                const std::size_t bytes = h.bpp / 8;
                std::uint32_t v = 0;
                for (std::size_t k = 0; k < bytes; ++k)
                    v |= static_cast<std::uint32_t>(row[bytes * x + k]) << (8 * k);
                Put(px, {red(v), green(v), blue(v)});
                break;
            }
            case 24:
                Put(px, {row[3 * x + 2], row[3 * x + 1], row[3 * x]});
                break;
            default: { // 1, 2, 4 or 8 bits, leftmost pixel in the high bits
                const std::uint64_t bit = x * h.bpp;
                const unsigned shift = 8 - h.bpp - static_cast<unsigned>(bit % 8);
                Put(px, pal[(row[bit / 8] >> shift) & top]);
                break;
            }
            }
        }
    }
}

// Run-length data: counted runs, and escapes for line ends, the end, jumps and literal
// stretches. Pixels beyond the width are dropped; a run or escape cut short is malformed.
bool DecodeRle(const Header& h, std::uint64_t rows, std::span<const std::uint8_t> data, const Palette& pal,
               std::uint8_t* out) {
    const bool four = h.compression == kBiRle4;
    const std::uint64_t w = h.width;
    std::uint64_t x = 0, y = 0;
    const auto put = [&](std::uint8_t index) {
        if (x < w) Put(out + ((rows - 1 - y) * w + x) * 4, pal[index]);
        ++x;
    };
    std::size_t pos = 0;
    while (y < rows && data.size() - pos >= 2) {
        const std::uint8_t count = data[pos], value = data[pos + 1];
        pos += 2;
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i)
                put(four ? ((i % 2) ? value & 0x0F : value >> 4) : value);
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (data.size() - pos < 2) return false;
            x += data[pos];
            y += data[pos + 1];
            pos += 2;
        } else {
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            if (data.size() - pos < bytes) return false;
            for (unsigned i = 0; i < value; ++i) {
                const std::uint8_t b = data[pos + (four ? i / 2 : i)];
                put(four ? ((i % 2) ? b & 0x0F : b >> 4) : b);
            }
            // Literal stretches are padded to whole 16-bit words.
            pos += std::min(bytes + bytes % 2, data.size() - pos);
        }
    }
    return true;
}

} // namespace

std::optional<std::size_t> DibInfoSize(std::span<const std::uint8_t> info, DibColors colors) {
    const auto h = ReadHeader(info, colors);
    if (!h) return std::nullopt;
    return h->infoSize;
}

std::optional<DibImage> DecodeDib(std::span<const std::uint8_t> info, std::span<const std::uint8_t> bits,
                                  const DibOptions& options) {
    const auto h = ReadHeader(info, options.colors);
    if (!h) return std::nullopt;
    const std::uint64_t rows = options.rows ? std::min<std::uint64_t>(h->height, options.rows) : h->height;
    if (rows > INT32_MAX || h->width > options.maxPixels / rows) return std::nullopt;
    const bool rle = h->compression == kBiRle8 || h->compression == kBiRle4;
    if (rle && h->sizeImage > 0 && h->sizeImage < bits.size()) bits = bits.first(h->sizeImage);
    if (!rle && UncompressedBytes(*h, rows) > bits.size()) return std::nullopt;

    DibImage image;
    image.width = static_cast<std::int32_t>(h->width);
    image.height = static_cast<std::int32_t>(rows);
    image.topDown = h->topDown;
    const Palette pal = ReadPalette(*h, info, options.colors);
    if (rle) {
        image.rgba.assign(static_cast<std::size_t>(h->width * rows * 4), 0);
        if (!DecodeRle(*h, rows, bits, pal, image.rgba.data())) return std::nullopt;
    } else {
        image.rgba.resize(static_cast<std::size_t>(h->width * rows * 4));
        DecodeRows(*h, rows, bits, pal, image.rgba.data());
    }
    return image;
}

std::optional<DibImage> DecodePackedDib(std::span<const std::uint8_t> packed, const DibOptions& options) {
    const auto infoSize = DibInfoSize(packed, options.colors);
    if (!infoSize) return std::nullopt;
    return DecodeDib(packed.first(*infoSize), packed.subspan(*infoSize), options);
}
