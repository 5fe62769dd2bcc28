// Load and save of a large generated event: 2000 controls, 500 courses of 30 entries, 1000 classes.
#include "model/EventDocument.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<EventDocument> LargeEvent() {
    auto doc = std::make_unique<EventDocument>();
    for (int i = 0; i < 2000; ++i) {
        auto c = std::make_unique<CControl>(doc.get());
        c->SetName(std::to_string(100 + i % 900) +
                   (i >= 900 ? std::string(1, static_cast<char>('A' + i / 900)) : ""));
        c->position = {i * 7 % 2100, i * 13 % 2970};
        c->columns[CControl::kColumnC + 1] = {1, 0, "1.3", ""};
        c->columns[CControl::kColumnC + 4] = {1, 0, "11.1", ""};
        c->freeText = i % 10 == 0 ? "Water and first aid" : "";
        doc->AddLoadedControl(std::move(c));
    }
    for (int i = 0; i < 500; ++i) {
        auto c = std::make_unique<CCourse>(doc.get());
        c->SetName("Course " + std::to_string(i));
        c->start = "S1";
        c->finish = "F1";
        c->climb = "150 m";
        for (int k = 0; k < 30; ++k) {
            CourseEntry e;
            e.codes[0] = std::to_string(100 + (i * 31 + k * 17) % 900);
            if (k % 10 == 5) {
                e.branched = 1;
                e.codes[1] = std::to_string(100 + (i + k) % 900);
            }
            c->entries.push_back(e);
        }
        c->UpdateVariations();
        doc->AddLoadedCourse(std::move(c));
    }
    for (int i = 0; i < 1000; ++i) {
        auto c = std::make_unique<CClass>(doc.get());
        c->SetName("Class " + std::to_string(i));
        c->course = "Course " + std::to_string(i % 500);
        c->competitors = i % 120;
        doc->AddLoadedClass(std::move(c));
    }
    return doc;
}

void BM_SaveEvent(benchmark::State& state) {
    auto doc = LargeEvent();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto data = doc->Save();
        bytes = data.size();
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveEvent)->Unit(benchmark::kMillisecond);

void BM_LoadEvent(benchmark::State& state) {
    const auto data = LargeEvent()->Save();
    for (auto _ : state) {
        EventDocument doc;
        doc.Load(data);
        benchmark::DoNotOptimize(doc.Controls().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_LoadEvent)->Unit(benchmark::kMillisecond);

} // namespace
