// 200 relay courses with four fork groups of up to four branches: every variation's control
// list and length, and every team combination.
#include "model/EventDocument.h"
#include "relay/TeamCombinations.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<EventDocument> RelayEvent() {
    auto doc = std::make_unique<EventDocument>();
    const auto add = [&](const std::string& code, int type, Point at) {
        auto c = std::make_unique<CControl>(doc.get());
        c->SetName(code);
        c->type = type;
        c->position = at;
        doc->AddLoadedControl(std::move(c));
    };
    add("S1", TypeStart, {100, 100});
    add("F1", TypeFinishFull, {1900, 2800});
    for (int i = 0; i < 300; ++i)
        add(std::to_string(100 + i), TypeNormal, {(i * 37) % 2000, (i * 53) % 2900});
    for (int k = 0; k < 200; ++k) {
        auto c = std::make_unique<CCourse>(doc.get());
        c->SetName("Relay " + std::to_string(k));
        c->start = "S1";
        c->finish = "F1";
        for (int g = 0; g < 4; ++g) {
            for (int p = 0; p < 3; ++p) {
                CourseEntry e;
                e.codes[0] = std::to_string(100 + (k * 7 + g * 11 + p) % 300);
                c->entries.push_back(e);
            }
            CourseEntry fork;
            fork.branched = 1;
            const int branches = g % 2 == 0 ? 4 : 2;
            for (int b = 0; b < branches; ++b)
                fork.codes[static_cast<std::size_t>(b)] = std::to_string(100 + (k * 13 + g * 17 + b * 5) % 300);
            c->entries.push_back(fork);
        }
        c->UpdateVariations();
        doc->AddLoadedCourse(std::move(c));
    }
    return doc;
}

void BM_AllVariationsAndTeams(benchmark::State& state) {
    auto doc = RelayEvent();
    for (auto _ : state) {
        std::size_t items = 0;
        std::int64_t metres = 0;
        std::size_t teams = 0;
        for (const auto& course : doc->Courses()) {
            for (std::int32_t v : course->Variations()) {
                items += course->VariationControls(v).items.size();
                metres += course->GetCalculatedLength(v);
            }
            teams += TeamCombinations(*course).size();
        }
        benchmark::DoNotOptimize(items);
        benchmark::DoNotOptimize(metres);
        benchmark::DoNotOptimize(teams);
    }
}
BENCHMARK(BM_AllVariationsAndTeams)->Unit(benchmark::kMillisecond);

} // namespace
