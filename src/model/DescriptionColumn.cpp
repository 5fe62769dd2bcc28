// Stored form of a description cell: one byte of diagonal and kind, then two strings.
#include "model/DescriptionColumn.h"

#include "platform/Archive.h"

#include <utility>

void DescriptionColumn::Set(std::string text, std::uint8_t newKind, int part) {
    kind = newKind;
    (part == 0 ? first : second) = std::move(text);
}

bool operator==(const DescriptionColumn& a, const DescriptionColumn& b) {
    if (a.kind != b.kind || a.diagonal != b.diagonal) return false;
    switch (a.kind) {
    case DescriptionColumn::OneSymbol:
    case DescriptionColumn::Text:
        return a.first == b.first;
    case DescriptionColumn::TwoSymbols:
    case DescriptionColumn::TwoTexts:
        return a.first == b.first && a.second == b.second;
    default: // empty, and kinds no version writes
        return true;
    }
}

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
