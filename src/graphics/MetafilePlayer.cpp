// The metafile player: PlayMetafile and the plain (WMF) records. The device context lives in
// MetafileDc, the enhanced records in MetafilePlayerEmf.
#include "graphics/MetafilePlayer.h"

#include "graphics/MetafileDc.h"
#include "graphics/MetafilePlayerBlt.h"
#include "graphics/MetafilePlayerEmf.h"

#include <algorithm>
#include <vector>

namespace metafile_play {

namespace {

// Plain records store their arguments last to first: y before x.
DPoint Yx(const RecordReader& r, std::size_t at) {
    return {double(r.I16(at + 2)), double(r.I16(at))};
}

void PlainFont(MetafileDc& dc, const RecordReader& r) {
    Object o{Object::FontKind};
    o.font.height = r.I16(0);
    o.font.escapement = r.I16(4);
    o.font.weight = r.I16(8);
    o.font.italic = r.U8(10) != 0;
    o.font.underline = r.U8(11) != 0;
    const std::size_t faceBytes = std::min<std::size_t>(32, r.Size() - 18);
    o.font.face = AnsiToUtf8(r.Bytes(18, faceBytes));
    dc.StoreInFreeSlot(o);
}

void PlainText(MetafileDc& dc, const RecordReader& r, bool extended) {
    if (!extended) {
        const std::size_t length = static_cast<std::size_t>(std::max<std::int16_t>(r.I16(0), 0));
        const std::size_t padded = (length + 1) & ~std::size_t{1};
        dc.Text(Yx(r, 2 + padded), AnsiToUtf8(r.Bytes(2, length)), 0, nullptr);
        return;
    }
    const std::uint16_t options = r.U16(6);
    const std::size_t length = static_cast<std::size_t>(std::max<std::int16_t>(r.I16(4), 0));
    const bool hasRect = options & (kEtoOpaque | kEtoClipped);
    const Rect rect{r.I16(8), r.I16(10), r.I16(12), r.I16(14)};
    dc.Text(Yx(r, 0), AnsiToUtf8(r.Bytes(hasRect ? 16 : 8, length)), options, hasRect ? &rect : nullptr);
}

void PlayWmfRecord(MetafileDc& dc, std::uint16_t fn, const RecordReader& r) {
    switch (fn) {
    case wmf::SaveDc:
        dc.SaveDc();
        break;
    case wmf::RestoreDc:
        dc.RestoreDc(r.I16(0));
        break;
    case wmf::SetMapMode:
        dc.SetMapMode(r.U16(0));
        break;
    case wmf::SetWindowOrg:
        dc.SetWindowOrg(Yx(r, 0));
        break;
    case wmf::SetWindowExt:
        dc.SetWindowExt(Yx(r, 0));
        break;
    case wmf::SetViewportOrg:
        dc.SetViewportOrg(Yx(r, 0));
        break;
    case wmf::SetViewportExt:
        dc.SetViewportExt(Yx(r, 0));
        break;
    case wmf::OffsetWindowOrg:
        dc.OffsetWindowOrg(Yx(r, 0));
        break;
    case wmf::OffsetViewportOrg:
        dc.OffsetViewportOrg(Yx(r, 0));
        break;
    case wmf::ScaleWindowExt:
        dc.ScaleWindowExt(r.I16(6), r.I16(4), r.I16(2), r.I16(0));
        break;
    case wmf::ScaleViewportExt:
        dc.ScaleViewportExt(r.I16(6), r.I16(4), r.I16(2), r.I16(0));
        break;
    case wmf::SetBkMode:
        dc.SetOpaque(r.U16(0) == 2);
        break;
    case wmf::SetBkColor:
        dc.SetBkColor(ColorOf(r.U32(0)));
        break;
    case wmf::SetTextColor:
        dc.SetTextColor(ColorOf(r.U32(0)));
        break;
    case wmf::SetTextAlign:
        dc.SetTextAlign(r.U16(0));
        break;
    case wmf::SetPolyFillMode:
        dc.SetFillMode(r.U16(0) == 2 ? FillMode::Winding : FillMode::Alternate);
        break;
    case wmf::SelectObject:
        dc.Select(r.U16(0));
        break;
    case wmf::DeleteObject:
        dc.Delete(r.U16(0));
        break;
    case wmf::CreatePenIndirect: {
        Object o{Object::PenKind};
        o.pen = {r.U16(0), double(r.I16(2)), ColorOf(r.U32(6)), false};
        dc.StoreInFreeSlot(o);
        break;
    }
    case wmf::CreateBrushIndirect: {
        Object o{Object::BrushKind};
        o.brush = {r.U16(0), ColorOf(r.U32(2)), r.U16(6)};
        dc.StoreInFreeSlot(o);
        break;
    }
    case wmf::CreateFontIndirect:
        PlainFont(dc, r);
        break;
    case wmf::CreatePalette:
    case wmf::CreatePatternBrush:
    case wmf::DibCreatePatternBrush:
    case wmf::CreateRegion: {
        // Not drawn, but each takes a slot, which later indices count on.
        Object o{Object::OtherKind};
        if (fn != wmf::CreatePalette && fn != wmf::CreateRegion) {
            o.kind = Object::BrushKind;
            o.brush = {kBsSolid, Rgb(128, 128, 128), 0};
        }
        dc.StoreInFreeSlot(o);
        break;
    }
    case wmf::MoveTo:
        dc.MoveTo(Yx(r, 0));
        break;
    case wmf::LineTo:
        dc.LineTo(Yx(r, 0));
        break;
    case wmf::Polygon:
    case wmf::Polyline: {
        std::vector<DPoint> pts;
        const std::size_t n = static_cast<std::size_t>(std::max<std::int16_t>(r.I16(0), 0));
        for (std::size_t i = 0; i < n; ++i)
            pts.push_back(P16(r, 2 + 4 * i));
        dc.Poly(pts, fn == wmf::Polygon);
        break;
    }
    case wmf::PolyPolygon: {
        const std::size_t polygons = r.U16(0);
        std::vector<std::int32_t> counts;
        std::vector<DPoint> pts;
        std::size_t at = 2 + 2 * polygons;
        for (std::size_t i = 0; i < polygons; ++i) {
            const std::uint16_t n = r.U16(2 + 2 * i);
            counts.push_back(n);
            for (std::size_t k = 0; k < n; ++k, at += 4)
                pts.push_back(P16(r, at));
        }
        dc.PolyPoly(pts, counts);
        break;
    }
    case wmf::Rectangle:
        dc.BoxShape(Shape::Rectangle, Yx(r, 4), Yx(r, 0));
        break;
    case wmf::Ellipse:
        dc.BoxShape(Shape::Ellipse, Yx(r, 4), Yx(r, 0));
        break;
    case wmf::RoundRect:
        dc.RoundRect(Yx(r, 8), Yx(r, 4), Yx(r, 0));
        break;
    case wmf::Arc:
        dc.BoxShape(Shape::Arc, Yx(r, 12), Yx(r, 8), Yx(r, 4), Yx(r, 0));
        break;
    case wmf::Pie:
        dc.BoxShape(Shape::Pie, Yx(r, 12), Yx(r, 8), Yx(r, 4), Yx(r, 0));
        break;
    case wmf::Chord:
        dc.BoxShape(Shape::Chord, Yx(r, 12), Yx(r, 8), Yx(r, 4), Yx(r, 0));
        break;
    case wmf::IntersectClipRect:
        dc.ClipRect(Yx(r, 4), Yx(r, 0));
        break;
    case wmf::ExcludeClipRect:
        dc.ExcludeClipRect(Yx(r, 4), Yx(r, 0));
        break;
    case wmf::PatBlt:
    case wmf::DibBitBlt:
    case wmf::DibStretchBlt:
    case wmf::StretchDib:
    case wmf::SetDibToDev:
        PlayWmfBlt(dc, fn, r);
        break;
    case wmf::TextOut:
        PlainText(dc, r, false);
        break;
    case wmf::ExtTextOut:
        PlainText(dc, r, true);
        break;
    default:
        break;
    }
}

} // namespace

} // namespace metafile_play

void PlayMetafile(const Metafile& mf, Surface& surface, const Rect& box, const std::optional<Rect>& window) {
    metafile_play::MetafileDc dc(mf, surface, box, window);
    dc.Begin();
    for (const auto& rec : mf.Records()) {
        const RecordReader r = mf.Params(rec);
        if (mf.IsEnhanced())
            metafile_play::PlayEmfRecord(dc, rec.type, r);
        else
            metafile_play::PlayWmfRecord(dc, static_cast<std::uint16_t>(rec.type), r);
    }
    dc.End();
}
