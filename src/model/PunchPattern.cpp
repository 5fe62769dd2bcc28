// Bit operations and the stored form of punch patterns.
#include "model/PunchPattern.h"

#include "platform/Archive.h"

#include <algorithm>

namespace {
// The size is stored in one byte.
constexpr std::size_t kMaxStoredBytes = 255;
} // namespace

void PunchPattern::Set(int position) {
    if (position < 0 || static_cast<std::size_t>(position) / 8 >= bytes.size()) return;
    bytes[position / 8] = static_cast<std::uint8_t>(bytes[position / 8] | (1u << (position % 8)));
}

void PunchPattern::Clear(int position) {
    if (position < 0 || static_cast<std::size_t>(position) / 8 >= bytes.size()) return;
    bytes[position / 8] = static_cast<std::uint8_t>(bytes[position / 8] & ~(1u << (position % 8)));
}

bool PunchPattern::Test(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) / 8 >= bytes.size()) return false;
    return (bytes[position / 8] >> (position % 8)) & 1u;
}

void PunchPattern::ClearAll() {
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
}

void PunchPattern::FillAll() {
    for (int i = 0; i < kConventionalPositions; ++i)
        Set(i);
}

void PunchPattern::CopyFrom(const PunchPattern& source) {
    const std::size_t n = std::min(bytes.size(), source.bytes.size());
    std::copy_n(source.bytes.begin(), n, bytes.begin());
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(n), bytes.end(), std::uint8_t{0});
}

bool PunchPattern::Equals(const PunchPattern& other) const {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] != (i < other.bytes.size() ? other.bytes[i] : 0)) return false;
    return true;
}

void PunchPattern::Read(ArchiveReader& ar) {
    std::vector<std::uint8_t> read(ar.U8());
    ar.Bytes(read.data(), read.size());
    bytes = std::move(read);
}

void PunchPattern::Write(ArchiveWriter& ar) const {
    const std::size_t n = std::min(bytes.size(), kMaxStoredBytes);
    ar.U8(static_cast<std::uint8_t>(n));
    ar.Bytes(bytes.data(), n);
}
