// One cell of a control's description row.
#pragma once

#include <cstdint>
#include <string>

class ArchiveReader;
class ArchiveWriter;

struct DescriptionColumn {
    enum Kind : std::uint8_t { Empty = 0, OneSymbol = 1, TwoSymbols = 2, Text = 3, TwoTexts = 4 };

    std::uint8_t kind = Empty; // low four bits of the stored byte
    std::uint8_t diagonal = 0; // high four bits of the stored byte
    std::string first;         // symbol code or text
    std::string second;        // used by TwoSymbols and TwoTexts

    void Serialize(ArchiveReader& ar);
    void Serialize(ArchiveWriter& ar) const;

    friend bool operator==(const DescriptionColumn&, const DescriptionColumn&) = default;
};
