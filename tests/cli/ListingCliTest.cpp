#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

const std::string kExample = ORVANE_SOURCE_DIR "/examples/forest-cup.wcd";

std::vector<std::vector<std::string>> Lines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            cells.push_back(line.substr(from, tab - from));
        cells.push_back(line.substr(from));
        lines.push_back(cells);
    }
    return lines;
}

TEST(ListingCliTest, PrintsEachListingAsTabSeparatedRows) {
    const struct {
        std::vector<std::string> args;
        std::size_t lines;
        std::size_t line;
        std::vector<std::string> cells;
    } cases[] = {
        // Relay: three three-way fork groups, 27 variations; no other course forks.
        {{"variations", kExample}, 28, 0, {"Course", "Variation code", "Length", "Controls"}},
        {{"variations", kExample},
         28,
         27,
         {"Relay", "  26 (CCC)", "13285", "S1 31 36 42 45 52 56 55 60 62 66 72 F1"}},
        {{"teams", kExample}, 28, 2, {"Relay", "2", "   1 (BAA)", "  14 (CBB)", "  24 (ACC)", ""}},
        {{"listing", "controls", kExample},
         46,
         0,
         {"", "Description", "Type", "X coor.", "Y coor.", "Punch pattern", "Competitors estimate"}},
        {{"listing", "controls", kExample},
         46,
         3,
         {"33", "|1.6|7.3||8.3|", "Normal", "89.0", "175.5",
          "0 2 6 7 9 11 15 16 17 18 19 22 26 28 32 35 36 38 39 41 42 43 44 47 48 49 53 54 59 61 64 66 "
          "67 69 70 71 73 76 77 79 80",
          "105"}},
        {{"listing", "courses", kExample},
         9,
         8,
         {"Relay", "12195", "140 m", "S1",
          "31 36 ( 40 / 41 / 42) 45 ( 50 / 51 / 52) ( 53 / 54 / 56) 55 ( 58 / 59 / 60) 62 66 72", "F1",
          "42"}},
        {{"listing", "classes", kExample}, 15, 1, {"D12", "E", "12"}},
        {{"listing", "relations", kExample}, 46, 0, {"", "A", "B", "C", "D", "E", "N", "Open", "Relay"}},
        {{"listing", "relations", kExample}, 46, 45, {"S2", "-", "-", "-", "-", "Start", "Start", "-", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " line " + std::to_string(c.line));
        std::ostringstream out, err;
        ASSERT_EQ(cli::Run(c.args, out, err), 0) << err.str();
        const auto lines = Lines(out.str());
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines[c.line], c.cells);
    }
}

TEST(ListingCliTest, ReportsPrintToPdf) {
    const auto pdf =
        std::filesystem::temp_directory_path() / ("orvane-listing-" + std::to_string(::getpid()) + ".pdf");
    std::ostringstream out, err;
    ASSERT_EQ(cli::Run({"listing", "courses", kExample, "--pdf", pdf.string()}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), pdf.string() + ": 1 pages\n");
    std::string text;
    if (FILE* p = popen(("pdftotext " + pdf.string() + " -").c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, p))
            text.append(buffer, n);
        pclose(p);
    }
    std::filesystem::remove(pdf);
    EXPECT_NE(text.find("Forest Cup 2026 - Middle distance\nAll courses listing"), std::string::npos) << text;
    EXPECT_NE(text.find("Page: 1"), std::string::npos);
    EXPECT_NE(text.find("Relay"), std::string::npos);
    EXPECT_NE(text.find("Competitors\nestimate"), std::string::npos) << "the header wraps between its words";
}

TEST(ListingCliTest, UnknownKindOrUnreadableFileGivesStatus2) {
    const std::vector<std::string> cases[] = {
        {"listing", "punches", kExample},
        {"listing", "controls", "/no/such/event.wcd"},
        {"variations", "/no/such/event.wcd"},
        {"teams"},
        {"listing", kExample},
    };
    for (const auto& args : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::Run(args, out, err), 2) << args.back();
        EXPECT_TRUE(out.str().empty());
        EXPECT_FALSE(err.str().empty());
    }
}

TEST(ListingCliTest, ReportsThatDrawSymbolsNeedTheLibrary) {
    const auto pdf =
        std::filesystem::temp_directory_path() / ("orvane-controls-" + std::to_string(::getpid()) + ".pdf");
    const std::string missing = (pdf.parent_path() / "orvane-no-such-library.dat").string();
    std::ostringstream out, err;
    EXPECT_EQ(
        cli::Run({"listing", "controls", kExample, "--pdf", pdf.string(), "--library", missing}, out, err),
        2);
    EXPECT_EQ(err.str(), "Cannot read symbols from file\n" + missing + ": No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(pdf));

    const std::string library = ORVANE_BINARY_DIR "/src/WORVSYMS.DAT";
    EXPECT_EQ(
        cli::Run({"listing", "controls", kExample, "--pdf", pdf.string(), "--library", library}, out, err), 0)
        << err.str();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    std::filesystem::remove(pdf);
}

} // namespace
