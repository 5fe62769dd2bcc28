// Mapping, the state sent to the surface, objects and saved states of the metafile player's
// device context; its drawing is in MetafileDcDraw.
#include "graphics/MetafileDc.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cmath>

namespace metafile_play {

namespace {

constexpr std::uint32_t kStock = 0x80000000;
constexpr std::size_t kMaxSavedStates = 1000;
constexpr std::uint32_t kMaxWmfObjects = 0xFFFF;
constexpr std::int32_t kDefaultFontHeight = 42; // about 12 points, when a font asks for "any size"

// first, then second.
Affine Then(const Affine& first, const Affine& s) {
    return {s.a * first.a + s.c * first.b,       s.b * first.a + s.d * first.b,
            s.a * first.c + s.c * first.d,       s.b * first.c + s.d * first.d,
            s.a * first.e + s.c * first.f + s.e, s.b * first.e + s.d * first.f + s.f};
}

} // namespace

std::string AnsiToUtf8(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<std::size_t>(end - bytes.begin())),
                  CodePage::Windows1252);
}

MetafileDc::MetafileDc(const Metafile& mf, Surface& surface, const Rect& box,
                       const std::optional<Rect>& window)
    : mf_(mf), s_(surface), box_(box) {
    if (mf.IsEnhanced())
        SetUpEnhanced();
    else
        SetUpPlain(window);
}

void MetafileDc::Begin() {
    s_.SaveState();
}

void MetafileDc::End() {
    while (!saved_.empty()) {
        s_.RestoreState();
        saved_.pop_back();
    }
    s_.RestoreState();
}

// --- Mapping ---------------------------------------------------------------------------------

void MetafileDc::SetUpPlain(const std::optional<Rect>& window) {
    // The picture is the window the file sets first; the player's device space is that
    // picture, so a viewport the file sets is read in the picture's units.
    std::optional<DPoint> org, ext;
    for (const auto& rec : mf_.Records()) {
        const RecordReader r = mf_.Params(rec);
        const DPoint p{static_cast<double>(r.I16(2)), static_cast<double>(r.I16(0))};
        if (rec.type == wmf::SetWindowOrg && !org) org = p;
        if (rec.type == wmf::SetWindowExt && !ext && p.x != 0 && p.y != 0) ext = p;
    }
    const auto& placeable = mf_.Placeable();
    DPoint fallbackOrg,
        fallbackExt{std::abs(double(box_.right) - box_.left), std::abs(double(box_.bottom) - box_.top)};
    if (placeable || window) {
        const Rect& r = placeable ? placeable->bounds : *window;
        fallbackOrg = {double(r.left), double(r.top)};
        fallbackExt = {double(r.right) - r.left, double(r.bottom) - r.top};
    }
    // A file that sets its extent but not its origin starts from (0, 0).
    const DPoint o = org.value_or(ext ? DPoint{} : fallbackOrg);
    const DPoint e = ext.value_or(fallbackExt);
    frame_ = {o.x, o.y, o.x + e.x, o.y + e.y};
    // Units of the fixed mapping modes: the placeable header says how large a unit is;
    // given extents are hundredths of a millimetre; otherwise a 96 dpi screen.
    const double perMm = placeable ? placeable->unitsPerInch / 25.4 : window ? 100.0 : 96 / 25.4;
    unitsPerMm_ = {perMm, perMm};
    dc_.mapMode = MmAnisotropic;
    dc_.winOrg = dc_.vpOrg = {frame_.left, frame_.top};
    dc_.winExt = dc_.vpExt = {frame_.right - frame_.left, frame_.bottom - frame_.top};
    if (dc_.winExt.x == 0) dc_.winExt.x = dc_.vpExt.x = 1;
    if (dc_.winExt.y == 0) dc_.winExt.y = dc_.vpExt.y = 1;
}

void MetafileDc::SetUpEnhanced() {
    const EmfHeader& h = *mf_.Enhanced();
    unitsPerMm_ = {96 / 25.4, 96 / 25.4};
    if (h.device.cx > 0 && h.millimeters.cx > 0) unitsPerMm_.x = double(h.device.cx) / h.millimeters.cx;
    if (h.device.cy > 0 && h.millimeters.cy > 0) unitsPerMm_.y = double(h.device.cy) / h.millimeters.cy;
    // The frame is in 0.01 mm; the records draw in the reference device's pixels.
    frame_ = {h.frame.left * unitsPerMm_.x / 100, h.frame.top * unitsPerMm_.y / 100,
              h.frame.right * unitsPerMm_.x / 100, h.frame.bottom * unitsPerMm_.y / 100};
    if (frame_.right == frame_.left || frame_.bottom == frame_.top)
        frame_ = {double(h.bounds.left), double(h.bounds.top), double(h.bounds.right),
                  double(h.bounds.bottom)};
    if (frame_.right == frame_.left || frame_.bottom == frame_.top)
        frame_ = {0, 0, std::abs(double(box_.right) - box_.left), std::abs(double(box_.bottom) - box_.top)};
}

Affine MetafileDc::PageMap() const {
    double sx = 1, sy = 1;
    const auto fixed = [&](double mm) {
        sx = unitsPerMm_.x * mm;
        sy = -unitsPerMm_.y * mm;
    };
    switch (dc_.mapMode) {
    case MmLoMetric:
        fixed(0.1);
        break;
    case MmHiMetric:
        fixed(0.01);
        break;
    case MmLoEnglish:
        fixed(0.254);
        break;
    case MmHiEnglish:
        fixed(0.0254);
        break;
    case MmTwips:
        fixed(25.4 / 1440);
        break;
    case MmIsotropic:
    case MmAnisotropic:
        sx = dc_.vpExt.x / dc_.winExt.x;
        sy = dc_.vpExt.y / dc_.winExt.y;
        if (dc_.mapMode == MmIsotropic) {
            const double m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
        break;
    default:
        break;
    }
    return {sx, 0, 0, sy, dc_.vpOrg.x - dc_.winOrg.x * sx, dc_.vpOrg.y - dc_.winOrg.y * sy};
}

// The picture's frame onto the box; the y flip of a y-up surface happens here.
Affine MetafileDc::BoxMap() const {
    const double fw = frame_.right - frame_.left, fh = frame_.bottom - frame_.top;
    const double sx = fw != 0 ? (double(box_.right) - box_.left) / fw : 1;
    const double sy = fh != 0 ? (double(box_.bottom) - box_.top) / fh : 1;
    return {sx, 0, 0, sy, box_.left - frame_.left * sx, box_.top - frame_.top * sy};
}

const Affine& MetafileDc::Total() {
    if (dirty_) {
        total_ = Then(Then(dc_.world, PageMap()), BoxMap());
        dirty_ = false;
    }
    return total_;
}

Point MetafileDc::Map(DPoint p) {
    return ToPoint(MapD(p));
}

double MetafileDc::ScaleX() {
    return std::hypot(Total().a, Total().b);
}

double MetafileDc::ScaleY() {
    return std::hypot(Total().c, Total().d);
}

// Arcs run counter-clockwise as the device that recorded them saw it; a mirrored box
// turns that round on the surface.
bool MetafileDc::Mirrored() const {
    return (std::int64_t{box_.right} - box_.left) * (std::int64_t{box_.bottom} - box_.top) > 0;
}

// Whether counter-clockwise on the device is the growing angle in logical co-ordinates.
bool MetafileDc::ArcsGrowAngles() {
    const Affine& m = Total();
    return (m.a * m.d - m.b * m.c > 0) != Mirrored();
}

void MetafileDc::SetMapMode(std::uint32_t mode) {
    if (mode < MmText || mode > MmAnisotropic) return;
    if ((mode == MmIsotropic || mode == MmAnisotropic) && dc_.mapMode != MmIsotropic &&
        dc_.mapMode != MmAnisotropic) {
        // Leaving a fixed mode keeps its scale until the file sets extents.
        const Affine page = PageMap();
        dc_.winExt = {1000, 1000};
        dc_.vpExt = {page.a * 1000, page.d * 1000};
    }
    dc_.mapMode = static_cast<int>(mode);
    dirty_ = true;
}

void MetafileDc::SetExtent(DPoint& ext, DPoint value) {
    if (!Scalable() || value.x == 0 || value.y == 0) return;
    ext = value;
    dirty_ = true;
}

void MetafileDc::ScaleExtent(DPoint& ext, double xNum, double xDen, double yNum, double yDen) {
    if (xDen == 0 || yDen == 0) return;
    SetExtent(ext, {ext.x * xNum / xDen, ext.y * yNum / yDen});
}

void MetafileDc::SetOrigin(DPoint& org, DPoint value) {
    org = value;
    dirty_ = true;
}

void MetafileDc::ModifyWorld(const Affine& x, std::uint32_t mode) {
    if (mode == 1) dc_.world = {};
    if (mode == 2) dc_.world = Then(x, dc_.world);
    if (mode == 3) dc_.world = Then(dc_.world, x);
    if (mode == 4) dc_.world = x;
    dirty_ = true;
}

// --- State sent to the surface -----------------------------------------------------------------

void MetafileDc::UsePen() {
    Pen p;
    const std::uint32_t style = dc_.pen.style & 0xF;
    static constexpr PenStyle kStyles[] = {PenStyle::Solid,   PenStyle::Dash,       PenStyle::Dot,
                                           PenStyle::DashDot, PenStyle::DashDotDot, PenStyle::Null};
    p.style = style < 6 ? kStyles[style] : style == 8 ? PenStyle::Dot : PenStyle::Solid;
    p.color = dc_.pen.color;
    if (!dc_.pen.cosmetic) p.width = Round(std::abs(dc_.pen.width) * (ScaleX() + ScaleY()) / 2);
    const std::uint32_t cap = dc_.pen.style & 0x0F00, join = dc_.pen.style & 0xF000;
    p.cap = cap == 0x0100 ? PenCap::Square : cap == 0x0200 ? PenCap::Flat : PenCap::Round;
    p.join = join == 0x1000 ? PenJoin::Bevel : join == 0x2000 ? PenJoin::Miter : PenJoin::Round;
    Send(p);
}

void MetafileDc::Send(const Pen& p) {
    if (dc_.sentPen != p) {
        s_.SetPen(p);
        dc_.sentPen = p;
    }
}

void MetafileDc::UseBrush() {
    Brush b;
    switch (dc_.brush.style) {
    case kBsSolid:
        b.style = BrushStyle::Solid;
        break;
    case kBsNull:
        b.style = BrushStyle::Null;
        break;
    case kBsHatched:
        b.style = BrushStyle::Hatched;
        b.hatch = dc_.brush.hatch <= 5 ? static_cast<Hatch>(dc_.brush.hatch) : Hatch::Horizontal;
        break;
    default:
        b.style = BrushStyle::Solid;
        break; // a pattern: its colour is not known here
    }
    b.color = dc_.brush.color;
    Send(b);
}

void MetafileDc::Send(const Brush& b) {
    if (dc_.sentBrush != b) {
        s_.SetBrush(b);
        dc_.sentBrush = b;
    }
}

void MetafileDc::UseTextState() {
    Font f;
    const LogFont& lf = dc_.font;
    f.height = lf.height == 0 ? kDefaultFontHeight : Round(std::abs(double(lf.height)) * ScaleY());
    f.weight = lf.weight == 0 ? 400 : lf.weight;
    f.italic = lf.italic;
    f.underline = lf.underline;
    if (!lf.face.empty()) f.face = lf.face;
    f.escapement = lf.escapement;
    if (dc_.sentFont != f) {
        s_.SetFont(f);
        dc_.sentFont = f;
    }
    if (dc_.sentTextColor != dc_.textColor) {
        s_.SetTextColor(dc_.textColor);
        dc_.sentTextColor = dc_.textColor;
    }
    const std::pair background{dc_.bkColor, dc_.opaque};
    if (dc_.sentBackground != background) {
        s_.SetBackground(dc_.bkColor, dc_.opaque);
        dc_.sentBackground = background;
    }
    const std::uint32_t align = dc_.align & (AlignRight | AlignCenter | AlignBaseline);
    if (dc_.sentAlign != align) {
        s_.SetTextAlign(align);
        dc_.sentAlign = align;
    }
}

// --- Objects and saved states ------------------------------------------------------------------

void MetafileDc::StoreInFreeSlot(Object o) {
    while (objects_.contains(lowestFree_))
        ++lowestFree_;
    if (lowestFree_ >= kMaxWmfObjects) return;
    objects_.insert_or_assign(lowestFree_, std::move(o));
}

void MetafileDc::Select(std::uint32_t index) {
    if (mf_.IsEnhanced() && (index & kStock)) return SelectStock(index & ~kStock);
    const auto it = objects_.find(index);
    if (it == objects_.end()) return;
    const Object& o = it->second;
    if (o.kind == Object::PenKind) dc_.pen = o.pen;
    if (o.kind == Object::BrushKind) dc_.brush = o.brush;
    if (o.kind == Object::FontKind) dc_.font = o.font;
}

void MetafileDc::SelectStock(std::uint32_t which) {
    static constexpr Color kBrushes[] = {kWhite, Rgb(192, 192, 192), Rgb(128, 128, 128), Rgb(64, 64, 64),
                                         kBlack};
    if (which <= 4) dc_.brush = {kBsSolid, kBrushes[which], 0};
    if (which == 5) dc_.brush = {kBsNull, kWhite, 0};
    if (which == 6) dc_.pen = {0, 0, kWhite, true};
    if (which == 7) dc_.pen = {0, 0, kBlack, true};
    if (which == 8) dc_.pen = {kPsNull, 0, kBlack, true};
    if ((which >= 10 && which <= 14) || which == 16 || which == 17) dc_.font = {};
}

void MetafileDc::Delete(std::uint32_t index) {
    if (objects_.erase(index) && !mf_.IsEnhanced()) lowestFree_ = std::min(lowestFree_, index);
}

void MetafileDc::SaveDc() {
    if (saved_.size() >= kMaxSavedStates) return;
    saved_.push_back(dc_);
    s_.SaveState();
}

void MetafileDc::RestoreDc(std::int32_t which) {
    // Negative counts back from the latest save; positive names a save from the first.
    const std::int64_t depth = static_cast<std::int64_t>(saved_.size());
    const std::int64_t levels = which < 0 ? -static_cast<std::int64_t>(which) : depth - which + 1;
    if (which == 0 || levels < 1 || levels > depth) return;
    for (std::int64_t i = 0; i < levels; ++i) {
        s_.RestoreState();
        dc_ = std::move(saved_.back());
        saved_.pop_back();
    }
    dirty_ = true;
}

} // namespace metafile_play
