// The control card layout of an event: card type, box size and the numbered punching boxes.
#pragma once

#include <cstdint>
#include <vector>

class ArchiveReader;
class ArchiveWriter;

struct CardBox {
    std::int32_t column = 0;
    std::int32_t row = 0;
    friend bool operator==(const CardBox&, const CardBox&) = default;
};

class CCardDimensions {
public:
    enum CardType : std::uint8_t { Conventional = 0, EmitBackup = 1 };

    // The layout of a new event: 10 × 3 boxes of 15 mm numbered from the bottom left.
    static CCardDimensions NewEventLayout(bool emitBackup);
    // Whether a new event uses EMIT backup cards: where the symbol language is Danish, the one
    // place that decides it.
    static bool NewEventUsesEmitCards(std::uint16_t symbolLanguage);

    // The two predefined layouts (1: 11 × 4 with 34 boxes, 2: 14 × 5 with 57), boxes 17 × 18 mm.
    // Any other number changes nothing.
    void SetPredefinedLayout(int layout);
    // Toggles the field at (column, row) off: its box goes and the boxes after it move down one
    // number. False when no box lies there.
    bool RemoveBox(std::int32_t column, std::int32_t row);
    // The number (from 1) of the box at (column, row); 0 for a field that is off.
    int BoxNumberAt(std::int32_t column, std::int32_t row) const;

    // Renumbers every cell of the grid along the rows; every field is on again afterwards.
    void Renumber(bool leftToRight, bool topDown);

    // Reads the stored form of the given event file version; writes the current one.
    void Serialize(ArchiveReader& ar, int version);
    void Serialize(ArchiveWriter& ar) const;

    std::uint8_t cardType = Conventional;
    std::uint8_t boxWidth = 150;  // 0.1 mm
    std::uint8_t boxHeight = 150; // 0.1 mm
    std::int32_t columns = 10;
    std::int32_t rows = 3;
    std::vector<CardBox> boxes; // box k + 1 is boxes[k]

    friend bool operator==(const CCardDimensions&, const CCardDimensions&) = default;
};
