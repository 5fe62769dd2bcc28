// A runner's view of a course: variation numbering and codes, and the control list of one
// variation. Everything that prints or draws a single runner's course asks here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CControl;

// One item of a runner's control list.
struct VariationControl {
    static constexpr std::int32_t kStart = -1;
    static constexpr std::int32_t kFinish = -2;

    std::string code;
    CControl* control = nullptr; // none when no control of the event has the code
    std::int32_t entryIndex = 0; // position in the course's entries, or kStart / kFinish
    std::int32_t branch = 0;     // 0 to 3 for A to D
};

struct VariationControlList {
    std::vector<VariationControl> items;
    // The number the first numbered control carries when printed; 0 when there is none.
    std::int32_t firstNumber = 0;
};

// The code of a variation index: one letter per fork group, the first group's letter first.
std::string VariationCode(std::int64_t index, int base, int length);
// The index of a code; inverts VariationCode for every valid index.
std::int64_t CodeValue(const std::string& code, int base);
