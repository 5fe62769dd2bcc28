// Card layout construction, renumbering and stored form.
#include "cards/CardDimensions.h"

#include "platform/Archive.h"

CCardDimensions CCardDimensions::NewEventLayout(bool emitBackup) {
    CCardDimensions d;
    d.cardType = emitBackup ? EmitBackup : Conventional;
    d.Renumber(true, false);
    return d;
}

void CCardDimensions::Renumber(bool leftToRight, bool topDown) {
    boxes.clear();
    if (columns <= 0 || rows <= 0) return;
    const std::int64_t cells = std::int64_t{columns} * rows;
    boxes.reserve(static_cast<std::size_t>(cells));
    for (std::int64_t i = 0; i < cells; ++i) {
        const auto across = static_cast<std::int32_t>(i % columns);
        const auto down = static_cast<std::int32_t>(i / columns);
        CardBox b;
        b.column = leftToRight ? across : columns - 1 - across;
        b.row = topDown ? down : rows - 1 - down;
        boxes.push_back(b);
    }
}

void CCardDimensions::Serialize(ArchiveReader& ar, int version) {
    if (version >= 6102) {
        cardType = ar.U8();
        boxWidth = ar.U8();
        boxHeight = ar.U8();
    } else {
        cardType = Conventional;
    }
    columns = ar.I32();
    rows = ar.I32();
    const std::size_t n = ar.Count(8);
    boxes.assign(n, CardBox{});
    for (auto& b : boxes) {
        b.column = ar.I32();
        b.row = ar.I32();
    }
}

void CCardDimensions::Serialize(ArchiveWriter& ar) const {
    ar.U8(cardType);
    ar.U8(boxWidth);
    ar.U8(boxHeight);
    ar.I32(columns);
    ar.I32(rows);
    ar.Count(boxes.size());
    for (const auto& b : boxes) {
        ar.I32(b.column);
        ar.I32(b.row);
    }
}
