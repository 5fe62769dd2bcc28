#include "platform/FileIO.h"
#include "platform/FileError.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FileIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("orvane-fileio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileIOTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const auto path = (dir / "event.wcd").string();
    WriteFileAtomically(path, {1, 2, 3});
    WriteFileAtomically(path, {4, 5});
    EXPECT_EQ(ReadWholeFile(path), (std::vector<std::uint8_t>{4, 5}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(FileIOTest, AFailedWriteKeepsWhatWasThere) {
    // The target is a directory: the rename fails after the temporary was written.
    const auto target = dir / "occupied";
    fs::create_directories(target / "inside");
    try {
        WriteFileAtomically(target.string(), {1, 2, 3});
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::Write);
        EXPECT_EQ(std::string(e.what()),
                  "An unexpected error occurred while writing " + target.string() + ".");
    }
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(FileIOTest, MissingFolderAndMissingFile) {
    EXPECT_THROW(WriteFileAtomically((dir / "no" / "such.wcd").string(), {1}), FileError);
    try {
        ReadWholeFile((dir / "absent.wcd").string());
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::Open);
        EXPECT_STREQ(e.what(), "Failed to open document.");
    }
}

} // namespace
