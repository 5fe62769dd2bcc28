#include "graphics/MetafilePlayerEmf.h"

#include "graphics/MetafilePlayerBlt.h"
#include "platform/Utf8.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace metafile_play {

namespace {

constexpr std::uint32_t kPsGeometric = 0x00010000;

std::string Utf16ToUtf8(std::span<const std::uint8_t> bytes) {
    std::string out;
    const std::size_t n = bytes.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        char32_t u = bytes[2 * i] | (bytes[2 * i + 1] << 8);
        if (u == 0) break;
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < n) {
            const char32_t lo = bytes[2 * i + 2] | (bytes[2 * i + 3] << 8);
            if (lo >= 0xDC00 && lo < 0xE000) {
                u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                ++i;
            }
        }
        if (u >= 0xD800 && u < 0xE000) u = 0xFFFD; // a lone surrogate
        utf8::Append(out, u);
    }
    return out;
}

void EnhancedPoly(MetafileDc& dc, std::uint32_t type, const RecordReader& r) {
    const bool wide = type == emf::PolyBezier || type == emf::Polygon || type == emf::Polyline ||
                      type == emf::PolyBezierTo || type == emf::PolylineTo || type == emf::PolyPolyline ||
                      type == emf::PolyPolygon;
    const auto point = [&](std::size_t at, std::size_t i) {
        return wide ? P32(r, at + 8 * i) : P16(r, at + 4 * i);
    };
    switch (type) {
    case emf::Polygon:
    case emf::Polyline:
    case emf::Polygon16:
    case emf::Polyline16:
    case emf::PolylineTo:
    case emf::PolylineTo16:
    case emf::PolyBezier:
    case emf::PolyBezier16:
    case emf::PolyBezierTo:
    case emf::PolyBezierTo16: {
        std::vector<DPoint> pts;
        const std::size_t n = r.U32(16);
        for (std::size_t i = 0; i < n; ++i)
            pts.push_back(point(20, i));
        if (type == emf::PolyBezier || type == emf::PolyBezier16) return dc.Bezier(pts, false);
        if (type == emf::PolyBezierTo || type == emf::PolyBezierTo16) return dc.Bezier(pts, true);
        if (type == emf::PolylineTo || type == emf::PolylineTo16) {
            for (const auto& p : pts)
                dc.LineTo(p);
            return;
        }
        dc.Poly(pts, type == emf::Polygon || type == emf::Polygon16);
        return;
    }
    case emf::PolyPolyline:
    case emf::PolyPolygon:
    case emf::PolyPolyline16:
    case emf::PolyPolygon16: {
        const std::size_t polygons = r.U32(16), total = r.U32(20);
        std::vector<std::int32_t> counts;
        std::vector<DPoint> pts;
        for (std::size_t i = 0; i < polygons; ++i)
            counts.push_back(static_cast<std::int32_t>(r.U32(24 + 4 * i)));
        for (std::size_t i = 0; i < total; ++i)
            pts.push_back(point(24 + 4 * polygons, i));
        if (type == emf::PolyPolygon || type == emf::PolyPolygon16) return dc.PolyPoly(pts, counts);
        std::size_t at = 0;
        for (const auto n : counts) {
            dc.Poly(std::span(pts).subspan(at, static_cast<std::size_t>(n)), false);
            at += static_cast<std::size_t>(n);
        }
        return;
    }
    default:
        return;
    }
}

void EnhancedText(MetafileDc& dc, std::uint32_t type, const RecordReader& r) {
    const std::size_t chars = r.U32(36);
    const std::size_t offset = r.U32(40);
    const std::uint32_t options = r.U32(44);
    const std::span<const std::uint8_t> bytes =
        chars == 0 || offset < 8 ? std::span<const std::uint8_t>{}
                                 : r.Bytes(offset - 8, chars * (type == emf::ExtTextOutW ? 2 : 1));
    const std::string text = type == emf::ExtTextOutW ? Utf16ToUtf8(bytes) : AnsiToUtf8(bytes);
    const Rect rect{r.I32(48), r.I32(52), r.I32(56), r.I32(60)};
    const bool hasRect = (options & (kEtoOpaque | kEtoClipped)) != 0;
    dc.Text(P32(r, 28), text, options, hasRect ? &rect : nullptr);
}

} // namespace

void PlayEmfRecord(MetafileDc& dc, std::uint32_t type, const RecordReader& r) {
    switch (type) {
    case emf::SaveDc:
        dc.SaveDc();
        break;
    case emf::RestoreDc:
        dc.RestoreDc(r.I32(0));
        break;
    case emf::SetMapMode:
        dc.SetMapMode(r.U32(0));
        break;
    case emf::SetWindowOrgEx:
        dc.SetWindowOrg(P32(r, 0));
        break;
    case emf::SetWindowExtEx:
        dc.SetWindowExt(P32(r, 0));
        break;
    case emf::SetViewportOrgEx:
        dc.SetViewportOrg(P32(r, 0));
        break;
    case emf::SetViewportExtEx:
        dc.SetViewportExt(P32(r, 0));
        break;
    case emf::ScaleViewportExtEx:
        dc.ScaleViewportExt(r.I32(0), r.I32(4), r.I32(8), r.I32(12));
        break;
    case emf::ScaleWindowExtEx:
        dc.ScaleWindowExt(r.I32(0), r.I32(4), r.I32(8), r.I32(12));
        break;
    case emf::SetWorldTransform:
    case emf::ModifyWorldTransform: {
        const Affine x{r.F32(0), r.F32(4), r.F32(8), r.F32(12), r.F32(16), r.F32(20)};
        if (!std::isfinite(x.a) || !std::isfinite(x.b) || !std::isfinite(x.c) || !std::isfinite(x.d) ||
            !std::isfinite(x.e) || !std::isfinite(x.f))
            break;
        dc.ModifyWorld(x, type == emf::SetWorldTransform ? 4 : r.U32(24));
        break;
    }
    case emf::SetBkMode:
        dc.SetOpaque(r.U32(0) == 2);
        break;
    case emf::SetBkColor:
        dc.SetBkColor(ColorOf(r.U32(0)));
        break;
    case emf::SetTextColor:
        dc.SetTextColor(ColorOf(r.U32(0)));
        break;
    case emf::SetTextAlign:
        dc.SetTextAlign(r.U32(0));
        break;
    case emf::SetPolyFillMode:
        dc.SetFillMode(r.U32(0) == 2 ? FillMode::Winding : FillMode::Alternate);
        break;
    case emf::SelectObject:
        dc.Select(r.U32(0));
        break;
    case emf::DeleteObject:
        dc.Delete(r.U32(0));
        break;
    case emf::CreatePen: {
        Object o{Object::PenKind};
        o.pen = {r.U32(4), double(r.I32(8)), ColorOf(r.U32(16)), false};
        dc.Store(r.U32(0), o);
        break;
    }
    case emf::ExtCreatePen: {
        Object o{Object::PenKind};
        const std::uint32_t style = r.U32(20);
        o.pen = {style, double(r.U32(24)), ColorOf(r.U32(32)), (style & kPsGeometric) == 0};
        if (r.U32(28) == kBsNull) o.pen.style = kPsNull;
        dc.Store(r.U32(0), o);
        break;
    }
    case emf::CreateBrushIndirect: {
        Object o{Object::BrushKind};
        o.brush = {r.U32(4), ColorOf(r.U32(8)), r.U32(12)};
        dc.Store(r.U32(0), o);
        break;
    }
    case emf::CreateMonoBrush:
    case emf::CreateDibPatternBrushPt: {
        Object o{Object::BrushKind};
        o.brush = {kBsSolid, Rgb(128, 128, 128), 0};
        dc.Store(r.U32(0), o);
        break;
    }
    case emf::ExtCreateFontIndirectW: {
        Object o{Object::FontKind};
        o.font.height = r.I32(4);
        o.font.escapement = r.I32(12);
        o.font.weight = r.I32(20);
        o.font.italic = r.U8(24) != 0;
        o.font.underline = r.U8(25) != 0;
        o.font.face = Utf16ToUtf8(r.Bytes(32, 64));
        dc.Store(r.U32(0), o);
        break;
    }
    case emf::MoveToEx:
        dc.MoveTo(P32(r, 0));
        break;
    case emf::LineTo:
        dc.LineTo(P32(r, 0));
        break;
    case emf::Rectangle:
        dc.BoxShape(Shape::Rectangle, P32(r, 0), P32(r, 8));
        break;
    case emf::Ellipse:
        dc.BoxShape(Shape::Ellipse, P32(r, 0), P32(r, 8));
        break;
    case emf::RoundRect:
        dc.RoundRect(P32(r, 0), P32(r, 8), P32(r, 16));
        break;
    case emf::Arc:
        dc.BoxShape(Shape::Arc, P32(r, 0), P32(r, 8), P32(r, 16), P32(r, 24));
        break;
    case emf::Pie:
        dc.BoxShape(Shape::Pie, P32(r, 0), P32(r, 8), P32(r, 16), P32(r, 24));
        break;
    case emf::Chord:
        dc.BoxShape(Shape::Chord, P32(r, 0), P32(r, 8), P32(r, 16), P32(r, 24));
        break;
    case emf::IntersectClipRect:
        dc.ClipRect(P32(r, 0), P32(r, 8));
        break;
    case emf::ExcludeClipRect:
        dc.ExcludeClipRect(P32(r, 0), P32(r, 8));
        break;
    case emf::BitBlt:
    case emf::StretchBlt:
    case emf::SetDibitsToDevice:
    case emf::StretchDibits:
        PlayEmfBlt(dc, type, r);
        break;
    case emf::BeginPath:
        dc.BeginPath();
        break;
    case emf::EndPath:
        dc.EndPath();
        break;
    case emf::AbortPath:
        dc.AbortPath();
        break;
    case emf::CloseFigure:
        dc.CloseFigure();
        break;
    case emf::FillPath:
        dc.DrawPath(true, false);
        break;
    case emf::StrokePath:
        dc.DrawPath(false, true);
        break;
    case emf::StrokeAndFillPath:
        dc.DrawPath(true, true);
        break;
    case emf::SelectClipPath:
        dc.SelectClipPath(r.U32(0));
        break;
    case emf::ExtTextOutA:
    case emf::ExtTextOutW:
        EnhancedText(dc, type, r);
        break;
    default:
        EnhancedPoly(dc, type, r);
        break;
    }
}

} // namespace metafile_play
