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
    // Time per iteration is the time of one frame.
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
