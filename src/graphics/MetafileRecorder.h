// A drawing surface that writes Windows metafile records: how the program authors the pictures
// of its own symbol library.
#pragma once

#include "graphics/Surface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The picture is a rectangle of picture.cx × picture.cy units with its origin at the top left
// and y pointing down, as metafiles have it. The recorder maps a box of the surface's logical
// co-ordinates (y up) onto that rectangle: box.left/box.top go to (0, 0) and
// box.right/box.bottom to (picture.cx, picture.cy). Pen widths scale with the x ratio and
// font heights with the y ratio. Co-ordinates are rounded like MulDiv and kept within the
// 16-bit range of the format.
//
// State is emitted lazily, just before the first shape that needs it, so a picture sets every
// pen, brush, font and text setting it relies on whatever the device it is played into.
class MetafileRecorder : public Surface {
public:
    // Logical (0, 0)..(picture.cx, picture.cy) with y up, one logical unit per picture unit.
    explicit MetafileRecorder(Size picture);
    MetafileRecorder(const Rect& box, Size picture);

    void SetPen(const Pen& pen) override { wanted_.pen = pen; }
    void SetBrush(const Brush& brush) override { wanted_.brush = brush; }
    void SetFont(const Font& font) override { wanted_.font = font; }
    void SetTextColor(Color color) override { wanted_.textColor = color; }
    void SetBackground(Color color, bool opaque) override;
    void SetTextAlign(std::uint32_t align) override { wanted_.align = align; }
    void SaveState() override;
    void RestoreState() override;

    void Line(Point from, Point to) override;
    void Polyline(std::span<const Point> points) override;
    void Polygon(std::span<const Point> points, FillMode mode = FillMode::Alternate) override;
    void PolyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts,
                     FillMode mode = FillMode::Alternate) override;
    void Rectangle(const Rect& r) override;
    void Ellipse(const Rect& r) override;
    void Arc(const Rect& r, Point start, Point end) override;
    void Pie(const Rect& r, Point start, Point end) override;
    void Chord(const Rect& r, Point start, Point end) override;
    void FillRect(const Rect& r, Color color) override;

    void TextOut(Point at, std::string_view utf8) override;
    Size TextExtent(std::string_view utf8) override;
    std::int32_t WrappedTextHeight(std::string_view utf8, std::int32_t width) override;
    void DrawWrappedText(const Rect& r, std::string_view utf8, std::uint32_t align) override;

    void IntersectClipRect(const Rect& r) override;
    void ClipPolygon(std::span<const Point> points) override;
    bool RectVisible(const Rect&) override { return true; }

    void DrawBitmap(const Rect& r, std::int32_t width, std::int32_t height,
                    std::span<const std::uint8_t> rgba) override;

    DeviceFacts Device() const override;

    // The metafile: 18-byte header, the records so far and the end record.
    std::vector<std::uint8_t> Bytes() const;
    // The same behind the 22-byte placeable header whose box is the whole picture.
    std::vector<std::uint8_t> PlaceableBytes(std::uint16_t unitsPerInch) const;

    Size PictureSize() const { return picture_; }
    // Where a logical point lands in the picture.
    Point ToPicture(Point p) const;

private:
    // What the drawing calls asked for.
    struct Wanted {
        Pen pen;
        Brush brush;
        Font font;
        Color textColor = kBlack;
        Color background = kWhite;
        bool opaque = false;
        std::uint32_t align = AlignLeft | AlignTop;
    };
    // What the records written so far have put in force; empty means not set by this picture.
    struct InFile {
        std::optional<Pen> pen;
        std::optional<Brush> brush;
        std::optional<Font> font;
        int penSlot = -1, brushSlot = -1, fontSlot = -1;
        std::optional<Color> textColor, background;
        std::optional<bool> opaque;
        std::optional<std::uint32_t> align;
        std::optional<FillMode> fillMode;
    };
    enum class Kind { Pen, Brush, Font };

    void Emit(std::uint16_t function, const std::vector<std::uint16_t>& params);
    void EmitShape(std::uint16_t function, const Rect& r);
    void EmitArcLike(std::uint16_t function, const Rect& r, Point start, Point end);
    void EmitPoints(std::uint16_t function, std::span<const Point> points);
    void EmitText(Point at, std::string_view utf8);
    void UsePen(const Pen& pen);
    void UseBrush(const Brush& brush);
    void UseFont(const Font& font);
    void UseBackground();
    void UseTextState(std::uint32_t align);
    void UseFillMode(FillMode mode);
    // Creates an object in the lowest free slot, selects it and deletes the one it replaces.
    void SelectNew(Kind kind, const std::vector<std::uint16_t>& create, std::uint16_t function);
    bool Pinned(int slot) const;
    void Release(int slot);

    std::int16_t X(std::int32_t x) const;
    std::int16_t Y(std::int32_t y) const;
    std::int32_t Width(std::int32_t w) const;
    std::int32_t Height(std::int32_t h) const;
    void PushRect(std::vector<std::uint16_t>& params, const Rect& r) const;
    std::vector<std::string> WrapLines(std::string_view utf8, std::int32_t width) const;

    Rect box_;
    Size picture_;
    Wanted wanted_;
    std::vector<Wanted> wantedSaved_;
    InFile inFile_;
    std::vector<InFile> inFileSaved_;
    std::vector<bool> slots_; // the player's object table: true where an object lives
    std::vector<std::uint8_t> records_;
    std::uint32_t largestRecord_ = 3; // the end record
};
