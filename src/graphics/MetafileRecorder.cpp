// Writes drawing calls as Windows metafile records.
#include "graphics/MetafileRecorder.h"

#include "graphics/Metafile.h"

#include "graphics/RecordingSurface.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::uint16_t kAnisotropic = 8;
constexpr std::uint16_t kTransparent = 1, kOpaque = 2;
constexpr std::uint16_t kAlternate = 1, kWinding = 2;
constexpr std::uint16_t kPenNull = 5;
constexpr std::uint16_t kCapSquare = 0x0100, kCapFlat = 0x0200;
constexpr std::uint16_t kJoinBevel = 0x1000, kJoinMiter = 0x2000;
constexpr std::size_t kFaceBytes = 32; // fixed face field, so every font record has one size
constexpr std::size_t kMaxCount = 0xFFFF;

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::uint16_t Word(std::int32_t v) {
    return static_cast<std::uint16_t>(v & 0xFFFF);
}

void PutColor(std::vector<std::uint16_t>& params, Color c) {
    params.push_back(Word(static_cast<std::int32_t>(c & 0xFFFF)));
    params.push_back(Word(static_cast<std::int32_t>((c >> 16) & 0xFF)));
}

// Bytes as little-endian words, the last one padded with a zero byte.
void PutBytes(std::vector<std::uint16_t>& params, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto lo = static_cast<std::uint8_t>(bytes[i]);
        const auto hi = i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) : 0;
        params.push_back(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
}

// a × b / c rounded half away from zero like MulDiv, but saturating at the 16-bit range of
// metafile co-ordinates instead of failing: a far-off point still lands off the picture.
std::int32_t ScaleTo16(std::int64_t a, std::int64_t b, std::int64_t c) {
    if (c == 0) return 0;
    if (c < 0) {
        a = -a;
        c = -c;
    }
    const std::int64_t n = a * b;
    const std::int64_t q = (n >= 0 ? n + c / 2 : n - c / 2) / c;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(q, -32768, 32767));
}

std::uint16_t PenStyleBits(const Pen& pen) {
    std::uint16_t style = 0;
    switch (pen.style) {
    case PenStyle::Solid:
        style = 0;
        break;
    case PenStyle::Dash:
        style = 1;
        break;
    case PenStyle::Dot:
        style = 2;
        break;
    case PenStyle::DashDot:
        style = 3;
        break;
    case PenStyle::DashDotDot:
        style = 4;
        break;
    case PenStyle::Null:
        return kPenNull;
    }
    // The geometric-pen flag lies above the 16 bits the format stores; the end and join bits
    // fit and players honour them for wide pens.
    if (pen.cap == PenCap::Square) style |= kCapSquare;
    if (pen.cap == PenCap::Flat) style |= kCapFlat;
    if (pen.join == PenJoin::Bevel) style |= kJoinBevel;
    if (pen.join == PenJoin::Miter) style |= kJoinMiter;
    return style;
}

// The byte offset after the first n code points of s.
std::size_t OffsetOf(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < s.size(); ++k)
        utf8::Next(s, i);
    return i;
}

} // namespace

MetafileRecorder::MetafileRecorder(Size picture)
    : MetafileRecorder({0, picture.cy, picture.cx, 0}, picture) {}

MetafileRecorder::MetafileRecorder(const Rect& box, Size picture) : box_(box), picture_(picture) {
    Emit(wmf::SetMapMode, {kAnisotropic});
    Emit(wmf::SetWindowOrg, {0, 0});
    Emit(wmf::SetWindowExt, {Word(picture.cy), Word(picture.cx)});
}

// --- co-ordinates -------------------------------------------------------------------------

std::int16_t MetafileRecorder::X(std::int32_t x) const {
    return static_cast<std::int16_t>(
        ScaleTo16(std::int64_t{x} - box_.left, picture_.cx, std::int64_t{box_.right} - box_.left));
}

std::int16_t MetafileRecorder::Y(std::int32_t y) const {
    return static_cast<std::int16_t>(
        ScaleTo16(std::int64_t{box_.top} - y, picture_.cy, std::int64_t{box_.top} - box_.bottom));
}

Point MetafileRecorder::ToPicture(Point p) const {
    return {X(p.x), Y(p.y)};
}

std::int32_t MetafileRecorder::Width(std::int32_t w) const {
    return std::abs(ScaleTo16(w, picture_.cx, std::int64_t{box_.right} - box_.left));
}

std::int32_t MetafileRecorder::Height(std::int32_t h) const {
    return std::abs(ScaleTo16(h, picture_.cy, std::int64_t{box_.top} - box_.bottom));
}

// The format stores a rectangle as bottom, right, top, left.
void MetafileRecorder::PushRect(std::vector<std::uint16_t>& params, const Rect& r) const {
    const std::int16_t x1 = X(r.left), x2 = X(r.right), y1 = Y(r.top), y2 = Y(r.bottom);
    params.insert(params.end(), {Word(std::max(y1, y2)), Word(std::max(x1, x2)), Word(std::min(y1, y2)),
                                 Word(std::min(x1, x2))});
}

// --- records ------------------------------------------------------------------------------

void MetafileRecorder::Emit(std::uint16_t function, const std::vector<std::uint16_t>& params) {
    const auto size = static_cast<std::uint32_t>(3 + params.size());
    Put32(records_, size);
    Put16(records_, function);
    for (auto p : params)
        Put16(records_, p);
    largestRecord_ = std::max(largestRecord_, size);
}

void MetafileRecorder::EmitShape(std::uint16_t function, const Rect& r) {
    std::vector<std::uint16_t> params;
    PushRect(params, r);
    Emit(function, params);
}

void MetafileRecorder::EmitArcLike(std::uint16_t function, const Rect& r, Point start, Point end) {
    // Mapping flips y and the player's counter-clockwise is on a y-down device, so the
    // two rays keep their order and the arc keeps its look.
    std::vector<std::uint16_t> params{Word(Y(end.y)), Word(X(end.x)), Word(Y(start.y)), Word(X(start.x))};
    PushRect(params, r);
    Emit(function, params);
}

void MetafileRecorder::EmitPoints(std::uint16_t function, std::span<const Point> points) {
    points = points.first(std::min(points.size(), kMaxCount));
    std::vector<std::uint16_t> params{static_cast<std::uint16_t>(points.size())};
    for (const auto& p : points)
        params.insert(params.end(), {Word(X(p.x)), Word(Y(p.y))});
    Emit(function, params);
}

void MetafileRecorder::EmitText(Point at, std::string_view utf8) {
    std::string bytes = FromUtf8Lossy(utf8, CodePage::Windows1252);
    if (bytes.size() > kMaxCount) bytes.resize(kMaxCount);
    std::vector<std::uint16_t> params{static_cast<std::uint16_t>(bytes.size())};
    PutBytes(params, bytes);
    params.insert(params.end(), {Word(Y(at.y)), Word(X(at.x))});
    Emit(wmf::TextOut, params);
}

// --- objects and settings -----------------------------------------------------------------

bool MetafileRecorder::Pinned(int slot) const {
    return std::any_of(inFileSaved_.begin(), inFileSaved_.end(), [slot](const InFile& s) {
        return s.penSlot == slot || s.brushSlot == slot || s.fontSlot == slot;
    });
}

void MetafileRecorder::Release(int slot) {
    Emit(wmf::DeleteObject, {static_cast<std::uint16_t>(slot)});
    slots_[static_cast<std::size_t>(slot)] = false;
}

void MetafileRecorder::SelectNew(Kind kind, const std::vector<std::uint16_t>& create,
                                 std::uint16_t function) {
    // The player puts a new object in the lowest free slot of its table.
    const auto free = std::find(slots_.begin(), slots_.end(), false);
    const int slot = static_cast<int>(free - slots_.begin());
    if (free == slots_.end())
        slots_.push_back(true);
    else
        *free = true;
    Emit(function, create);
    Emit(wmf::SelectObject, {static_cast<std::uint16_t>(slot)});
    int& current = kind == Kind::Pen     ? inFile_.penSlot
                   : kind == Kind::Brush ? inFile_.brushSlot
                                         : inFile_.fontSlot;
    const int previous = current;
    current = slot;
    // An object still selected in a saved state must live until that state comes back.
    if (previous >= 0 && !Pinned(previous)) Release(previous);
}

void MetafileRecorder::UsePen(const Pen& pen) {
    if (inFile_.pen == pen) return;
    const std::int32_t width = pen.width > 0 ? std::max(1, Width(pen.width)) : 0;
    std::vector<std::uint16_t> params{PenStyleBits(pen), Word(width), 0};
    PutColor(params, pen.color);
    SelectNew(Kind::Pen, params, wmf::CreatePenIndirect);
    inFile_.pen = pen;
}

void MetafileRecorder::UseBackground() {
    if (inFile_.opaque != wanted_.opaque) {
        Emit(wmf::SetBkMode, {wanted_.opaque ? kOpaque : kTransparent});
        inFile_.opaque = wanted_.opaque;
    }
    if (wanted_.opaque && inFile_.background != wanted_.background) {
        std::vector<std::uint16_t> params;
        PutColor(params, wanted_.background);
        Emit(wmf::SetBkColor, params);
        inFile_.background = wanted_.background;
    }
}

void MetafileRecorder::UseBrush(const Brush& brush) {
    if (brush.style == BrushStyle::Hatched) UseBackground(); // the gaps between the hatch lines
    if (inFile_.brush == brush) return;
    const std::uint16_t style = brush.style == BrushStyle::Solid  ? 0
                                : brush.style == BrushStyle::Null ? 1
                                                                  : 2;
    std::vector<std::uint16_t> params{style};
    PutColor(params, brush.color);
    params.push_back(static_cast<std::uint16_t>(brush.hatch));
    SelectNew(Kind::Brush, params, wmf::CreateBrushIndirect);
    inFile_.brush = brush;
}

void MetafileRecorder::UseFont(const Font& font) {
    if (inFile_.font == font) return;
    const auto esc = Word(font.escapement);
    std::vector<std::uint16_t> params{
        Word(Height(font.height)),
        0,
        esc,
        esc,
        Word(font.weight),
        static_cast<std::uint16_t>((font.italic ? 1 : 0) | (font.underline ? 0x100 : 0)),
        0,  // no strike-out, ANSI character set
        0,  // default output and clip precision
        0}; // default quality, pitch and family
    std::string face = FromUtf8Lossy(font.face, CodePage::Windows1252);
    face.resize(kFaceBytes, '\0');
    face.back() = '\0';
    PutBytes(params, face);
    SelectNew(Kind::Font, params, wmf::CreateFontIndirect);
    inFile_.font = font;
}

void MetafileRecorder::UseTextState(std::uint32_t align) {
    if (inFile_.textColor != wanted_.textColor) {
        std::vector<std::uint16_t> params;
        PutColor(params, wanted_.textColor);
        Emit(wmf::SetTextColor, params);
        inFile_.textColor = wanted_.textColor;
    }
    UseBackground();
    if (inFile_.align != align) {
        Emit(wmf::SetTextAlign, {static_cast<std::uint16_t>(align & 0xFFFF)});
        inFile_.align = align;
    }
}

void MetafileRecorder::UseFillMode(FillMode mode) {
    if (inFile_.fillMode == mode) return;
    Emit(wmf::SetPolyFillMode, {mode == FillMode::Winding ? kWinding : kAlternate});
    inFile_.fillMode = mode;
}

void MetafileRecorder::SetBackground(Color color, bool opaque) {
    wanted_.background = color;
    wanted_.opaque = opaque;
}

void MetafileRecorder::SaveState() {
    Emit(wmf::SaveDc, {});
    wantedSaved_.push_back(wanted_);
    inFileSaved_.push_back(inFile_);
}

void MetafileRecorder::RestoreState() {
    if (inFileSaved_.empty()) return; // unbalanced: nothing to go back to
    Emit(wmf::RestoreDc, {0xFFFF});   // -1: the state saved last
    const InFile before = inFile_;
    inFile_ = inFileSaved_.back();
    inFileSaved_.pop_back();
    wanted_ = wantedSaved_.back();
    wantedSaved_.pop_back();
    // Objects selected since the save are no longer selected anywhere.
    for (auto [was, now] :
         {std::pair{before.penSlot, inFile_.penSlot}, std::pair{before.brushSlot, inFile_.brushSlot},
          std::pair{before.fontSlot, inFile_.fontSlot}})
        if (was >= 0 && was != now && !Pinned(was)) Release(was);
}

// --- shapes -------------------------------------------------------------------------------

void MetafileRecorder::Line(Point from, Point to) {
    const Point points[] = {from, to};
    Polyline(points);
}

void MetafileRecorder::Polyline(std::span<const Point> points) {
    if (points.size() < 2) return;
    UsePen(wanted_.pen);
    EmitPoints(wmf::Polyline, points);
}

void MetafileRecorder::Polygon(std::span<const Point> points, FillMode mode) {
    if (points.size() < 2) return;
    UsePen(wanted_.pen);
    UseBrush(wanted_.brush);
    UseFillMode(mode);
    EmitPoints(wmf::Polygon, points);
}

void MetafileRecorder::PolyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts,
                                   FillMode mode) {
    // Rings of fewer than two points are left out; counts beyond the points end the list.
    std::vector<std::uint16_t> sizes;
    std::vector<std::uint16_t> coords;
    std::size_t used = 0;
    for (const auto count : counts) {
        if (count < 0 || static_cast<std::size_t>(count) > points.size() - used) break;
        const auto ring = points.subspan(used, static_cast<std::size_t>(count));
        used += ring.size();
        if (ring.size() < 2 || ring.size() > kMaxCount || sizes.size() == kMaxCount) continue;
        sizes.push_back(static_cast<std::uint16_t>(ring.size()));
        for (const auto& p : ring)
            coords.insert(coords.end(), {Word(X(p.x)), Word(Y(p.y))});
    }
    if (sizes.empty()) return;
    UsePen(wanted_.pen);
    UseBrush(wanted_.brush);
    UseFillMode(mode);
    std::vector<std::uint16_t> params{static_cast<std::uint16_t>(sizes.size())};
    params.insert(params.end(), sizes.begin(), sizes.end());
    params.insert(params.end(), coords.begin(), coords.end());
    Emit(wmf::PolyPolygon, params);
}

void MetafileRecorder::Rectangle(const Rect& r) {
    UsePen(wanted_.pen);
    UseBrush(wanted_.brush);
    EmitShape(wmf::Rectangle, r);
}

void MetafileRecorder::Ellipse(const Rect& r) {
    UsePen(wanted_.pen);
    UseBrush(wanted_.brush);
    EmitShape(wmf::Ellipse, r);
}

void MetafileRecorder::Arc(const Rect& r, Point start, Point end) {
    UsePen(wanted_.pen);
    EmitArcLike(wmf::Arc, r, start, end);
}

void MetafileRecorder::Pie(const Rect& r, Point start, Point end) {
    UsePen(wanted_.pen);
    UseBrush(wanted_.brush);
    EmitArcLike(wmf::Pie, r, start, end);
}

void MetafileRecorder::Chord(const Rect& r, Point start, Point end) {
    UsePen(wanted_.pen);
    UseBrush(wanted_.brush);
    EmitArcLike(wmf::Chord, r, start, end);
}

void MetafileRecorder::FillRect(const Rect& r, Color color) {
    // A rectangle without outline; the pen and brush asked for come back at the next shape.
    UsePen(Pen{.style = PenStyle::Null});
    UseBrush(Brush{.style = BrushStyle::Solid, .color = color});
    EmitShape(wmf::Rectangle, r);
}

// --- text ---------------------------------------------------------------------------------

void MetafileRecorder::TextOut(Point at, std::string_view utf8) {
    if (utf8.empty()) return;
    UseFont(wanted_.font);
    UseTextState(wanted_.align);
    EmitText(at, utf8);
}

Size MetafileRecorder::TextExtent(std::string_view utf8) {
    return RecordingSurface::MeasureText(utf8, wanted_.font);
}

// Greedy wrapping at blanks with the fixed character width of RecordingSurface::MeasureText,
// so a wrapped text takes as many lines here as the recording surface says.
std::vector<std::string> MetafileRecorder::WrapLines(std::string_view utf8, std::int32_t width) const {
    const std::int32_t charWidth = std::max(1, wanted_.font.height * 6 / 10);
    const auto perLine = static_cast<std::size_t>(std::max(1, width / charWidth));
    std::vector<std::string> lines;
    std::string line;
    std::size_t used = 0, i = 0;
    while (true) {
        const auto blank = utf8.find(' ', i);
        const auto word =
            utf8.substr(i, blank == std::string_view::npos ? std::string_view::npos : blank - i);
        const auto len = utf8::Length(word);
        if (used > 0 && used + 1 + len > perLine) {
            lines.push_back(std::move(line));
            line.clear();
            used = 0;
        }
        if (used > 0) line += ' ';
        line += word;
        used += (used > 0 ? 1 : 0) + len;
        while (used > perLine) { // a word longer than a line breaks inside
            const auto cut = OffsetOf(line, perLine);
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
            used -= perLine;
        }
        if (blank == std::string_view::npos) break;
        i = blank + 1;
    }
    lines.push_back(std::move(line));
    return lines;
}

std::int32_t MetafileRecorder::WrappedTextHeight(std::string_view utf8, std::int32_t width) {
    return static_cast<std::int32_t>(WrapLines(utf8, width).size()) * wanted_.font.height;
}

void MetafileRecorder::DrawWrappedText(const Rect& r, std::string_view utf8, std::uint32_t align) {
    const std::int32_t left = std::min(r.left, r.right), right = std::max(r.left, r.right);
    const std::int32_t top = std::max(r.top, r.bottom);
    const std::uint32_t horizontal = align & AlignCenter;
    const std::int32_t x = horizontal == AlignCenter  ? left + (right - left) / 2
                           : horizontal == AlignRight ? right
                                                      : left;
    UseFont(wanted_.font);
    UseTextState(horizontal | AlignTop);
    std::int32_t y = top;
    for (const auto& line : WrapLines(utf8, right - left)) {
        if (!line.empty()) EmitText({x, y}, line);
        y -= wanted_.font.height;
    }
}

// --- clipping, bitmaps, device ------------------------------------------------------------

void MetafileRecorder::IntersectClipRect(const Rect& r) {
    EmitShape(wmf::IntersectClipRect, r);
}

void MetafileRecorder::ClipPolygon(std::span<const Point> points) {
    // A polygon clip needs a region object, which symbol pictures have no use for; clipping
    // to the bounding box keeps everything inside visible and nothing far outside.
    if (points.empty()) return;
    Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const auto& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::max(box.top, p.y);
        box.bottom = std::min(box.bottom, p.y);
    }
    IntersectClipRect(box);
}

void MetafileRecorder::DrawBitmap(const Rect&, std::int32_t, std::int32_t, std::span<const std::uint8_t>) {
    // Symbol pictures are vector drawings; a bitmap record would only bloat the library.
}

DeviceFacts MetafileRecorder::Device() const {
    DeviceFacts facts;
    facts.pageSize = {std::abs(box_.right - box_.left), std::abs(box_.top - box_.bottom)};
    return facts;
}

// --- output -------------------------------------------------------------------------------

std::vector<std::uint8_t> MetafileRecorder::Bytes() const {
    constexpr std::uint32_t kHeaderWords = 9, kEofWords = 3;
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderWords * 2 + records_.size() + kEofWords * 2);
    Put16(out, 1); // in memory, as the library stores it
    Put16(out, static_cast<std::uint16_t>(kHeaderWords));
    Put16(out, 0x0300);
    Put32(out, kHeaderWords + static_cast<std::uint32_t>(records_.size() / 2) + kEofWords);
    Put16(out, static_cast<std::uint16_t>(slots_.size()));
    Put32(out, largestRecord_);
    Put16(out, 0);
    out.insert(out.end(), records_.begin(), records_.end());
    Put32(out, kEofWords);
    Put16(out, wmf::Eof);
    return out;
}

std::vector<std::uint8_t> MetafileRecorder::PlaceableBytes(std::uint16_t unitsPerInch) const {
    std::vector<std::uint8_t> out;
    Put32(out, 0x9AC6CDD7);
    Put16(out, 0); // handle, unused in files
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, Word(picture_.cx));
    Put16(out, Word(picture_.cy));
    Put16(out, unitsPerInch);
    Put32(out, 0);
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < out.size(); i += 2)
        checksum ^= static_cast<std::uint16_t>(out[i] | (out[i + 1] << 8));
    Put16(out, checksum);
    const auto body = Bytes();
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
