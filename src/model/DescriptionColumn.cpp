// Stored form of a description cell: one byte of diagonal and kind, then two strings.
#include "model/DescriptionColumn.h"

#include "platform/Archive.h"

void DescriptionColumn::Serialize(ArchiveReader& ar) {
    const std::uint8_t b = ar.U8();
    kind = b & 0x0F;
    diagonal = b >> 4;
    first = ar.String();
    second = ar.String();
}

void DescriptionColumn::Serialize(ArchiveWriter& ar) const {
    ar.U8(static_cast<std::uint8_t>((diagonal << 4) | (kind & 0x0F)));
    ar.String(first);
    ar.String(second);
}
