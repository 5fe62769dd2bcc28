#include "model/RecordClipboard.h"
#include "model/EventDocument.h"

#include "EventBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace RecordClipboard;

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
           (std::uint32_t{b[at + 3]} << 24);
}

void SetU32At(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i)
        b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

class RecordClipboardTest : public ::testing::Test {
protected:
    RecordClipboardTest() {
        auto* c = build::Control(from, "31", TypeNormal, {1234, -567});
        c->columns[CControl::kColumnC] = {DescriptionColumn::OneSymbol, 1, "1.1", ""};
        c->columns[CControl::kColumnH] = {DescriptionColumn::TwoTexts, 0, "Ström", "Ø"};
        c->usesPredefinedPunch = false;
        c->punch = PunchPattern(PunchPattern::kConventionalBytes);
        c->punch.Set(40);
        c->emitSameAsControl = false;
        c->emitCode = 131;
        c->freeText = "by the stone";
        c->circleGaps = 0x5;
        c->numberOffset = {10, 20};
        build::Control(from, "S1", TypeStart);

        auto* forked =
            build::Course(from, "Relay", "S1", "F1",
                          {build::Entry({"31"}), build::Entry({"32", "33"}), build::Entry({"34"})});
        forked->length = "5.2";
        forked->climb = "120";
        forked->useCalculatedLength = false;
        forked->printAsText = 1;
        forked->entries[1].numberOffsets[1] = {-5, 7};
        build::Course(from, "Short", "S1", "F1", {build::Entry({"31"})});

        auto* h21 = build::Class(from, "H21", "Relay", 42);
        h21->printTextual = 1;
        build::Class(from, "D21", "Short");
    }

    EventDocument from, to;
};

TEST_F(RecordClipboardTest, ControlsRoundTripInTheOrderGiven) {
    const std::vector<const CControl*> copied{&from.Controls()[1], &from.Controls()[0]};
    const auto block = EncodeControls(copied);
    ASSERT_GE(block.size(), 8u);
    EXPECT_EQ(U32At(block, 0), block.size());
    EXPECT_EQ(U32At(block, 4), 2u);

    auto read = DecodeControls(block, &to);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(*read.records[0], *copied[0]);
    EXPECT_EQ(*read.records[1], *copied[1]);
    EXPECT_EQ(read.records[1]->columns[CControl::kColumnH].first, "Ström");
    EXPECT_EQ(read.records[0]->GetDocument(), &to);
}

TEST_F(RecordClipboardTest, CoursesRoundTripWithTheirForks) {
    const std::vector<const CCourse*> copied{&from.Courses()[0], &from.Courses()[1]};
    auto read = DecodeCourses(EncodeCourses(copied), &to);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(*read.records[0], *copied[0]);
    EXPECT_EQ(*read.records[1], *copied[1]);
    // The derived relay fields are recomputed on reading.
    EXPECT_EQ(read.records[0]->variationCount, copied[0]->variationCount);
    EXPECT_EQ(read.records[0]->entries[1].groupSize, copied[0]->entries[1].groupSize);
}

TEST_F(RecordClipboardTest, ClassesRoundTrip) {
    const std::vector<const CClass*> copied{&from.Classes()[0], &from.Classes()[1]};
    auto read = DecodeClasses(EncodeClasses(copied), &to);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(*read.records[0], *copied[0]);
    EXPECT_EQ(*read.records[1], *copied[1]);
}

TEST_F(RecordClipboardTest, EmptyBlockHoldsNoRecords) {
    const auto block = EncodeClasses({});
    EXPECT_EQ(block, (std::vector<std::uint8_t>{8, 0, 0, 0, 0, 0, 0, 0}));
    auto read = DecodeClasses(block, &to);
    EXPECT_TRUE(read.ok());
    EXPECT_TRUE(read.records.empty());
}

TEST_F(RecordClipboardTest, ExtraBytesAfterTheDeclaredLengthAreIgnored) {
    auto block = EncodeClasses({&from.Classes()[0]});
    block.resize(block.size() + 16, 0xCC); // clipboards may round their blocks up
    auto read = DecodeClasses(block, &to);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.records.size(), 1u);
}

// Each kind of damage is refused as a whole: no record of the block comes out.
TEST_F(RecordClipboardTest, DamagedBlocksGiveNothing) {
    const auto good = EncodeCourses({&from.Courses()[0], &from.Courses()[1]});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"half a header", {8, 0, 0, 0}});
    auto shortByOne = good;
    shortByOne.pop_back();
    cases.push_back({"truncated", shortByOne});
    auto cutInside = good;
    cutInside.resize(good.size() / 2);
    SetU32At(cutInside, 0, static_cast<std::uint32_t>(cutInside.size()));
    cases.push_back({"length fits, records cut", cutInside});
    auto countTooHigh = good;
    SetU32At(countTooHigh, 4, 3);
    cases.push_back({"count says 3 of 2", countTooHigh});
    auto countTooLow = good;
    SetU32At(countTooLow, 4, 1);
    cases.push_back({"count says 1 of 2", countTooLow});
    auto hugeCount = good;
    SetU32At(hugeCount, 4, 0xFFFFFFFFu);
    cases.push_back({"huge count", hugeCount});
    auto sizeTooSmall = good;
    SetU32At(sizeTooSmall, 0, 4);
    cases.push_back({"byte count below the header", sizeTooSmall});
    auto sizeTooLarge = good;
    SetU32At(sizeTooLarge, 0, static_cast<std::uint32_t>(good.size() + 1));
    cases.push_back({"byte count past the end", sizeTooLarge});
    auto entriesLie = EncodeCourses({&from.Courses()[0]});
    // The entry count of the one course sits right before its entries; say there are more.
    const std::size_t entryCountAt = 8 + (1 + 5) + (1 + 3) + 1 + (1 + 3) + 4 + (1 + 2) + (1 + 2);
    ASSERT_EQ(entriesLie[entryCountAt], 3);
    entriesLie[entryCountAt] = 200;
    cases.push_back({"entry count lies", entriesLie});

    for (const auto& c : cases) {
        auto read = DecodeCourses(c.block, &to);
        EXPECT_FALSE(read.ok()) << c.what;
        EXPECT_FALSE(read.error.empty()) << c.what;
        EXPECT_TRUE(read.records.empty()) << c.what;
    }
}

TEST_F(RecordClipboardTest, MoreRecordsThanAnEventListHoldsAreRefusedBeforeAnyIsMade) {
    // Classes of empty name and course: ten bytes each, many times that in memory.
    const auto block = [](std::uint32_t count) {
        std::vector<std::uint8_t> b(8 + std::size_t{10} * count, 0);
        SetU32At(b, 0, static_cast<std::uint32_t>(b.size()));
        SetU32At(b, 4, count);
        return b;
    };
    auto read = DecodeClasses(block(0x10000), &to);
    EXPECT_EQ(read.error, "The block holds more records than an event can.");
    EXPECT_TRUE(read.records.empty());
    read = DecodeClasses(block(0xFFFF), &to);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.records.size(), 0xFFFFu);
}

TEST_F(RecordClipboardTest, ControlWithCutPunchIsRefused) {
    auto block = EncodeControls({&from.Controls()[0]});
    // Drop the last EMIT byte and say so in the length: the record itself is short.
    block.pop_back();
    SetU32At(block, 0, static_cast<std::uint32_t>(block.size()));
    EXPECT_FALSE(DecodeControls(block, &to).ok());
}

} // namespace
