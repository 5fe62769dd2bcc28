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

    // Sets the kind and puts text into part 0 (first) or 1 (second); the other string stays.
    void Set(std::string text, std::uint8_t newKind, int part);
    const std::string& String(int part) const { return part == 0 ? first : second; }

    bool IsText() const { return kind == Text || kind == TwoTexts; }

    void Serialize(ArchiveReader& ar);
    void Serialize(ArchiveWriter& ar) const;

    // Only the strings the kind uses take part: a leftover second code of a one-symbol cell
    // is not a difference anyone could see.
    friend bool operator==(const DescriptionColumn& a, const DescriptionColumn& b);
};
