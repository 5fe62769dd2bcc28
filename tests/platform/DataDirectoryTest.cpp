#include "platform/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("orvane-datadir-" + std::to_string(::getpid()));
        for (const char* d : {"program", "installed", "user"})
            fs::create_directories(root / d);
        dirs = {(root / "program").string(), (root / "installed").string(), (root / "user").string()};
    }
    void TearDown() override { fs::remove_all(root); }

    void Touch(const char* dir) { std::ofstream(root / dir / "PUNCHES.DAT") << "x"; }
    std::string In(const char* dir) const { return (root / dir / "PUNCHES.DAT").string(); }

    fs::path root;
    DataDirectories dirs;
};

TEST_F(DataDirectoryTest, ReadsThePersonsCopyFirstThenTheProgramsThenTheInstalledOne) {
    const struct {
        std::vector<const char*> present;
        const char* readFrom;
    } cases[] = {
        {{}, "program"},
        {{"installed"}, "installed"},
        {{"program", "installed"}, "program"},
        {{"user", "program", "installed"}, "user"},
        {{"user"}, "user"},
    };
    for (const auto& c : cases) {
        for (const char* d : {"program", "installed", "user"})
            fs::remove(In(d));
        for (const char* d : c.present)
            Touch(d);
        EXPECT_EQ(DataFileToRead(dirs, "PUNCHES.DAT"), In(c.readFrom)) << c.readFrom;
    }
}

TEST_F(DataDirectoryTest, WritesBesideTheProgramUnlessThePersonHasACopy) {
    Touch("program");
    EXPECT_EQ(DataFileToWrite(dirs, "PUNCHES.DAT"), In("program"));
    Touch("user");
    EXPECT_EQ(DataFileToWrite(dirs, "PUNCHES.DAT"), In("user"));
}

TEST_F(DataDirectoryTest, ProgramFolderThatCannotTakeAFileSendsWritesToThePersonsFolder) {
    fs::remove_all(root / "user");
    dirs.program = (root / "gone").string();
    EXPECT_EQ(DataFileToWrite(dirs, "PUNCHES.DAT"), In("user"));
    EXPECT_TRUE(fs::is_directory(root / "user"));
    if (::geteuid() != 0) { // root may write anywhere
        fs::permissions(root / "program", fs::perms::owner_read | fs::perms::owner_exec);
        dirs.program = (root / "program").string();
        EXPECT_EQ(DataFileToWrite(dirs, "PUNCHES.DAT"), In("user"));
        fs::permissions(root / "program", fs::perms::owner_all);
    }
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectories, OfThisProgram) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg-data");
        const auto d = DataDirectories::OfThisProgram();
        EXPECT_EQ(d.program, fs::read_symlink("/proc/self/exe").parent_path().string());
        EXPECT_FALSE(d.installed.empty());
        EXPECT_EQ(d.user, "/tmp/xdg-data/orvane");
    }
    // Without XDG_DATA_HOME, or with a relative one, the person's home decides.
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "relative/data"}) {
        ScopedEnv xdg("XDG_DATA_HOME", xdgValue);
        ScopedEnv home("HOME", "/home/planner");
        EXPECT_EQ(DataDirectories::OfThisProgram().user, "/home/planner/.local/share/orvane");
    }
}

} // namespace
