// The JSON form of events, read and written as streams: a point-heavy event (one million
// first aid points) and a record-heavy one (2000 controls, 500 courses of 30 entries).
#include "cli/EventJson.h"
#include "model/EventDocument.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

std::string PointsJson() {
    std::string json = "{\"firstAidPoints\": [";
    for (int i = 0; i < 1'000'000; ++i)
        json += (i ? ",[" : "[") + std::to_string(i % 21000) + "," + std::to_string(-(i % 29700)) + "]";
    return json + "]}";
}

std::string RecordsJson() {
    std::string json = "{\"controls\": [";
    for (int i = 0; i < 2000; ++i)
        json += std::string(i ? "," : "") + R"({"code": ")" + std::to_string(100 + i) +
                R"(", "position": [)" + std::to_string(i * 7 % 2100) + "," + std::to_string(i * 13 % 2970) +
                R"(], "columns": [{"kind": 1, "first": "1.3"}, {}, {}, {}, {"kind": 1, "first": "11.1"}]})";
    json += "], \"courses\": [";
    for (int i = 0; i < 500; ++i) {
        json += std::string(i ? "," : "") + R"({"name": "Course )" + std::to_string(i) +
                R"(", "start": "S1", "finish": "F1", "entries": [)";
        for (int k = 0; k < 30; ++k)
            json += std::string(k ? "," : "") + R"({"codes": [")" +
                    std::to_string(100 + (i * 31 + k * 17) % 900) + R"("]})";
        json += "]}";
    }
    return json + "]}";
}

void Build(benchmark::State& state, const std::string& json) {
    for (auto _ : state) {
        EventDocument doc;
        BuildEventFromJson(doc, json);
        benchmark::DoNotOptimize(doc.FirstAidPoints().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}

void Dump(benchmark::State& state, const std::string& json) {
    EventDocument doc;
    BuildEventFromJson(doc, json);
    for (auto _ : state) {
        std::ostringstream out;
        DumpEventJson(doc, out);
        benchmark::DoNotOptimize(out.tellp());
    }
}

void BM_BuildPoints(benchmark::State& state) {
    static const std::string json = PointsJson();
    Build(state, json);
}
void BM_BuildRecords(benchmark::State& state) {
    static const std::string json = RecordsJson();
    Build(state, json);
}
void BM_DumpPoints(benchmark::State& state) {
    static const std::string json = PointsJson();
    Dump(state, json);
}
void BM_DumpRecords(benchmark::State& state) {
    static const std::string json = RecordsJson();
    Dump(state, json);
}

} // namespace

BENCHMARK(BM_BuildPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DumpPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DumpRecords)->Unit(benchmark::kMillisecond);
