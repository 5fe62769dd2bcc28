// Fuzz target: any settings file (INI lines "Name=value") is read, and with what was read the
// printed pages of the example event are laid out and drawn: description sheets, the all
// controls sheet, master control cards and a listing report. Every number that gets through
// the reader must keep the layout's arithmetic defined.
#include "cards/CardPages.h"
#include "cards/Punches.h"
#include "descriptions/AllControlsSheet.h"
#include "descriptions/DescriptionSheet.h"
#include "descriptions/DrawingKit.h"
#include "descriptions/ShippedSymbols.h"
#include "descriptions/SymbolLibrary.h"
#include "listings/ListingReport.h"
#include "listings/Listings.h"
#include "model/EventDocument.h"
#include "platform/FileIO.h"
#include "graphics/RecordingSurface.h"
#include "settings/SettingsStore.h"
#include "settings/UserSettings.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#ifndef ORVANE_SOURCE_DIR
#error ORVANE_SOURCE_DIR names the sources, where the example event and the symbols are
#endif

namespace {

constexpr Size kA4{2100, 2970};
constexpr int kPagesDrawn = 2; // the layout of every page is planned; drawing two shows enough

// The lines of an INI file as QSettings hands them on: section headers and comments dropped,
// the text after the first "=" taken as it stands.
MemorySettingsStore StoreOf(std::string_view text) {
    MemorySettingsStore store;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t eq = line.find('=');
        if (line.empty() || line[0] == '[' || line[0] == ';' || eq == std::string_view::npos) continue;
        store.Set(line.substr(0, eq), line.substr(eq + 1));
    }
    return store;
}

struct Fixture {
    EventDocument doc;
    CSymbolLibrary library;
    PredefinedPunches punches;

    Fixture() {
        doc.LoadFile(ORVANE_SOURCE_DIR "/examples/forest-cup.wcd");
        const auto source = ReadWholeFile(ORVANE_SOURCE_DIR "/resources/symbols/symbols.txt");
        BuildShippedLibrary(ParseSymbolSource(std::string(source.begin(), source.end())), library);
        doc.SetSymbols(&library);
    }
};

const Fixture& Event() {
    static const Fixture fixture;
    return fixture;
}

void Descriptions(const Fixture& f, const UserSettings& settings, Surface& surface, int boxMm) {
    const DrawingKit kit(RowRect(0, 0, boxMm), settings);
    const RowPainter painter{surface, kit, f.library};
    std::vector<DescriptionSheet> sheets;
    for (const auto& course : f.doc.Courses())
        for (auto& sheet : CourseSheets(f.doc, *course))
            sheets.push_back(std::move(sheet));
    const auto print = PlanDescriptionPrint(painter, std::move(sheets), kA4, settings.margins, boxMm);
    if (!print) return;
    const int pages = std::min<int>(kPagesDrawn, static_cast<int>(print->plan.pages.size()));
    for (int p = 0; p < pages; ++p)
        DrawDescriptionPage(painter, *print, p, settings.margins);
}

void AllControls(const Fixture& f, const UserSettings& settings, Surface& surface) {
    const DrawingKit kit(RowRect(0, 0, AllControlsSheet::kBoxMm), settings);
    const RowPainter painter{surface, kit, f.library};
    const AllControlsSheet sheet(f.doc, painter);
    const auto plan = sheet.Plan(kA4, settings.margins);
    if (!plan) return;
    const int pages = std::min<int>(kPagesDrawn, static_cast<int>(plan->pages.size()));
    for (int p = 0; p < pages; ++p)
        sheet.DrawPage(painter, *plan, p, settings.margins);
}

void Cards(const Fixture& f, const UserSettings& settings, Surface& surface) {
    std::vector<CardItem> items;
    for (const auto& course : f.doc.Courses())
        for (auto& item : CardItemsOf(*course))
            items.push_back(std::move(item));
    const auto plan = PlanCardPages(f.doc.GetCardDimensions(), items.size(), kA4, settings.margins);
    if (!plan) return;
    const CardPrint print{f.doc.GetCardDimensions(), items, f.punches, settings, f.doc.GetName(), kA4};
    const int pages = std::min<int>(kPagesDrawn, static_cast<int>(plan->pages.size()));
    for (int p = 0; p < pages; ++p)
        DrawCardPage(surface, print, *plan, p);
}

void Listing(const Fixture& f, const UserSettings& settings, Surface& surface) {
    const ListingTable table = listings::ControlOverview(f.doc);
    const ReportPlan plan = PlanReport(surface, table, settings, kA4);
    const int pages = std::min<int>(kPagesDrawn, static_cast<int>(plan.pages.size()));
    for (int p = 0; p < pages; ++p)
        DrawReportPage(surface, table, plan, p, f.doc.GetName(), settings, kA4, f.library);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fixture& f = Event();
    MemorySettingsStore store = StoreOf(std::string_view(reinterpret_cast<const char*>(data), size));
    const UserSettings settings = UserSettings::Load(store);
    RecordingSurface surface;
    // The box side of the description sheets comes with the settings here: 1 to 100 mm, as
    // orvane-cli takes it.
    int box = 7;
    if (const auto text = store.Get("BoxSideMm"); text && !text->empty() && text->size() <= 3 &&
                                                  text->find_first_not_of("0123456789") == std::string::npos)
        box = std::clamp(std::stoi(*text), 1, 100);
    Descriptions(f, settings, surface, box);
    AllControls(f, settings, surface);
    Cards(f, settings, surface);
    Listing(f, settings, surface);
    return 0;
}
