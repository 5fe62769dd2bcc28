// A punch pattern: the pin positions of a control's punch as a bit set with a one-byte size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ArchiveReader;
class ArchiveWriter;

// Position i is bit i % 8 of byte i / 8, least significant bit first. A conventional pin punch
// has 9 × 9 positions (row × 9 + column); the EMIT backup punch has 15 rows of 10
// (row × 10 + column index, index 0 being the rightmost column).
struct PunchPattern {
    static constexpr std::size_t kConventionalBytes = 11;
    static constexpr std::size_t kEmitBytes = 19;
    static constexpr int kConventionalPositions = 81;
    static constexpr int kEmitPositions = 150;

    PunchPattern() = default;
    // All clear, with this many bytes.
    explicit PunchPattern(std::size_t size) : bytes(size, 0) {}

    // Positions outside the bytes are ignored by Set and Clear and are never set.
    void Set(int position);
    void Clear(int position);
    bool Test(int position) const;
    void ClearAll();
    // Every pin of the conventional grid, positions 0 to 80.
    void FillAll();

    // Takes as many bytes as this pattern has; bytes the source lacks become zero.
    void CopyFrom(const PunchPattern& source);
    // Compares this pattern's bytes only: a longer other pattern may differ beyond them, and
    // bytes the other one lacks count as zero.
    bool Equals(const PunchPattern& other) const;

    // The stored form: the size in one byte, then the bytes. Read leaves the pattern as it was
    // when the data is short.
    void Read(ArchiveReader& ar);
    void Write(ArchiveWriter& ar) const;

    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kConventionalBytes, 0);

    // Same size and same bytes. Records compare their patterns so, because the prefix
    // comparison of Equals would take a conventional pattern and a new EMIT backup pattern
    // that starts with the same bytes for one, and the edit would be dropped.
    friend bool operator==(const PunchPattern&, const PunchPattern&) = default;
};
