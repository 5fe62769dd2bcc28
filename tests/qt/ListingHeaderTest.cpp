// Listing headers on paper, as the print window and orvane-cli listing --pdf lay them out:
// every word of a header fits on a line of its column in each language, so headers wrap
// between words, and the header row is as tall as its wrapped headers.
#include "cards/Punches.h"
#include "graphics/qt/PdfPages.h"
#include "listings/ListingReport.h"
#include "listings/Listings.h"
#include "model/EventDocument.h"
#include "platform/Strings.h"
#include "settings/UserSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool Wraps(CellKind kind) {
    return kind == CellKind::HeaderCentred || kind == CellKind::Header || kind == CellKind::Centred ||
           kind == CellKind::Right || kind == CellKind::Plain;
}

class ListingHeaders : public ::testing::TestWithParam<Language> {
protected:
    ~ListingHeaders() override { Strings::SetLanguage(Language::English); }
};

TEST_P(ListingHeaders, WrapBetweenWordsOnPaper) {
    Strings::SetLanguage(GetParam());
    EventDocument doc;
    doc.LoadFile(ORVANE_SOURCE_DIR "/examples/forest-cup.wcd");
    PredefinedPunches punches;
    punches.Add({"31", PunchPattern(PunchPattern::kConventionalBytes)});
    const UserSettings settings;
    const std::int32_t margin = GridUnitsToTenths(2);
    const ListingTable tables[] = {
        listings::ControlOverview(doc),   listings::CourseOverview(doc),
        listings::ClassOverview(doc),     listings::CourseVariations(doc),
        listings::TeamCombinations(doc),  listings::ControlCourseRelations(doc),
        listings::PunchOverview(punches),
    };
    const auto pdf =
        std::filesystem::temp_directory_path() / ("orvane-headers-" + std::to_string(::getpid()));
    for (const ListingTable& table : tables) {
        SCOPED_TRACE(table.title);
        PdfPages pages(pdf.string()); // never finished: no file is written
        Surface& s = pages.Page();
        const ReportPlan plan = PlanReport(s, table, settings, {2100, 2970});
        s.SetFont(CellFontsOf(settings).text);
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const ListingCell& header = table.rows[0].cells[c];
            if (!Wraps(header.kind)) continue;
            const std::int32_t width = plan.columnWidths[c] - 2 * margin;
            const std::int32_t line = s.WrappedTextHeight("x", width);
            for (const std::string& word : Words(header.text))
                EXPECT_EQ(s.WrappedTextHeight(word, width), line) << "\"" << word << "\" is broken";
            EXPECT_GE(plan.rowHeights[0], s.WrappedTextHeight(header.text, width) + 2 * margin)
                << "\"" << header.text << "\" is cut";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ListingHeaders,
                         ::testing::Values(Language::English, Language::Danish, Language::German),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param == Language::Danish   ? "Danish"
                                                : info.param == Language::German ? "German"
                                                                                 : "English");
                         });

} // namespace
