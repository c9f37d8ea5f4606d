// Parsing an array of small objects of 1, 2, 4 and 8 MB through the bounded parser (it must grow
// with the size, not its square).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/json/BoundedJson.h"

namespace {

std::string ArrayOfObjects(std::size_t bytes) {
    std::string text = "[";
    for (int i = 0; text.size() < bytes; ++i) {
        if (i > 0) text += ',';
        text += R"({"id":)" + std::to_string(i) + R"(,"name":"item)" + std::to_string(i) + R"(","on":true,"w":[1,2]})";
    }
    text += ']';
    return text;
}

void BM_ParseArrayOfObjects(benchmark::State& state) {
    const std::string text = ArrayOfObjects(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        auto parsed = engine::BoundedJson::Parse(text);
        if (parsed.is_discarded()) state.SkipWithError("did not parse");
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.SetLabel(std::to_string(state.range(0)) + " MB");
}
BENCHMARK(BM_ParseArrayOfObjects)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
