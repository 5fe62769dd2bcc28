// Description sheets of 300 courses of 25 controls, each control with symbols in four columns:
// measuring, page planning and writing the PDF, as orvane-cli descriptions does.
#include "descriptions/DescriptionSheet.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/qt/PdfPages.h"
#include "model/Course.h"
#include "model/EventDocument.h"
#include "settings/UserSettings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

constexpr Size kA4{2100, 2970};

std::unique_ptr<EventDocument> BigEvent() {
    auto doc = std::make_unique<EventDocument>();
    doc->SetName("Benchmark Cup");
    const auto add = [&](const std::string& code, int type) {
        auto c = std::make_unique<CControl>(doc.get());
        c->SetName(code);
        c->type = type;
        const char* symbols[] = {"0.1", "1.3", "7.2", "8.4"};
        for (int col = 0; col < 4; ++col)
            c->columns[static_cast<std::size_t>(2 + col + (col > 1 ? 1 : 0))] = {DescriptionColumn::OneSymbol, 0,
                                                                                  symbols[col], ""};
        doc->AddLoadedControl(std::move(c));
    };
    add("S1", TypeStart);
    add("F1", TypeFinishFull);
    for (int i = 0; i < 400; ++i)
        add(std::to_string(100 + i), TypeNormal);
    for (int k = 0; k < 300; ++k) {
        auto c = std::make_unique<CCourse>(doc.get());
        c->SetName("Course " + std::to_string(k));
        c->start = "S1";
        c->finish = "F1";
        for (int i = 0; i < 25; ++i) {
            CourseEntry e;
            e.codes[0] = std::to_string(100 + (k * 7 + i * 13) % 400);
            c->entries.push_back(e);
        }
        c->UpdateVariations();
        doc->AddLoadedCourse(std::move(c));
    }
    return doc;
}

void DescriptionsPdf(benchmark::State& state) {
    const auto doc = BigEvent();
    CSymbolLibrary library;
    if (!LoadSymbolLibraryFile(library, ORVANE_SYMBOLS).ok) {
        state.SkipWithError("no symbol library");
        return;
    }
    const UserSettings settings;
    const std::string path = (std::filesystem::temp_directory_path() / "orvane-descriptions-bench.pdf").string();
    const OffscreenGui gui;
    int pages = 0;
    for (auto _ : state) {
        PdfPages pdf(path, "Control descriptions");
        const DrawingKit kit(RowRect(0, 0, 7), settings);
        std::vector<DescriptionSheet> sheets;
        for (const auto& course : doc->Courses())
            for (auto& s : CourseSheets(*doc, *course))
                sheets.push_back(std::move(s));
        const RowPainter measure{pdf.Page(), kit, library};
        const auto print = PlanDescriptionPrint(measure, std::move(sheets), kA4, settings.margins, 7);
        pages = static_cast<int>(print->plan.pages.size());
        for (int p = 0; p < pages; ++p) {
            if (p > 0) pdf.NewPage();
            DrawDescriptionPage({pdf.Page(), kit, library}, *print, p, settings.margins);
        }
        pdf.Finish();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::remove(path.c_str());
}
BENCHMARK(DescriptionsPdf)->Unit(benchmark::kMillisecond);

} // namespace
