#include "CliFixture.h"

#include <filesystem>

namespace {

using SymbolsCliTest = CliFixture;

// The library the build generates beside the programs.
const std::string kLibrary = ORVANE_BINARY_DIR "/src/WORVSYMS.DAT";

TEST_F(SymbolsCliTest, ContactSheetAsPdfAndImages) {
    ASSERT_EQ(Run({"symbols", "--pdf", Path("sheet.pdf"), "--png", Path("png"), "--library", kLibrary}), 0)
        << err.str();
    const auto pdf = ReadWholeFile(Path("sheet.pdf"));
    ASSERT_GT(pdf.size(), 1000u);
    EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
    EXPECT_NE(out.str().find("182 symbols on 10 pages"), std::string::npos) << out.str();
    EXPECT_TRUE(std::filesystem::exists(dir / "png" / "8.1a.png"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "png"),
                            std::filesystem::directory_iterator()),
              182);
}

TEST_F(SymbolsCliTest, BadArgumentsAndAMissingLibrary) {
    EXPECT_EQ(Run({"symbols", "--pdf"}), 2);
    EXPECT_EQ(Run({"symbols", "--colour", "x"}), 2);
    EXPECT_EQ(Run({"symbols", "--pdf", Path("a.pdf"), "--library", Path("none.dat")}), 2);
    EXPECT_EQ(err.str(),
              "Cannot read symbols from file\n" + Path("none.dat") + ": No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(Path("a.pdf")));

    // A file where the folder for the pictures would go.
    Write("taken", "");
    EXPECT_EQ(Run({"symbols", "--png", Path("taken/png"), "--library", kLibrary}), 2);
    EXPECT_EQ(err.str(),
              "An unexpected error occurred while writing " + Path("taken/png") + ".\nNot a directory\n");
}

} // namespace
