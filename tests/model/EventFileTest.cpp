#include "OldEventFile.h"

#include "model/EventDocument.h"
#include "platform/FileError.h"
#include "platform/PersonInterface.h"

#include <gtest/gtest.h>

namespace {

class RecordingPerson : public NobodyThere {
public:
    void ShowStop(const std::string& text) override { stops.push_back(text); }
    std::vector<std::string> stops;
};

Point Scaled(Point p, bool times10) {
    return times10 ? Point{p.x * 10, p.y * 10} : p;
}

class EveryVersion : public ::testing::TestWithParam<int> {};

// Each version's file reads with its own fields and the new-event defaults for the rest,
// old millimetre units converted.
TEST_P(EveryVersion, ReadsWithGatesAndConversions) {
    const int v = GetParam();
    OldFileOptions o;
    if (v < 600) {
        // Without a header the first word is the version: an empty name and scale 2 make it 512.
        o.header = false;
        o.name = "";
        o.mapScale = 2;
    }
    EventDocument doc;
    doc.Load(OldEventFile(v, o));
    EXPECT_EQ(doc.FileVersion(), v);
    EXPECT_EQ(doc.GetName(), o.name);
    EXPECT_EQ(doc.GetMapScale(), o.mapScale);
    EXPECT_FALSE(doc.IsModified());

    EXPECT_EQ(doc.GetPageOrigin(), v >= 600 ? Scaled({12, 34}, v < 608) : Point{});
    EXPECT_EQ(doc.GetMapLink().resolutionX, v >= 600 ? 3000 : 3940);
    EXPECT_EQ(doc.GetMapLink().kind, v >= 614 ? 1 : 0);
    EXPECT_EQ(doc.GetMapLink().fileName, v >= 614 ? "map.bmp" : "");
    EXPECT_EQ(doc.GetMapLink().bounds, (v >= 619 ? Rect{1, 2, 3, 4} : Rect{}));
    EXPECT_EQ(doc.GetCardOption(), v >= 626 ? 1 : 0);
    const auto& card = doc.GetCardDimensions();
    EXPECT_EQ(card.columns, v >= 600 ? 11 : 10);
    EXPECT_EQ(card.boxes.size(), v >= 600 ? 2u : 30u);
    EXPECT_EQ(card.cardType, v >= 6102 ? 1 : 0);
    EXPECT_EQ(card.boxWidth, v >= 6102 ? 170 : 150);
    EXPECT_EQ(card.boxHeight, v >= 6102 ? 180 : 150);
    EXPECT_EQ(doc.GetLayoutEditorSetting(), v >= 626 ? 3 : 0);
    EXPECT_EQ(doc.GetDescriptionsWhenPrinting(), v >= 601 ? 0 : 1);
    EXPECT_EQ(doc.GetPrintMap(), v >= 6103 ? 0 : 1);
    EXPECT_EQ(doc.GetDescriptionsWhenPlotting(), v >= 6103 ? 1 : 0);
    EXPECT_EQ(doc.GetDescriptionsOrigin(), (v >= 601 ? Point{7, 8} : Point{}));
    EXPECT_EQ(doc.GetDescriptionsBoxWidth(), v >= 603 ? 9 : 7);
    EXPECT_EQ(doc.GetPlotAlignment(), v >= 625 ? 2 : 1);
    EXPECT_EQ(doc.GetPlotTransform().c, v >= 625 ? 0.5 : 1.0);
    EXPECT_EQ(doc.GetPlotTransform().s, v >= 625 ? 0.25 : 0.0);

    ASSERT_EQ(doc.RegistrationMarks().size(), v >= 601 ? 1u : 0u);
    if (v >= 601) {
        EXPECT_EQ(doc.RegistrationMarks()[0].at, Scaled({20, 21}, v < 608));
        EXPECT_EQ(doc.CrossingPoints()[0].at, Scaled({26, 27}, v < 608));
        EXPECT_EQ(doc.CrossingPoints()[0].direction, v >= 610 ? 45 : 1);
    }
    EXPECT_EQ(doc.FirstAidPoints().size(), v >= 6106 ? 1u : 0u);
    ASSERT_EQ(doc.RefreshmentPoints().size(), v >= 607 ? 1u : 0u);
    if (v >= 607) {
        EXPECT_EQ(doc.RefreshmentPoints()[0].at, Scaled({24, 25}, v < 608));
    }
    ASSERT_EQ(doc.OutOfBoundsAreas().size(), v >= 609 ? 1u : 0u);
    if (v >= 609) {
        EXPECT_EQ(doc.OutOfBoundsAreas()[0].dangerous, v >= 620 ? 1 : 0);
    }
    EXPECT_EQ(doc.Legs().size(), v >= 611 ? 1u : 0u);

    // The control with an empty code is gone; the list is sorted by key.
    ASSERT_EQ(doc.Controls().size(), 3u);
    const CControl& c31 = doc.Controls()[0];
    EXPECT_EQ(c31.Code(), "31");
    EXPECT_EQ(doc.Controls()[1].Code(), "F");
    EXPECT_EQ(doc.Controls()[2].Code(), "S1");
    EXPECT_EQ(c31.position, Scaled({100, 200}, v < 605));
    EXPECT_EQ(c31.marked, 7);
    EXPECT_EQ(c31.circleGaps, v >= 612 ? 0xFu : 0u);
    EXPECT_EQ(c31.numberOffset, (v >= 620 ? Point{3, 4} : Point{}));
    EXPECT_EQ(c31.freeText, v >= 620 ? "txt" : "");
    EXPECT_EQ(c31.columns[CControl::kColumnC + 1].kind, 2);
    EXPECT_EQ(c31.columns[CControl::kColumnC + 1].diagonal, 1);
    EXPECT_EQ(c31.columns[CControl::kColumnC + 3].second, "3");
    EXPECT_FALSE(c31.usesPredefinedPunch);
    EXPECT_EQ(c31.punch.bytes, (std::vector<std::uint8_t>{0x11, 0x22, 0x33}));
    EXPECT_EQ(c31.emitSameAsControl, v < 625);
    EXPECT_EQ(c31.emitCode, v < 625 ? 31 : 77);
    EXPECT_EQ(doc.Controls()[2].emitCode, v < 625 ? 0 : 77); // "S1" has no leading digits
    EXPECT_EQ(doc.Controls()[1].type, TypeFinishFull);       // obsolete type 2

    ASSERT_EQ(doc.Courses().size(), 2u);
    const CCourse& a = doc.Courses()[0];
    EXPECT_EQ(a.GetName(), "A");
    EXPECT_EQ(a.printAsText, v >= 604 ? 1 : 0);
    ASSERT_EQ(a.entries.size(), 2u); // the entry with four empty codes is kept
    EXPECT_EQ(a.entries[0].numberOffsets[1], (v >= 613 ? Point{1, -1} : Point{}));
    EXPECT_EQ(a.relayLegs, 2);
    EXPECT_EQ(a.groupLimits, "B");
    ASSERT_EQ(doc.Classes().size(), 1u);
    EXPECT_EQ(doc.Classes()[0].printTextual, v >= 604 ? 1 : 0);
    EXPECT_EQ(doc.Classes()[0].competitors, 12);
}

INSTANTIATE_TEST_SUITE_P(EventFile, EveryVersion,
                         ::testing::Values(512, 600, 601, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612,
                                           613, 614, 619, 620, 625, 626, 6101, 6102, 6103, 6106, 6405));

TEST(EventFile, CurrentVersionRoundTripsByteForByte) {
    OldFileOptions o;
    o.sorted = true;
    o.oddities = false;
    const auto original = OldEventFile(6405, o);
    EventDocument doc;
    doc.Load(original);
    EXPECT_EQ(doc.Save(), original);
}

TEST(EventFile, SavingZeroesReservedWordsAndSortsLists) {
    OldFileOptions scrambled;
    scrambled.reserved = 0xDEADBEEF;
    scrambled.oddities = false;
    OldFileOptions clean = scrambled;
    clean.reserved = 0;
    clean.sorted = true;
    EventDocument doc;
    doc.Load(OldEventFile(6405, scrambled));
    EXPECT_EQ(doc.Save(), OldEventFile(6405, clean));
}

TEST(EventFile, HeaderForms) {
    EventDocument doc;
    // No magic, first word 700: read as version 700 from the byte after it.
    OldFileOptions noMagic;
    noMagic.magic = false;
    doc.Load(OldEventFile(700, noMagic));
    EXPECT_EQ(doc.FileVersion(), 700);
    EXPECT_EQ(doc.GetName(), "Old event");
    // No magic and a first word above 6106 is not an event file.
    EXPECT_THROW(doc.Load(OldEventFile(7000, noMagic)), FileError);
}

TEST(EventFile, NewerVersionIsRefusedWithMessage87) {
    RecordingPerson person;
    EventDocument doc;
    doc.SetPerson(&person);
    try {
        doc.Load(OldEventFile(6406));
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::Format);
    }
    ASSERT_EQ(person.stops.size(), 1u);
    EXPECT_EQ(
        person.stops[0],
        "This file was created with a newer version of Orvane.  You need version 6406 to read this file");
    EXPECT_TRUE(doc.Controls().empty());
}

TEST(EventFile, EveryTruncationFailsCleanlyAndLeavesANewEvent) {
    const auto full = OldEventFile(6405);
    for (std::size_t n = 0; n < full.size(); ++n) {
        EventDocument doc;
        doc.SetName("before");
        const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        ASSERT_THROW(doc.Load(cut), FileError) << n;
        EXPECT_TRUE(doc.Controls().empty() && doc.Courses().empty() && doc.Classes().empty()) << n;
        EXPECT_EQ(doc.GetName(), "Name of the event goes here...") << n;
        EXPECT_TRUE(doc.RegistrationMarks().empty()) << n;
    }
}

TEST(EventFile, HugeCountInATinyFileIsRefused) {
    // A file without header (empty name, scale 2) announcing 65535 controls in 100 bytes.
    std::vector<std::uint8_t> bytes = {0x00, 0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF};
    bytes.resize(100, 0x01);
    EventDocument doc;
    EXPECT_THROW(doc.Load(bytes), FileError);
    EXPECT_TRUE(doc.Controls().empty());
}

TEST(EventFile, ListsLongerThanAnEventKeepsAreRefusedOnReadingAndWriting) {
    // A course entry takes 40 bytes in the file and several times that in memory.
    EventDocument doc;
    auto course = std::make_unique<CCourse>(&doc);
    course->SetName("Long");
    course->entries.resize(0xFFFF);
    CCourse* longest = doc.AddLoadedCourse(std::move(course));
    std::vector<std::uint8_t> bytes = doc.Save();
    EventDocument back;
    back.Load(bytes);
    EXPECT_EQ(back.Courses()[0].entries.size(), 0xFFFFu);

    // One entry more, written by someone else: the count sits before the entries, which the
    // empty class list follows.
    const std::size_t countAt = bytes.size() - 2 - 0xFFFF * 40 - 4;
    ASSERT_EQ(bytes[countAt - 2], 0xFF);
    bytes[countAt] = 0x00; // 65535 becomes 65536
    bytes[countAt + 1] = 0x00;
    bytes[countAt + 2] = 0x01;
    bytes.insert(bytes.end() - 2, 40, 0);
    try {
        back.Load(bytes);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::Format);
        EXPECT_EQ(e.reason(), "A list in the file holds more than 65535 entries.");
    }
    EXPECT_TRUE(back.Courses().empty());

    // Nor is such a list ever written.
    longest->entries.emplace_back();
    try {
        doc.Save();
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::Write);
        EXPECT_EQ(e.reason(), "A list in the file holds more than 65535 entries.");
    }
}

TEST(EventFile, InvalidAreasAndLegsAreDroppedBeforeWriting) {
    EventDocument doc;
    doc.OutOfBoundsAreas().push_back({});                           // no vertex
    doc.OutOfBoundsAreas().push_back({{{1, 1}}, 0, 0});             // one vertex: kept
    doc.Legs().push_back({"31", "", {{{0, 0}, 0}, {{1, 1}, 0}}});   // no to-code
    doc.Legs().push_back({"31", "32", {{{0, 0}, 0}}});              // one point
    doc.Legs().push_back({"31", "32", {{{0, 0}, 0}, {{5, 5}, 1}}}); // kept
    EventDocument back;
    back.Load(doc.Save());
    ASSERT_EQ(back.OutOfBoundsAreas().size(), 1u);
    ASSERT_EQ(back.Legs().size(), 1u);
    EXPECT_EQ(back.Legs()[0].points[1].kind, 1);
    EXPECT_EQ(doc.OutOfBoundsAreas().size(), 1u);
}

TEST(EventFile, TextOutsideTheAsciiRangeIsStoredInWindows1252) {
    EventDocument doc;
    doc.SetName("Sønderskov Ærø – Müller");
    EventDocument back;
    back.Load(doc.Save());
    EXPECT_EQ(back.GetName(), "Sønderskov Ærø – Müller");
}

} // namespace
