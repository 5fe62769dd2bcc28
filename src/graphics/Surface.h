// The one drawing interface of the program: screen, printers, PDF and PNG files, the
// metafile recorder and the test recorder all implement it.
//
// Logical units are tenths of a millimetre with y pointing up (a point further south has a
// smaller y). Colours are RGB values with red in the low byte. Anisotropic boxes (a symbol's
// picture) are mapped by the metafile player, which hands the surface final co-ordinates.
#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>(r & 0xFF) | (static_cast<Color>(g & 0xFF) << 8) |
           (static_cast<Color>(b & 0xFF) << 16);
}
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);

struct Size {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

enum class PenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Null };
enum class PenCap : std::uint8_t { Round, Square, Flat };
enum class PenJoin : std::uint8_t { Round, Bevel, Miter };

struct Pen {
    std::int32_t width = 0; // logical units; 0 is the thinnest line the device draws
    Color color = kBlack;
    PenStyle style = PenStyle::Solid;
    PenCap cap = PenCap::Round;
    PenJoin join = PenJoin::Round;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle : std::uint8_t { Solid, Null, Hatched };
enum class Hatch : std::uint8_t {
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross
};

struct Brush {
    BrushStyle style = BrushStyle::Null;
    Color color = kWhite;
    Hatch hatch = Hatch::Horizontal;
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::int32_t height = 0;   // logical units: cell height when positive, em size when negative
    std::int32_t weight = 400; // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    std::string face = "Arial";
    std::int32_t escapement = 0; // tenths of a degree, counter-clockwise
    friend bool operator==(const Font&, const Font&) = default;
};

// Where the reference point of TextOut lies on the text.
enum TextAlign : std::uint32_t {
    AlignLeft = 0,
    AlignRight = 2,
    AlignCenter = 6,
    AlignTop = 0,
    AlignBottom = 8,
    AlignBaseline = 24,
};

enum class FillMode : std::uint8_t { Alternate, Winding };

// What the output device is.
struct DeviceFacts {
    bool isPlotter = false;
    std::int32_t dpiX = 600;
    std::int32_t dpiY = 600;
    Point printableOffset;     // 0.1 mm from the paper's corner to the printable area
    Size pageSize{2100, 2970}; // printable page, 0.1 mm
};

class Surface {
public:
    virtual ~Surface() = default;

    // Drawing state. SaveState/RestoreState nest and cover pen, brush, font, text settings
    // and clipping.
    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    virtual void SetFont(const Font& font) = 0;
    virtual void SetTextColor(Color color) = 0;
    virtual void SetBackground(Color color, bool opaque) = 0; // text and hatch background
    virtual void SetTextAlign(std::uint32_t align) = 0;
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;

    // Shapes: outlines with the pen, interiors with the brush.
    virtual void Line(Point from, Point to) = 0;
    virtual void Polyline(std::span<const Point> points) = 0;
    virtual void Polygon(std::span<const Point> points, FillMode mode = FillMode::Alternate) = 0;
    virtual void PolyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts,
                             FillMode mode = FillMode::Alternate) = 0;
    virtual void Rectangle(const Rect& r) = 0;
    virtual void Ellipse(const Rect& r) = 0;
    // Counter-clockwise from the ray towards start to the ray towards end, on the ellipse in r.
    virtual void Arc(const Rect& r, Point start, Point end) = 0;
    virtual void Pie(const Rect& r, Point start, Point end) = 0;
    virtual void Chord(const Rect& r, Point start, Point end) = 0;
    virtual void FillRect(const Rect& r, Color color) = 0;

    // Text on one line at a reference point (see TextAlign), in the current font.
    virtual void TextOut(Point at, std::string_view utf8) = 0;
    virtual Size TextExtent(std::string_view utf8) = 0;
    // Height of the text word-wrapped to width, and drawing it so from r's top edge; align takes
    // the horizontal TextAlign bits (AlignLeft, AlignCenter, AlignRight) for each line.
    virtual std::int32_t WrappedTextHeight(std::string_view utf8, std::int32_t width) = 0;
    virtual void DrawWrappedText(const Rect& r, std::string_view utf8, std::uint32_t align) = 0;

    // Clipping narrows the current clip; RestoreState widens it again.
    virtual void IntersectClipRect(const Rect& r) = 0;
    virtual void ClipPolygon(std::span<const Point> points) = 0;
    virtual bool RectVisible(const Rect& r) = 0;

    // A 32-bit top-down RGBA bitmap stretched into r.
    virtual void DrawBitmap(const Rect& r, std::int32_t width, std::int32_t height,
                            std::span<const std::uint8_t> rgba) = 0;

    virtual DeviceFacts Device() const = 0;
};
