// One engine frame with 1,000 live components and 1,000 pending routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace {

class Ticker : public engine::Component {
public:
    void Update() override { ++ticks; }
    long ticks = 0;
};

engine::Routine Pending() {
    for (;;) co_await engine::WaitSeconds{1000.0f};
}

void BM_Frame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto& ticker = engine.CreateObject("ticker" + std::to_string(i)).AddComponent<Ticker>();
        ticker.StartRoutine(Pending());
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["per_frame_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
