// Card layout construction, renumbering and stored form.
#include "model/CardDimensions.h"

#include "platform/Archive.h"

#include <algorithm>
#include <span>

CCardDimensions CCardDimensions::NewEventLayout(bool emitBackup) {
    CCardDimensions d;
    d.cardType = emitBackup ? EmitBackup : Conventional;
    d.Renumber(true, false);
    return d;
}

bool CCardDimensions::NewEventUsesEmitCards(std::uint16_t symbolLanguage) {
    return (symbolLanguage & 0x3FF) == 6; // Danish, whatever the country
}

void CCardDimensions::SetPredefinedLayout(int layout) {
    // Each run: the row and the first and last column of its boxes, in number order.
    struct Run {
        std::int32_t row, first, last;
    };
    static constexpr Run kLayout1[] = {{0, 0, 10}, {1, 0, 8}, {2, 0, 8}, {3, 0, 4}};
    static constexpr Run kLayout2[] = {{0, 0, 13}, {1, 0, 13}, {2, 0, 13}, {3, 0, 9}, {4, 2, 6}};
    std::span<const Run> runs;
    if (layout == 1) {
        columns = 11;
        rows = 4;
        runs = kLayout1;
    } else if (layout == 2) {
        columns = 14;
        rows = 5;
        runs = kLayout2;
    } else {
        return;
    }
    boxWidth = 170;
    boxHeight = 180;
    boxes.clear();
    for (const Run& run : runs)
        for (std::int32_t c = run.first; c <= run.last; ++c)
            boxes.push_back({c, run.row});
}

bool CCardDimensions::RemoveBox(std::int32_t column, std::int32_t row) {
    const auto it = std::find(boxes.begin(), boxes.end(), CardBox{column, row});
    if (it == boxes.end()) return false;
    boxes.erase(it);
    return true;
}

int CCardDimensions::BoxNumberAt(std::int32_t column, std::int32_t row) const {
    const auto it = std::find(boxes.begin(), boxes.end(), CardBox{column, row});
    return it == boxes.end() ? 0 : static_cast<int>(it - boxes.begin()) + 1;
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
