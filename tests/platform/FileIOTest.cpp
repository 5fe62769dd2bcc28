#include "platform/FileIO.h"
#include "platform/FileError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <unistd.h>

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
                  "An unexpected error occurred while writing " + target.string() + ".\nIs a directory");
    }
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(FileIOTest, EveryFailureNamesTheFileAndTheSystemsReason) {
    const std::string noFolder = (dir / "no" / "such.wcd").string();
    const std::string absent = (dir / "absent.wcd").string();
    const std::string folder = dir.string();
    struct Case {
        std::function<void()> run;
        FileErrorKind kind;
        std::string message;
    };
    const Case cases[] = {
        {[&] { WriteFileAtomically(noFolder, {1}); }, FileErrorKind::Write,
         "An unexpected error occurred while writing " + noFolder + ".\nNo such file or directory"},
        {[&] { ReadWholeFile(absent); }, FileErrorKind::Open,
         "Failed to open document.\n" + absent + ": No such file or directory"},
        {[&] { ReadWholeFile(folder); }, FileErrorKind::Open,
         "Failed to open document.\n" + folder + ": Is a directory"},
        {[&] { CheckReadable(absent); }, FileErrorKind::Open,
         "Failed to open document.\n" + absent + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(FileIOTest, APlaceWithoutPermissionSaysSo) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    const auto locked = dir / "locked";
    fs::create_directories(locked);
    const std::string inside = (locked / "event.wcd").string();
    WriteFileAtomically(inside, {1});
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(inside, fs::perms::none);
    try {
        ReadWholeFile(inside);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to open document.\n" + inside + ": Permission denied");
    }
    try {
        WriteFileAtomically(inside, {2});
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "An unexpected error occurred while writing " + inside + ".\nPermission denied");
    }
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(FileIOTest, AFullDiskIsNamedAsSuch) {
    // A full disk cannot be had in a test; its message is the headline without the file, which
    // then comes beneath it with the reason.
    const FileError e = FileError::FromErrno(FileErrorKind::DiskFull, "/media/stick/event.wcd", ENOSPC);
    EXPECT_EQ(std::string(e.what()),
              "Destination disk drive is full.\n/media/stick/event.wcd: No space left on device");
    EXPECT_EQ(e.systemError(), ENOSPC);
}

} // namespace
