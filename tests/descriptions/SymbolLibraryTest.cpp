#include "descriptions/SymbolLibrary.h"
#include "platform/Archive.h"
#include "platform/DataDirectory.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A symbol as the file stores it: strings as Windows-1252 bytes, the eight words as written.
struct StoredSymbol {
    std::string code = "1.1";
    std::string danish = "Dansk";
    std::string english = "English";
    std::string german = "Deutsch";
    std::string french = "Fran\347ais"; // ç
    std::string italian = "Italiano";
    std::string swedish = "Svenska";
    std::string australian = "Aussie";
    std::int16_t words[7] = {80, 40, 10, 30, 8, 1000, 500};
    std::uint16_t pictureFlag = 0;
    std::vector<std::uint8_t> metafile;
};

// A small metafile: header, one LineTo, end of file.
std::vector<std::uint8_t> Metafile() {
    ArchiveWriter m;
    for (std::uint16_t w : {1, 9, 0x300})
        m.U16(w);
    m.U32(17); // total size in words
    m.U16(0);
    m.U32(5);
    m.U16(0);
    for (std::uint16_t w : {5, 0, 0x213, 40, 30, 3, 0, 0})
        m.U16(w);
    return m.Take();
}

StoredSymbol WithPicture(std::string code) {
    StoredSymbol s;
    s.code = std::move(code);
    s.pictureFlag = 1;
    s.metafile = Metafile();
    return s;
}

// Writes a library file of any version the way that version was written; version 0 is the
// headerless form.
std::vector<std::uint8_t> LibraryFile(int version, const std::vector<StoredSymbol>& symbols) {
    ArchiveWriter ar;
    if (version != 0) {
        ar.U32(0x0000C0DE);
        ar.U32(static_cast<std::uint32_t>(version));
    }
    ar.Count(symbols.size());
    bool first = true;
    for (const auto& s : symbols) {
        if (first) {
            ar.U16(0xFFFF);
            ar.U16(0);
            ar.U16(7);
            ar.RawString("CSymbol");
            ar.Data().erase(ar.Data().end() - 8); // the class name has no length byte
        } else {
            ar.U16(0x8001);
        }
        first = false;
        for (const auto* text : {&s.code, &s.danish, &s.english, &s.german, &s.french, &s.italian})
            ar.RawString(*text);
        if (version >= 611) ar.RawString(s.swedish);
        if (version >= 6105) ar.RawString(s.australian);
        for (std::int16_t w : s.words)
            ar.U16(static_cast<std::uint16_t>(w));
        ar.U16(s.pictureFlag);
        ar.Bytes(s.metafile.data(), s.metafile.size());
    }
    return ar.Take();
}

CSymbolLibrary Loaded(const std::vector<std::uint8_t>& bytes) {
    CSymbolLibrary lib;
    lib.Load(bytes);
    return lib;
}

std::vector<std::string> Codes(const CSymbolLibrary& lib) {
    std::vector<std::string> codes;
    for (const auto& s : lib.Symbols())
        codes.push_back(s->code);
    return codes;
}

TEST(SymbolLibrary, CurrentFileRoundTripsByteForByte) {
    auto plain = StoredSymbol{};
    plain.code = "1.2";
    plain.danish = "S\xF8"; // ø
    plain.german = "\x81";  // undefined in Windows-1252: kept as it is
    const auto file = LibraryFile(6405, {WithPicture("1.1"), plain, WithPicture("8.1a")});

    const auto lib = Loaded(file);
    ASSERT_EQ(Codes(lib), (std::vector<std::string>{"1.1", "1.2", "8.1a"}));
    const CSymbol& first = *lib.Symbols()[0];
    EXPECT_EQ(first.frenchTitle, "Français");
    EXPECT_EQ(first.australianTitle, "Aussie");
    EXPECT_EQ(first.GetScale(), (SymbolScale{80, 40, 10, 30}));
    EXPECT_EQ(first.mappingMode, 8);
    EXPECT_EQ(first.xExtent, 1000);
    EXPECT_EQ(first.yExtent, 500);
    EXPECT_EQ(first.metafile, Metafile());
    EXPECT_EQ(lib.Symbols()[1]->danishTitle, "Sø");
    EXPECT_FALSE(lib.Symbols()[1]->HasPicture());

    EXPECT_EQ(lib.Save(), file);
}

struct VersionCase {
    int version; // 0: no header
    const char* swedish;
    const char* australian;
};

class OldLibraryFile : public ::testing::TestWithParam<VersionCase> {};

TEST_P(OldLibraryFile, ReadsItsTitlesAndFillsTheRest) {
    const auto& c = GetParam();
    const auto lib = Loaded(LibraryFile(c.version, {WithPicture("1.1"), StoredSymbol{}}));
    ASSERT_EQ(lib.size(), 2u);
    for (const auto& s : lib.Symbols()) {
        EXPECT_EQ(s->code, "1.1");
        EXPECT_EQ(s->italianTitle, "Italiano");
        EXPECT_EQ(s->swedishTitle, c.swedish);
        EXPECT_EQ(s->australianTitle, c.australian);
        EXPECT_EQ(s->offsetY, 30);
    }
    EXPECT_EQ(lib.Symbols()[0]->metafile, Metafile());
    // Saved in the current version, everything read comes back.
    const auto again = Loaded(lib.Save());
    for (std::size_t i = 0; i < lib.size(); ++i)
        EXPECT_EQ(*again.Symbols()[i], *lib.Symbols()[i]);
}

INSTANTIATE_TEST_SUITE_P(SymbolLibrary, OldLibraryFile,
                         ::testing::Values(VersionCase{0, "", "English"}, VersionCase{600, "", "English"},
                                           VersionCase{610, "", "English"},
                                           VersionCase{611, "Svenska", "English"},
                                           VersionCase{6104, "Svenska", "English"},
                                           VersionCase{6105, "Svenska", "Aussie"}));

TEST(SymbolLibrary, LoadSortsBySortKeyAndFindTakesTheFirstExactCode) {
    std::vector<StoredSymbol> stored;
    for (const char* code : {"8.1a", "1.10", "12", "1.2", "1.1", "a", "A"}) {
        StoredSymbol s;
        s.code = code;
        stored.push_back(s);
    }
    stored.back().english = "second 1.1";
    stored.back().code = "1.1";
    auto lib = Loaded(LibraryFile(6405, stored));
    EXPECT_EQ(Codes(lib), (std::vector<std::string>{"1.1", "1.1", "1.2", "1.10", "12", "8.1a", "a"}));

    ASSERT_NE(lib.Find("1.1"), nullptr);
    EXPECT_EQ(lib.Find("1.1"), lib.Symbols()[0].get());
    EXPECT_EQ(lib.Find("1.1")->englishTitle, "English");
    EXPECT_EQ(lib.Find("A"), nullptr);
    EXPECT_EQ(lib.Find("1.1 "), nullptr);

    lib.SetLanguage(SymbolLanguage::EnglishAustralia);
    EXPECT_EQ(lib.DisplayString(*lib.Find("12")), "12 Aussie");

    // A new symbol goes to the end until the library is sorted again.
    auto added = std::make_unique<CSymbol>();
    added->code = "0.1";
    const CSymbol* p = &lib.Add(std::move(added));
    EXPECT_EQ(lib.Symbols().back().get(), p);
    lib.Sort();
    EXPECT_EQ(lib.Symbols().front().get(), p);
}

TEST(SymbolLibrary, NegativeWordsSurviveASave) {
    StoredSymbol stored;
    stored.words[0] = 120;
    stored.words[1] = 150;
    stored.words[2] = -10; // 0xFFF6 in the file
    stored.words[3] = -25;
    const auto lib = Loaded(LibraryFile(6405, {stored}));
    EXPECT_EQ(lib.Symbols()[0]->GetScale(), (SymbolScale{120, 150, -10, -25}));

    CSymbolLibrary made;
    auto s = std::make_unique<CSymbol>();
    s->SetScale(EnlargedScale(AppliedScale(100, 120)));
    made.Add(std::move(s));
    const auto again = Loaded(made.Save());
    EXPECT_EQ(again.Symbols()[0]->GetScale(), (SymbolScale{110, 132, -5, -16}));
}

TEST(SymbolLibrary, PictureFlagWithAnEmptyMetafileIsNoPicture) {
    auto stored = StoredSymbol{};
    stored.pictureFlag = 1;
    stored.metafile.assign(18, 0); // total size 0
    const auto lib = Loaded(LibraryFile(6405, {stored}));
    EXPECT_FALSE(lib.Symbols()[0]->HasPicture());
    EXPECT_EQ(lib.Save(), LibraryFile(6405, {StoredSymbol{}}));
}

TEST(SymbolLibrary, MetafileWhoseHeaderDisagreesIsStoredWithItsOwnLength) {
    CSymbolLibrary lib;
    auto odd = std::make_unique<CSymbol>();
    odd->code = "1.1";
    odd->metafile = Metafile();
    odd->metafile.pop_back(); // 33 bytes, the header says 34
    lib.Add(std::move(odd));
    auto wrong = std::make_unique<CSymbol>();
    wrong->code = "1.2";
    wrong->metafile = Metafile();
    wrong->metafile[6] = 100;
    lib.Add(std::move(wrong));
    auto stub = std::make_unique<CSymbol>();
    stub->code = "1.3";
    stub->metafile = {1, 2, 3};
    lib.Add(std::move(stub));

    const auto again = Loaded(lib.Save());
    auto padded = Metafile();
    padded.back() = 0;
    EXPECT_EQ(again.Symbols()[0]->metafile, padded);
    EXPECT_EQ(again.Symbols()[1]->metafile, Metafile());
    EXPECT_FALSE(again.Symbols()[2]->HasPicture());
}

// Every load below must fail and leave nothing of the earlier library behind.
void ExpectRefused(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    CSymbolLibrary lib;
    lib.Load(LibraryFile(6405, {StoredSymbol{}}));
    EXPECT_THROW(lib.Load(bytes), FileError) << what;
    EXPECT_TRUE(lib.empty()) << what;
}

TEST(SymbolLibrary, EveryTruncationIsRefused) {
    const auto file = LibraryFile(6405, {WithPicture("1.1"), StoredSymbol{}});
    for (std::size_t n = 0; n < file.size(); ++n)
        ExpectRefused({file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n)},
                      std::to_string(n) + " bytes");
}

TEST(SymbolLibrary, MalformedFilesAreRefused) {
    const auto good = LibraryFile(6405, {WithPicture("1.1"), StoredSymbol{}});
    // Magic, version, count; then the first tag, its schema, the class name's length and name.
    constexpr std::size_t kTag = 10, kSchema = 12, kName = 16;
    const std::size_t secondTag = LibraryFile(6405, {WithPicture("1.1")}).size();
    const std::size_t metafileSize = secondTag - Metafile().size() + 6;
    ASSERT_EQ(good[secondTag], 0x01);
    ASSERT_EQ(good[metafileSize], 17);

    const auto changed = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
        auto f = good;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            f.at(at + i) = bytes[i];
        return f;
    };
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"another class", changed(kName + 6, {'x'})},
        {"another schema", changed(kSchema, {1})},
        {"class name length", changed(kSchema + 2, {8})},
        {"first object by class index", changed(kTag, {0x01, 0x80})},
        {"class declared twice", changed(secondTag, {0xFF, 0xFF})},
        {"reference to an object", changed(secondTag, {0x02, 0x00})},
        {"null object", changed(secondTag, {0x00, 0x00})},
        {"metafile longer than the file", changed(metafileSize, {18})},
        {"metafile shorter than its header", changed(metafileSize, {8})},
        {"metafile of 4 GiB words", changed(metafileSize, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"count beyond the file", changed(8, {3})},
        {"32-bit count", changed(8, {0xFF, 0xFF})},
        {"headerless count beyond the file", {0x05, 0x00, 0xFF, 0xFF}},
        {"magic without a version", {0xDE, 0xC0, 0x00, 0x00, 0x01}},
    };
    for (const auto& c : cases)
        ExpectRefused(c.file, c.name);
}

class SymbolFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("orvane-symbols-" + std::to_string(::getpid()));
        fs::create_directories(root / "program");
        dirs = {(root / "program").string(), (root / "installed").string(), (root / "user").string()};
    }
    void TearDown() override { fs::remove_all(root); }

    static CSymbolLibrary OneSymbol() {
        CSymbolLibrary lib;
        auto s = std::make_unique<CSymbol>();
        s->code = "1.1";
        lib.Add(std::move(s));
        return lib;
    }

    fs::path root;
    DataDirectories dirs;
};

TEST_F(SymbolFileTest, DeletingTheLastSymbolWritesCountZero) {
    auto lib = OneSymbol();
    ASSERT_TRUE(SaveSymbolLibrary(lib, dirs).ok);
    lib.Remove(lib.Symbols()[0].get());
    const auto r = SaveSymbolLibrary(lib, dirs);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(ReadWholeFile((root / "program" / "WORVSYMS.DAT").string()),
              (std::vector<std::uint8_t>{0xDE, 0xC0, 0, 0, 0x05, 0x19, 0, 0, 0, 0}));
}

TEST_F(SymbolFileTest, MissingOrBrokenFileLeavesAnEmptyLibraryAndSaysWhich) {
    const std::string file = (root / "program" / "WORVSYMS.DAT").string();
    auto lib = OneSymbol();
    auto r = LoadSymbolLibrary(lib, dirs);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.missing);
    EXPECT_EQ(r.message, "Cannot read symbols from file\n" + file + ": No such file or directory");
    EXPECT_TRUE(lib.empty());

    WriteFileAtomically(file, {0xDE, 0xC0, 0, 0, 0x05});
    lib = OneSymbol();
    r = LoadSymbolLibrary(lib, dirs);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.missing);
    EXPECT_EQ(r.message, "Cannot read symbols from file\n" + file + ": The file ends too early.");
    EXPECT_TRUE(lib.empty());
}

TEST_F(SymbolFileTest, FileThatCannotBeCreatedGivesMessage18WithTheReason) {
    const std::string file = (root / "absent" / "WORVSYMS.DAT").string();
    const auto r = SaveSymbolLibraryFile(OneSymbol(), file);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Cannot open symbol file for write.\n" + file + ": No such file or directory");
}

TEST_F(SymbolFileTest, ErrorWhileWritingSaysWhich) {
    // A folder in the file's place: the new file is written but cannot replace it.
    const std::string file = (root / "program" / "WORVSYMS.DAT").string();
    fs::create_directories(root / "program" / "WORVSYMS.DAT" / "inside");
    const auto r = SaveSymbolLibrary(OneSymbol(), dirs);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "An unexpected error occurred while writing " + file + ".\nIs a directory");
}

TEST_F(SymbolFileTest, EditsGoToThePersonsCopyWhenTheProgramFolderIsNotWritable) {
    fs::create_directories(root / "installed");
    WriteFileAtomically((root / "installed" / "WORVSYMS.DAT").string(), CSymbolLibrary{}.Save());
    dirs.program = (root / "read-only").string(); // does not exist: cannot take a file

    CSymbolLibrary lib;
    EXPECT_TRUE(LoadSymbolLibrary(lib, dirs).ok);
    EXPECT_TRUE(lib.empty());
    lib = OneSymbol();
    ASSERT_TRUE(SaveSymbolLibrary(lib, dirs).ok);
    EXPECT_TRUE(fs::exists(root / "user" / "WORVSYMS.DAT"));

    CSymbolLibrary again;
    EXPECT_TRUE(LoadSymbolLibrary(again, dirs).ok);
    EXPECT_EQ(Codes(again), std::vector<std::string>{"1.1"});
}

// The fuzz seeds are files of every version. ORVANE_UPDATE_SEEDS=1 writes them again.
TEST(SymbolLibrary, FuzzSeedsAreCurrent) {
    CSymbolLibrary current =
        Loaded(LibraryFile(6405, {WithPicture("1.1"), StoredSymbol{}, WithPicture("8.1a")}));
    auto negative = std::make_unique<CSymbol>(*current.Symbols()[0]);
    negative->code = "1.2";
    negative->SetScale(AppliedScale(130, 110));
    current.Add(std::move(negative));
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds = {
        {"headerless.dat", LibraryFile(0, {WithPicture("1.1"), StoredSymbol{}})},
        {"v611.dat", LibraryFile(611, {WithPicture("1.1"), StoredSymbol{}})},
        {"v6105.dat", LibraryFile(6105, {WithPicture("2.3"), StoredSymbol{}})},
        {"v6405.dat", current.Save()},
        {"empty.dat", CSymbolLibrary{}.Save()},
    };
    const fs::path dir = fs::path(ORVANE_SOURCE_DIR) / "fuzz" / "corpus" / "symbols";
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
