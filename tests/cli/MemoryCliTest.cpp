// Running out of memory: every command ends with status 2 and a message, and writes nothing.
#include "CliFixture.h"
#include "cli/EventJson.h"
#include "model/EventDocument.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <sys/wait.h>

namespace {

// Allocations of at least this many bytes fail while it is not 0: a machine whose memory is
// used up, within this test program.
std::atomic<std::size_t> g_failFrom{0};

void* Allocate(std::size_t n) {
    const std::size_t limit = g_failFrom.load(std::memory_order_relaxed);
    if (limit != 0 && n >= limit) throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace fs = std::filesystem;

namespace {

class MemoryCliTest : public CliFixture {
protected:
    // Runs a command while allocations of failFrom bytes or more fail.
    int RunShort(std::size_t failFrom, std::vector<std::string> args) {
        out.str("");
        err.str("");
        g_failFrom = failFrom;
        const int status = cli::Run(args, out, err);
        g_failFrom = 0;
        return status;
    }
    // A JSON event with n first aid points, compact.
    std::string Points(std::size_t n) {
        std::string json = "{\"firstAidPoints\": [";
        for (std::size_t i = 0; i < n; ++i)
            json += (i ? ",[" : "[") + std::to_string(i) + ",-" + std::to_string(i) + "]";
        return json + "]}";
    }
};

TEST_F(MemoryCliTest, AnAllocationThatFailsEndsTheCommandWithStatus2AndWritesNothing) {
    Write("points.json", Points(300000));
    // The list of points grows past a megabyte while it is read.
    EXPECT_EQ(RunShort(1 << 20, {"build", Path("points.json"), Path("points.wcd")}), 2);
    EXPECT_EQ(err.str(), "Out of memory.\n" + Path("points.json") + ": Cannot allocate memory\n");
    EXPECT_FALSE(fs::exists(Path("points.wcd")));

    ASSERT_EQ(Run({"build", Path("points.json"), Path("points.wcd")}), 0) << err.str();
    const auto size = fs::file_size(Path("points.wcd"));
    ASSERT_GT(size, 2'000'000u);
    // Reading takes the file's size at once; the saved form grows past it while it is made.
    EXPECT_EQ(RunShort(size + 1, {"save", Path("points.wcd"), Path("copy.wcd")}), 2);
    EXPECT_EQ(err.str(), "Out of memory.\n" + Path("copy.wcd") + ": Cannot allocate memory\n");
    EXPECT_FALSE(fs::exists(Path("copy.wcd")));
    EXPECT_EQ(RunShort(size, {"check", Path("points.wcd")}), 2);
    EXPECT_EQ(err.str(), "Out of memory.\n" + Path("points.wcd") + ": Cannot allocate memory\n");
    EXPECT_EQ(out.str(), "");

    // Whatever runs out where no file is at hand ends the command the same way: here the
    // 65536 teams of eight four-branch forks.
    std::string entries;
    for (int g = 0; g < 8; ++g)
        entries += R"({"branched": 1, "codes": ["1", "2", "3", "4"]}, {"codes": ["9"]},)";
    Write("relay.json",
          R"({"courses": [{"name": "Relay", "entries": [)" + entries + R"({"codes": ["9"]}]}]})");
    ASSERT_EQ(Run({"build", Path("relay.json"), Path("relay.wcd")}), 0) << err.str();
    EXPECT_EQ(RunShort(1 << 20, {"teams", Path("relay.wcd")}), 2);
    EXPECT_EQ(err.str(), "Out of memory.\nCannot allocate memory\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(MemoryCliTest, ListsLongerThanTheEventFileHoldsAreRefusedBeforeTheyAreBuilt) {
    std::string classes = "{\"classes\": [";
    for (int i = 0; i < 0x10000; ++i)
        classes += i ? ",{}" : "{}";
    classes += "]}";
    EventDocument doc;
    try {
        BuildEventFromJson(doc, classes);
        FAIL() << "no error";
    } catch (const JsonInputError& e) {
        EXPECT_STREQ(e.what(), "The value of \"classes\" is out of range.");
    }
    EXPECT_EQ(doc.Classes().size(), 0xFFFFu) << "the list stops where the file's limit is";

    EventDocument twice;
    EXPECT_THROW(BuildEventFromJson(twice, R"({"controls": [], "controls": []})"), JsonInputError);
}

// The program as it runs, with its address space limited as `ulimit -v` limits it. The
// points come through a pipe, so that no large file is needed.
class MemoryLimit : public CliFixture {
protected:
    int Build(std::size_t points, const std::string& output) {
        const std::string command =
            "ulimit -v 200000; { printf '{\"firstAidPoints\":['; yes '[1,2],' | head -n " +
            std::to_string(points) + " | tr -d '\\n'; printf '[1,2]]}'; } | " +
            ORVANE_BINARY_DIR "/src/orvane-cli build /dev/stdin " + output + " 2>" + Path("err.txt");
        const int status = std::system(("bash -c \"" + Escaped(command) + "\"").c_str());
        const auto bytes = ReadWholeFile(Path("err.txt"));
        message = std::string(bytes.begin(), bytes.end());
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    static std::string Escaped(const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == '"' || c == '\\' || c == '$' || c == '`') out += '\\';
            out += c;
        }
        return out;
    }
    std::string message;
};

TEST_F(MemoryLimit, JsonIsReadAsAStreamAndTooMuchOfItEndsWithStatus2) {
    // 18 MB of text: as a tree it took far more than the 200 MB given, as a stream it fits.
    EXPECT_EQ(Build(3'000'000, Path("fits.wcd")), 0) << message;
    EXPECT_TRUE(fs::exists(Path("fits.wcd")));

    EXPECT_EQ(Build(12'000'000, Path("huge.wcd")), 2) << message;
    EXPECT_EQ(message.substr(0, 15), "Out of memory.\n") << message;
    EXPECT_NE(message.find(": Cannot allocate memory\n"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(Path("huge.wcd")));
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().rfind("huge.wcd", 0), std::string::npos) << entry.path();
}

} // namespace
