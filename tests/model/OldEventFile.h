// Writes a small sample event in the byte form of any file version, for reader tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct OldFileOptions {
    bool magic = true;          // write the 0xFAFA word
    bool header = true;         // write the magic/version header at all
    std::uint32_t reserved = 0; // value of the two reserved words
    bool sorted = false;        // records in sort order (else in a scrambled order)
    std::string name = "Old event";
    std::int32_t mapScale = 10000;
    bool oddities = true; // "F" of the obsolete type 2 and a control with an empty code
};

// The sample holds, as stored: name "Old event", scale 10000, page origin (12, 34), a control
// "31" at (100, 200) with its own punch pattern and EMIT code 77, a start "S1", a finish "F"
// (of the obsolete type 2 and followed by a control with an empty code, unless oddities is off), courses "B"
// and "A" and class "H21"; the fields a version does not have are left out.
std::vector<std::uint8_t> OldEventFile(int version, const OldFileOptions& options = {});
