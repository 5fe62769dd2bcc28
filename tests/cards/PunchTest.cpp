#include "cards/PunchDrawing.h"
#include "cards/Punches.h"
#include "graphics/RecordingSurface.h"
#include "listings/Listings.h"
#include "model/Control.h"
#include "platform/Archive.h"
#include "platform/DataDirectory.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

PunchPattern With(std::initializer_list<int> positions, std::size_t size = PunchPattern::kConventionalBytes) {
    PunchPattern p(size);
    for (int i : positions)
        p.Set(i);
    return p;
}

std::vector<int> SetPositions(const PunchPattern& p) {
    std::vector<int> v;
    for (int i = 0; i < static_cast<int>(p.bytes.size()) * 8; ++i)
        if (p.Test(i)) v.push_back(i);
    return v;
}

TEST(PunchPattern, PositionIsBitOfByteLeastSignificantFirst) {
    PunchPattern p;
    EXPECT_EQ(p.bytes, Bytes(11, 0));
    for (int i : {0, 7, 8, 80, 81, 87})
        p.Set(i);
    // Outside the bytes: nothing happens and nothing is set.
    for (int i : {-1, 88, 1000})
        p.Set(i);
    EXPECT_EQ(p.bytes, (Bytes{0x81, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x83}));
    EXPECT_EQ(SetPositions(p), (std::vector<int>{0, 7, 8, 80, 81, 87}));
    EXPECT_FALSE(p.Test(-1));
    EXPECT_FALSE(p.Test(88));

    p.Clear(7);
    p.Clear(88);
    EXPECT_EQ(p.bytes[0], 0x01);
    p.ClearAll();
    EXPECT_EQ(p.bytes, Bytes(11, 0));
}

TEST(PunchPattern, FillAllSetsTheNineByNineGridOnly) {
    PunchPattern conventional;
    conventional.FillAll();
    Bytes filled(10, 0xFF);
    filled.push_back(0x01);
    EXPECT_EQ(conventional.bytes, filled);

    PunchPattern emit(PunchPattern::kEmitBytes);
    emit.FillAll();
    filled.resize(19, 0);
    EXPECT_EQ(emit.bytes, filled);

    PunchPattern shortOne(3);
    shortOne.FillAll();
    EXPECT_EQ(shortOne.bytes, Bytes(3, 0xFF));
}

TEST(PunchPattern, CopyKeepsTheDestinationsSize) {
    PunchPattern conventional = With({1, 80});
    conventional.CopyFrom(With({2, 148}, PunchPattern::kEmitBytes));
    EXPECT_EQ(conventional.bytes.size(), 11u);
    EXPECT_EQ(SetPositions(conventional), std::vector<int>{2});

    PunchPattern emit = With({3, 148}, PunchPattern::kEmitBytes);
    emit.CopyFrom(With({4, 80}));
    EXPECT_EQ(emit.bytes.size(), 19u);
    EXPECT_EQ(SetPositions(emit), (std::vector<int>{4, 80}));
}

TEST(PunchPattern, EqualsComparesTheFirstOnesBytesWhileRecordsCompareExactly) {
    const PunchPattern conventional = With({1, 80});
    const PunchPattern sameStart = With({1, 80}, PunchPattern::kEmitBytes);
    const PunchPattern longer = With({1, 80, 148}, PunchPattern::kEmitBytes);
    EXPECT_TRUE(conventional.Equals(sameStart));
    EXPECT_TRUE(sameStart.Equals(conventional)); // the missing bytes count as zero
    EXPECT_TRUE(conventional.Equals(longer));
    EXPECT_FALSE(longer.Equals(conventional));
    EXPECT_FALSE(conventional.Equals(With({1})));

    EXPECT_FALSE(conventional == sameStart);
    EXPECT_TRUE(conventional == With({1, 80}));

    // So a control whose own pattern became an EMIT backup pattern counts as changed.
    CControl before(nullptr);
    before.usesPredefinedPunch = false;
    before.punch = conventional;
    CControl after(before);
    after.punch = sameStart;
    EXPECT_FALSE(before == after);
}

TEST(PunchPattern, StoredFormIsTheSizeByteThenTheBytes) {
    ArchiveWriter w;
    With({0, 80}).Write(w);
    With({148}, PunchPattern::kEmitBytes).Write(w);
    PunchPattern(300).Write(w); // the size byte holds no more than 255
    const Bytes stored = w.Take();
    ASSERT_EQ(stored.size(), 12u + 20u + 256u);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 12), (Bytes{11, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01}));
    EXPECT_EQ(stored[12], 19);
    EXPECT_EQ(stored[12 + 19], 0x10);
    EXPECT_EQ(stored[32], 255);

    ArchiveReader r(stored);
    PunchPattern p;
    p.Read(r);
    EXPECT_EQ(p, With({0, 80}));
    p.Read(r);
    EXPECT_EQ(p, With({148}, PunchPattern::kEmitBytes));

    const Bytes shortData = {19, 1, 2, 3};
    ArchiveReader s(shortData);
    EXPECT_THROW(p.Read(s), FileError);
    EXPECT_EQ(p, With({148}, PunchPattern::kEmitBytes));
}

// The table of backup positions as the card shows it: code − offset for the runs, single codes
// by name. Written apart from the program's own table.
int ExpectedEmitPosition(int code) {
    const struct {
        int first, last, minus;
    } runs[] = {{31, 38, 30},   {39, 65, 29},   {69, 84, 31},  {90, 94, 31},
                {100, 104, 31}, {105, 168, 29}, {169, 176, 28}};
    for (const auto& run : runs)
        if (code >= run.first && code <= run.last) return code - run.minus;
    const std::pair<int, int> singles[] = {{67, 37}, {85, 56}, {87, 57}, {88, 58},
                                           {95, 66}, {96, 67}, {97, 68}};
    for (const auto& [c, position] : singles)
        if (code == c) return position;
    return -1;
}

bool ExpectedValid(int code) {
    return (code >= 31 && code <= 65) || code == 67 || (code >= 69 && code <= 85) || code == 87 ||
           code == 88 || (code >= 90 && code <= 97) || (code >= 100 && code <= 176);
}

TEST(EmitCodes, EveryCodeHasTheTablesValidityAndPosition) {
    std::vector<int> valid;
    for (int code = -2; code <= 200; ++code) {
        EXPECT_EQ(IsValidEmitCode(code), ExpectedValid(code)) << code;
        EXPECT_EQ(EmitBackupPosition(code), ExpectedEmitPosition(code)) << code;
        if (ExpectedValid(code)) valid.push_back(code);
    }
    EXPECT_EQ(ValidEmitCodes(), valid);
}

TEST(EmitCodes, EdgesOfTheRanges) {
    EXPECT_EQ(EmitBackupPosition(31), 1);    // row 0, second column from the right
    EXPECT_EQ(EmitBackupPosition(176), 148); // row 14, ninth column from the right
    for (int code : {66, 68, 86, 89, 98, 99, 30, 177})
        EXPECT_FALSE(IsValidEmitCode(code)) << code;
    for (int code : {65, 67, 97, 100})
        EXPECT_TRUE(IsValidEmitCode(code)) << code;
}

TEST(EmitCodes, BackupPatternFromText) {
    const struct {
        const char* text;
        std::vector<int> positions;
    } cases[] = {
        {"31", {1}}, {" 176x", {148}}, {"+100", {69}}, {"66", {}},
        {"abc", {}}, {"", {}},         {"-31", {}},    {"1000", {}},
    };
    for (const auto& c : cases) {
        const PunchPattern p = EmitBackupPattern(c.text);
        EXPECT_EQ(p.bytes.size(), PunchPattern::kEmitBytes) << c.text;
        EXPECT_EQ(SetPositions(p), c.positions) << c.text;
    }
}

PredefinedPunches TwoPunches() {
    PredefinedPunches set;
    set.Add({"31", With({0, 80})});
    set.Add({"Æ1", PunchPattern()});
    return set;
}

// What TwoPunches is on file: count, then code and pattern of each; "Æ" is 0xC6 in Windows-1252.
const Bytes kTwoPunchesFile = {2,    0, 2,    '3', '1', 11, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0x01, 2, 0xC6, '1', 11,  0,  0,    0, 0, 0, 0, 0, 0, 0, 0, 0};

PredefinedPunches Loaded(const Bytes& bytes) {
    PredefinedPunches set;
    set.Load(bytes);
    return set;
}

TEST(PredefinedPunches, FileRoundTrip) {
    EXPECT_EQ(TwoPunches().Save(), kTwoPunchesFile);
    EXPECT_EQ(Loaded(kTwoPunchesFile).Punches(), TwoPunches().Punches());

    // A byte Windows-1252 leaves undefined comes back as it was.
    const Bytes undefinedByte = {1, 0, 2, 0x81, 'A', 0};
    EXPECT_EQ(Loaded(undefinedByte).Save(), undefinedByte);

    EXPECT_EQ(PredefinedPunches().Save(), (Bytes{0, 0}));
    EXPECT_TRUE(Loaded({0, 0}).empty());

    // A count in 32 bits; the pattern keeps the size the file gives it.
    const PredefinedPunches wide = Loaded({0xFF, 0xFF, 2, 0, 0, 0, 1, 'A', 0, 0, 0});
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide.Punches()[0].code, "A");
    EXPECT_TRUE(wide.Punches()[0].pattern.bytes.empty());
    EXPECT_EQ(wide.Punches()[1], (CStandardPunch{"", PunchPattern(0)}));
}

TEST(PredefinedPunches, ShortOrImpossibleFilesLeaveAnEmptySet) {
    const auto refused = [](const Bytes& bytes, const std::string& what) {
        PredefinedPunches set = TwoPunches();
        EXPECT_THROW(set.Load(bytes), FileError) << what;
        EXPECT_TRUE(set.empty()) << what;
    };
    for (std::size_t n = 0; n < kTwoPunchesFile.size(); ++n)
        refused({kTwoPunchesFile.begin(), kTwoPunchesFile.begin() + static_cast<std::ptrdiff_t>(n)},
                std::to_string(n) + " bytes");
    refused({3, 0, 0, 0, 0, 0}, "count beyond the file");
    refused({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}, "32-bit count of 4 G");
    refused({1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0}, "code of 4 GB");
    refused({1, 0, 0, 200, 1, 2}, "pattern longer than the file");
}

class PunchFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("orvane-punches-" + std::to_string(::getpid()));
        fs::create_directories(root / "program");
        dirs = {(root / "program").string(), (root / "installed").string(), (root / "user").string()};
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    DataDirectories dirs;
};

TEST_F(PunchFileTest, SavedSetLoadsAgainFromBesideTheProgram) {
    ASSERT_TRUE(SavePunches(TwoPunches(), dirs).ok);
    EXPECT_EQ(ReadWholeFile((root / "program" / "PUNCHES.DAT").string()), kTwoPunchesFile);
    PredefinedPunches set;
    EXPECT_TRUE(LoadPunches(set, dirs).ok);
    EXPECT_EQ(set.Punches(), TwoPunches().Punches());
}

TEST_F(PunchFileTest, MissingOrBrokenFileGivesAnEmptySetAndSaysWhich) {
    const std::string file = (root / "program" / "PUNCHES.DAT").string();
    PredefinedPunches set = TwoPunches();
    auto r = LoadPunches(set, dirs);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.missing); // beside the program, only no punches kept yet
    EXPECT_EQ(r.message, "Failed to open document.\n" + file + ": No such file or directory");
    EXPECT_TRUE(set.empty());

    // One punch, cut short in its code.
    WriteFileAtomically(file, {1, 0, 5, 'x'});
    set = TwoPunches();
    r = LoadPunches(set, dirs);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.missing);
    EXPECT_EQ(r.message, "Unexpected file format.\n" + file + ": The file ends too early.");
    EXPECT_TRUE(set.empty());
}

TEST_F(PunchFileTest, ASetLongerThanAnyKeptIsRefusedBeforeItIsBuilt) {
    // 0x10000 punches of an empty code and an empty pattern: each two bytes on file.
    Bytes file{0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00};
    file.resize(file.size() + 2 * 0x10000, 0);
    PredefinedPunches set;
    try {
        set.Load(file);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::Format);
        EXPECT_EQ(e.reason(), "A list in the file holds more than 65535 entries.");
    }
    EXPECT_TRUE(set.empty());
}

TEST_F(PunchFileTest, SaveFailureSaysWhyAndKeepsTheOldFile) {
    const std::string absent = (root / "absent" / "PUNCHES.DAT").string();
    auto r = SavePunchesFile(TwoPunches(), absent);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message,
              "An unexpected error occurred while writing " + absent + ".\nNo such file or directory");
    // A folder in the file's place: the new file is written but cannot replace it.
    fs::create_directories(root / "program" / "PUNCHES.DAT" / "inside");
    r = SavePunches(TwoPunches(), dirs);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "An unexpected error occurred while writing " +
                             (root / "program" / "PUNCHES.DAT").string() + ".\nIs a directory");
    EXPECT_TRUE(fs::is_directory(root / "program" / "PUNCHES.DAT"));
}

TEST_F(PunchFileTest, EditsGoToThePersonsCopyWhenTheProgramFolderIsNotWritable) {
    fs::create_directories(root / "installed");
    WriteFileAtomically((root / "installed" / "PUNCHES.DAT").string(), {0, 0});
    dirs.program = (root / "read-only").string(); // does not exist: cannot take a file
    PredefinedPunches set = TwoPunches();
    EXPECT_TRUE(LoadPunches(set, dirs).ok);
    EXPECT_TRUE(set.empty());

    ASSERT_TRUE(SavePunches(TwoPunches(), dirs).ok);
    EXPECT_EQ(ReadWholeFile((root / "user" / "PUNCHES.DAT").string()), kTwoPunchesFile);
    EXPECT_EQ(ReadWholeFile((root / "installed" / "PUNCHES.DAT").string()), (Bytes{0, 0}));
    EXPECT_TRUE(LoadPunches(set, dirs).ok);
    EXPECT_EQ(set.size(), 2u);
}

TEST(ControlPattern, OwnPatternOrTheFirstPredefinedWithExactlyTheCode) {
    PredefinedPunches set;
    set.Add({"32", With({5})});
    set.Add({"31", With({1})});
    set.Add({"31", With({2})});
    CControl control(nullptr);
    control.SetName("31");
    control.punch = With({7, 8});

    control.usesPredefinedPunch = false;
    EXPECT_EQ(ControlPattern(control, set), With({7, 8}));
    control.usesPredefinedPunch = true;
    EXPECT_EQ(ControlPattern(control, set), With({1}));

    // Codes are compared byte for byte: "a1" is not "A1".
    set.Add({"a1", With({3})});
    control.SetName("A1");
    EXPECT_EQ(ControlPattern(control, set), PunchPattern(PunchPattern::kConventionalBytes));
    EXPECT_EQ(ControlPattern(control, PredefinedPunches()), PunchPattern(PunchPattern::kConventionalBytes));
}

std::vector<std::pair<Point, Point>> Lines(const RecordingSurface& s) {
    std::vector<std::pair<Point, Point>> v;
    for (const auto& c : s.Named("Line"))
        v.emplace_back(c.points[0], c.points[1]);
    return v;
}

TEST(PunchDrawing, ConventionalGridLinesAndDotsInTheirCells) {
    // 100 units square, y up: a cell is 1000 / 9 / 10 = 11.1 units, written as 111 tenths.
    RecordingSurface s;
    DrawPunchPattern(s, With({0, 40, 80, 87}), {0, 100, 100, 0}, true);

    const auto fills = s.Named("FillRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].points, (std::vector<Point>{{0, 100}, {100, 0}}));
    EXPECT_EQ(fills[0].values, std::vector<std::int64_t>{kWhite});

    const auto lines = s.Named("Line");
    ASSERT_EQ(lines.size(), 16u + 3u);
    const std::int32_t at[] = {11, 22, 33, 44, 55, 66, 77, 88};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(lines[k].points, (std::vector<Point>{{at[k], 100}, {at[k], 0}})) << k;
        EXPECT_EQ(lines[8 + k].points, (std::vector<Point>{{0, 100 - at[k]}, {100, 100 - at[k]}})) << k;
        EXPECT_EQ(lines[k].pen.style, PenStyle::Dot);
    }
    // Position 0 in the top-left cell, 40 in the middle, 80 in the bottom-right; 87 lies
    // outside the grid. Dots are rounded: 111 × 8 / 10 = 88.8 takes 89.
    const std::vector<std::pair<Point, Point>> dots = {
        {{5, 95}, {6, 95}}, {{49, 51}, {50, 51}}, {{94, 6}, {95, 6}}};
    const auto all = Lines(s);
    EXPECT_EQ(std::vector(all.begin() + 16, all.end()), dots);
    for (std::size_t i = 16; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].pen.width, 11);
        EXPECT_EQ(lines[i].pen.style, PenStyle::Solid);
        EXPECT_EQ(lines[i].pen.cap, PenCap::Round);
        EXPECT_EQ(lines[i].pen.color, kBlack);
    }

    RecordingSurface plain;
    DrawPunchPattern(plain, With({0}), {0, 100, 100, 0}, false);
    EXPECT_EQ(Lines(plain), (std::vector<std::pair<Point, Point>>{{{5, 95}, {6, 95}}}));
    EXPECT_EQ(plain.Calls().back().op, "RestoreState");
}

TEST(PunchDrawing, EmitCardLinesLeaveTheFieldOpenAndRingsSitInTheirCells) {
    // 1000 wide, 1490 high: ten card rows take 993 units, so row k lies 99.3 × k below the top.
    RecordingSurface s;
    DrawEmitPattern(s, EmitBackupPattern("31"), {0, 1490, 1000, 0}, true);
    PunchPattern two = EmitBackupPattern("176");
    two.Set(EmitBackupPosition(91));
    DrawEmitPattern(s, two, {0, 1490, 1000, 0}, false);

    const auto lines = s.Named("Line");
    ASSERT_EQ(lines.size(), 26u); // the second card has no card lines
    for (const auto& l : lines) {
        EXPECT_EQ(l.pen.color, Rgb(192, 192, 192));
        EXPECT_EQ(l.pen.width, 0);
    }
    const auto all = Lines(s);
    const auto has = [&](Point a, Point b) {
        return std::find(all.begin(), all.end(), std::pair{a, b}) != all.end();
    };
    EXPECT_TRUE(has({100, 1490}, {100, 0}));
    EXPECT_TRUE(has({500, 1490}, {500, 994})); // stops at the field's top
    EXPECT_TRUE(has({500, 696}, {500, 0}));    // resumes at its bottom
    EXPECT_TRUE(has({0, 1391}, {1000, 1391}));
    EXPECT_TRUE(has({0, 895}, {400, 895})); // rows 6 and 7 stop at the field's left edge
    EXPECT_TRUE(has({600, 895}, {1000, 895}));
    EXPECT_TRUE(has({0, 795}, {400, 795}));
    EXPECT_TRUE(has({600, 795}, {1000, 795}));
    EXPECT_TRUE(has({0, 100}, {1000, 100}));

    const auto rects = s.Named("Rectangle");
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects[0].points, (std::vector<Point>{{400, 994}, {600, 696}}));
    EXPECT_EQ(rects[0].pen.width, 0);
    EXPECT_EQ(rects[0].pen.color, kBlack);
    EXPECT_EQ(rects[0].brush.style, BrushStyle::Null);
    EXPECT_EQ(rects[1].points, (std::vector<Point>{{0, 1490}, {1000, 0}}));
    EXPECT_EQ(rects[1].pen.width, 16);
    EXPECT_EQ(rects[3].points, rects[1].points);

    // Code 31 (position 1) in row 0, second column from the right; 91 (position 60) at the right
    // of row 6, 993 × 6 / 10 = 595.8 rounded to 596 below the top; 176 (position 148) in row
    // 14, ninth from the right.
    const auto rings = s.Named("Ellipse");
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_EQ(rings[0].points, (std::vector<Point>{{808, 1482}, {891, 1400}}));
    EXPECT_EQ(rings[1].points, (std::vector<Point>{{908, 886}, {991, 804}}));
    EXPECT_EQ(rings[2].points, (std::vector<Point>{{108, 92}, {191, 10}}));
    EXPECT_EQ(rings[0].pen.width, 11);
    EXPECT_EQ(rings[0].brush.style, BrushStyle::Null);
}

TEST(PunchOverview, OneRowPerPunchWithItsCodeAndPattern) {
    const ListingTable empty = listings::PunchOverview(PredefinedPunches());
    ASSERT_EQ(empty.rows.size(), 1u);
    EXPECT_EQ(empty.titleId, 109);
    EXPECT_EQ(empty.title, "Predefined punches listing");
    EXPECT_FALSE(empty.eventNameInReport);
    ASSERT_EQ(empty.columns.size(), 2u);
    EXPECT_EQ(empty.columns[0].width, 40);
    EXPECT_EQ(empty.columns[1].width, 50);
    EXPECT_EQ(empty.Text(0, 0), "");
    EXPECT_EQ(empty.Text(0, 1), "Punch pattern");
    EXPECT_EQ(empty.rows[0].cells[1].kind, CellKind::HeaderCentred);
    EXPECT_EQ(empty.rows[0].height, (RowHeight{67, 1, -1})); // 50 points at 96 dots per inch

    const ListingTable t = listings::PunchOverview(TwoPunches(), 120);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.Text(1, 0), "31");
    EXPECT_EQ(t.Text(1, 1), "0 80");
    EXPECT_EQ(t.rows[1].cells[0].kind, CellKind::HeaderCentred);
    EXPECT_EQ(t.rows[1].cells[1].kind, CellKind::Punch);
    EXPECT_EQ(t.rows[1].cells[1].punch, With({0, 80}));
    EXPECT_EQ(t.Text(2, 0), "Æ1");
    EXPECT_EQ(t.Text(2, 1), "");
    for (const auto& row : t.rows)
        EXPECT_EQ(row.height, (RowHeight{83, 1, -1}));
}

// ORVANE_UPDATE_SEEDS=1 writes the fuzz seeds again.
TEST(PredefinedPunches, FuzzSeedsAreCurrent) {
    PredefinedPunches mixed = TwoPunches();
    mixed.Add({"", EmitBackupPattern("176")});
    mixed.Add({"100", With({})});
    const std::vector<std::pair<std::string, Bytes>> seeds = {
        {"empty.dat", PredefinedPunches().Save()},
        {"two.dat", kTwoPunchesFile},
        {"mixed.dat", mixed.Save()},
        {"wide-count.dat", {0xFF, 0xFF, 1, 0, 0, 0, 3, 'A', 'B', 'C', 2, 0xF0, 0x0F}},
        {"undefined-byte.dat", {1, 0, 2, 0x81, 'A', 0}},
    };
    const fs::path dir = fs::path(ORVANE_SOURCE_DIR) / "fuzz" / "corpus" / "punches";
    const char* update = std::getenv("ORVANE_UPDATE_SEEDS");
    for (const auto& [name, bytes] : seeds) {
        if (update && *update == '1') {
            fs::create_directories(dir);
            WriteFileAtomically((dir / name).string(), bytes);
        }
        EXPECT_EQ(ReadWholeFile((dir / name).string()), bytes) << name;
        EXPECT_NO_THROW(Loaded(bytes)) << name;
    }
}

} // namespace
