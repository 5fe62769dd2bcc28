// Block transfers of the metafile player's device context: bitmaps stretched into boxes, and
// the raster operations that paint without a source.
#include "graphics/MetafileDc.h"

#include <algorithm>

namespace metafile_play {

void MetafileDc::Blt(DPoint tl, DPoint br, std::uint32_t rop, const DibImage* image, const PixelBox& src) {
    if (image && RopUsesSource(rop)) return DrawImage(tl, br, *image, src);
    switch ((rop >> 16) & 0xFF) {
    case 0xF0: // PATCOPY
        return FillBox(tl, br, std::nullopt);
    case 0x00: // BLACKNESS
        return FillBox(tl, br, kBlack);
    case 0xFF: // WHITENESS
        return FillBox(tl, br, kWhite);
    default:
        return; // the others mix with what is already drawn, which the surface does not give back
    }
}

// The box in a fixed colour, or with the current brush when there is none.
void MetafileDc::FillBox(DPoint tl, DPoint br, std::optional<Color> color) {
    if (!color && dc_.brush.style == kBsNull) return;
    const bool hatched = !color && dc_.brush.style == kBsHatched;
    const Color fill = color.value_or(dc_.brush.color);
    if (!hatched && Total().AxisAligned()) return s_.FillRect(Spanned(Map(tl), Map(br)), fill);
    const DPoint corners[] = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
    Send(Pen{0, kBlack, PenStyle::Null});
    if (hatched)
        UseBrush();
    else
        Send(Brush{BrushStyle::Solid, fill});
    s_.Polygon(MapAll(corners), FillMode::Alternate);
}

void MetafileDc::DrawImage(DPoint tl, DPoint br, const DibImage& image, const PixelBox& src) {
    if (src.cx == 0 || src.cy == 0) return;
    // Only the part of the source box that lies on the bitmap is drawn, in its share of the
    // destination box.
    const std::int64_t x0 = std::max<std::int64_t>(std::min(src.x, src.x + src.cx), 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::max(src.x, src.x + src.cx), image.width);
    const std::int64_t y0 = std::max<std::int64_t>(std::min(src.y, src.y + src.cy), 0);
    const std::int64_t y1 = std::min<std::int64_t>(std::max(src.y, src.y + src.cy), image.height);
    if (x0 >= x1 || y0 >= y1) return;
    // The surface point of a pixel corner: the source box's corners go to the destination's.
    const auto corner = [&](std::int64_t px, std::int64_t py) {
        const double u = double(px - src.x) / double(src.cx), v = double(py - src.y) / double(src.cy);
        return MapD({tl.x + u * (br.x - tl.x), tl.y + v * (br.y - tl.y)});
    };
    const DPoint c00 = corner(x0, y0), c10 = corner(x1, y0), c01 = corner(x0, y1), c11 = corner(x1, y1);
    // The surface draws bitmaps upright, so a turned mapping fills the box around the corners.
    const auto [left, right] = std::minmax({c00.x, c10.x, c01.x, c11.x});
    const auto [bottom, top] = std::minmax({c00.y, c10.y, c01.y, c11.y});
    const Rect r{Round(left), Round(top), Round(right), Round(bottom)};
    if (r.left == r.right || r.top == r.bottom) return;
    // The first row belongs at the top and the first column at the left; mirrored where the
    // mapping turns either round.
    const bool flipX = c11.x < c00.x;
    const bool flipY = c11.y > c00.y;
    const std::int64_t w = x1 - x0, h = y1 - y0;
    if (w == image.width && h == image.height && !flipX && !flipY)
        return s_.DrawBitmap(r, image.width, image.height, image.rgba);
    std::vector<std::uint8_t> part(static_cast<std::size_t>(w * h * 4));
    for (std::int64_t row = 0; row < h; ++row) {
        const std::int64_t sy = flipY ? y1 - 1 - row : y0 + row;
        const std::uint8_t* from = image.rgba.data() + (sy * image.width + x0) * 4;
        std::uint8_t* to = part.data() + row * w * 4;
        if (!flipX) {
            std::copy(from, from + w * 4, to);
            continue;
        }
        for (std::int64_t x = 0; x < w; ++x)
            std::copy(from + (w - 1 - x) * 4, from + (w - x) * 4, to + x * 4);
    }
    s_.DrawBitmap(r, static_cast<std::int32_t>(w), static_cast<std::int32_t>(h), part);
}

} // namespace metafile_play
