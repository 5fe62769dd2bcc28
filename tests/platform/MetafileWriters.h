// Little metafiles assembled record by record for the tests of the reader and the player.
#pragma once

#include "graphics/Metafile.h"

#include <cstdint>
#include <vector>

namespace test_metafiles {

inline void Put16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
inline void Put32(std::vector<std::uint8_t>& out, std::int64_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// A plain metafile assembled record by record; parameters are 16-bit words.
struct WmfWriter {
    std::vector<std::uint8_t> records;
    int objects = 4;

    WmfWriter& Rec(std::uint16_t function, std::vector<int> words) {
        Put32(records, 3 + static_cast<std::int64_t>(words.size()));
        Put16(records, function);
        for (int w : words)
            Put16(records, w);
        return *this;
    }
    // A record whose parameters are given as bytes (text), padded to whole words.
    WmfWriter& Raw(std::uint16_t function, std::vector<std::uint8_t> params) {
        if (params.size() % 2) params.push_back(0);
        Put32(records, 3 + static_cast<std::int64_t>(params.size() / 2));
        Put16(records, function);
        records.insert(records.end(), params.begin(), params.end());
        return *this;
    }
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out;
        Put16(out, 1);
        Put16(out, 9);
        Put16(out, 0x0300);
        Put32(out, static_cast<std::int64_t>(9 + records.size() / 2 + 3));
        Put16(out, objects);
        Put32(out, 3);
        Put16(out, 0);
        out.insert(out.end(), records.begin(), records.end());
        Put32(out, 3);
        Put16(out, 0);
        return out;
    }
    std::vector<std::uint8_t> Placeable(int left, int top, int right, int bottom, int unitsPerInch) const {
        std::vector<std::uint8_t> out;
        Put32(out, 0x9AC6CDD7);
        Put16(out, 0);
        for (int v : {left, top, right, bottom, unitsPerInch})
            Put16(out, v);
        Put32(out, 0);
        Put16(out, 0);
        const auto body = Bytes();
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }
};

// An enhanced metafile; parameters are 32-bit values. The frame is 0..100 mm square on a
// reference device of 1000 pixels per 100 mm, so its records draw in 0..1000.
struct EmfWriter {
    std::vector<std::uint8_t> records;
    Rect frame{0, 0, 10000, 10000};

    EmfWriter& Rec(std::uint32_t type, std::vector<std::int64_t> values) {
        Put32(records, type);
        Put32(records, 8 + 4 * static_cast<std::int64_t>(values.size()));
        for (auto v : values)
            Put32(records, v);
        return *this;
    }
    // A record whose parameters are given as bytes, padded to whole 32-bit values.
    EmfWriter& Raw(std::uint32_t type, std::vector<std::uint8_t> params) {
        while (params.size() % 4)
            params.push_back(0);
        Put32(records, type);
        Put32(records, 8 + static_cast<std::int64_t>(params.size()));
        records.insert(records.end(), params.begin(), params.end());
        return *this;
    }
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out;
        Put32(out, emf::Header);
        Put32(out, 88);
        for (int v : {0, 0, 1000, 1000})
            Put32(out, v);
        for (int v : {frame.left, frame.top, frame.right, frame.bottom})
            Put32(out, v);
        Put32(out, 0x464D4520);
        Put32(out, 0x10000);
        Put32(out, static_cast<std::int64_t>(88 + records.size() + 20));
        Put32(out, 0);
        Put16(out, 8);
        Put16(out, 0);
        for (int v : {0, 0, 0, 1000, 1000, 100, 100})
            Put32(out, v);
        out.insert(out.end(), records.begin(), records.end());
        for (std::int64_t v :
             {std::int64_t{emf::Eof}, std::int64_t{20}, std::int64_t{0}, std::int64_t{0}, std::int64_t{20}})
            Put32(out, v);
        return out;
    }
};

} // namespace test_metafiles
