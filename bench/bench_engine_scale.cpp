// Engine operations at 1k, 10k and 100k: each should cost about ten times more per step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "engine/pool/ObjectPool.h"
#include "foundation/core/EventDispatcher.h"

namespace {

// A component with no behaviour of its own: it owns routines and delayed calls, or serves as a
// pool element.
class Idle : public engine::Component {};

// Never finishes: after each 1000 s wait it waits again, so it is still suspended when its owner
// is destroyed.
engine::Routine Pending() {
    for (;;) co_await engine::WaitSeconds{1000.0f};
}

// N reaches the benchmark as range(0).
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

// An engine's teardown is not part of what is timed.
void EndUntimed(benchmark::State& state, std::unique_ptr<engine::Engine>& engine) {
    state.PauseTiming();
    // Reset here because the caller's unique_ptr would otherwise destroy the engine at the end of
    // the loop body, with the timer running.
    engine.reset();
    state.ResumeTiming();
}

// Making N objects (not timed), then destroying them all in one frame.
void Destroy(benchmark::State& state, bool withRoutines) {
    engine::Log::SetEchoToStderr(false);
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // A new engine for each iteration, since the timed part uses up the objects.
        auto engine = std::make_unique<engine::Engine>();
        std::vector<engine::GameObject*> objects;
        objects.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            engine::GameObject& object = engine->CreateObject("o");
            auto& idle = object.AddComponent<Idle>();
            if (withRoutines) idle.StartRoutine(Pending());
            objects.push_back(&object);
        }
        state.ResumeTiming();
        // The Destroy calls and the frame after them are timed together, so work that Destroy
        // leaves to the frame is counted as well.
        for (engine::GameObject* object : objects) engine->Destroy(*object);
        engine->Step();
        EndUntimed(state, engine);
    }
    // Gives a rate per object: 3 iterations at N = 1000 count as 3000 items.
    state.SetItemsProcessed(state.iterations() * n);
}
void BM_DestroyObjects(benchmark::State& state) { Destroy(state, false); }
void BM_DestroyObjectsWithRoutines(benchmark::State& state) { Destroy(state, true); }
BENCHMARK(BM_DestroyObjects)->Apply(Sizes);
BENCHMARK(BM_DestroyObjectsWithRoutines)->Apply(Sizes);

// One frame with N frame hooks; then removing them all.
void BM_FrameWithHooks(benchmark::State& state) {
    engine::Engine engine;
    long calls = 0;
    // Hooks are added once, before the loop, so an iteration is one Step that runs them all. The
    // shared counter gives each hook a visible effect.
    for (int i = 0; i < state.range(0); ++i) engine.AddFrameHook(engine::FramePhase::AfterRoutines, [&calls] { ++calls; });
    for (auto _ : state) engine.Step();
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameWithHooks)->Apply(Sizes);

void BM_RemoveHooks(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        std::vector<int> ids;
        // Adding is untimed; the ids are kept in the order added, and the hooks are removed in
        // that same order.
        for (int i = 0; i < state.range(0); ++i) ids.push_back(engine->AddFrameHook(engine::FramePhase::Input, [] {}));
        state.ResumeTiming();
        for (const int id : ids) engine->RemoveFrameHook(id);
        engine->Step();
        EndUntimed(state, engine);
    }
}
BENCHMARK(BM_RemoveHooks)->Apply(Sizes);

// N gets, then N releases with the collection check.
void BM_PoolCycles(benchmark::State& state) {
    engine::Engine engine;
    std::vector<engine::WeakRef<Idle>> made;
    // The N elements are made up front, so creating objects and components is not part of the
    // timed gets.
    for (int i = 0; i < state.range(0); ++i) made.emplace_back(&engine.CreateObject("p").AddComponent<Idle>());
    std::size_t next = 0;
    // The factory hands out the ready elements in turn and wraps round: with 1000 made, calls 0 to
    // 999 give each once and call 1000 would give the first again.
    engine::ObjectPool<engine::WeakRef<Idle>> pool([&] { return made[next++ % made.size()]; }, {}, {}, {}, true, 10,
                                                   static_cast<int>(state.range(0)));
    std::vector<engine::WeakRef<Idle>> taken;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so its growth is paid for in the first iteration
        // only.
        taken.clear();
        // All N are taken before the first goes back, so N elements are out of the pool at once.
        for (int i = 0; i < state.range(0); ++i) taken.push_back(pool.Get());
        for (auto& element : taken) pool.Release(element);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PoolCycles)->Apply(Sizes);

// N listeners added, one post, then each removed.
void BM_EventAddInvokeRemove(benchmark::State& state) {
    // Nothing is paused here: building the event and growing the id list are timed along with the
    // add, the post and the removals.
    for (auto _ : state) {
        engine::Event<int> event;
        long sum = 0;
        std::vector<int> ids;
        for (int i = 0; i < state.range(0); ++i) ids.push_back(event.Add([&sum](int v) { sum += v; }));
        // Each listener adds the posted 1, so sum ends at N, for example 1000 for 1000 listeners.
        event.Invoke(1);
        for (const int id : ids) event.Remove(id);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventAddInvokeRemove)->Apply(Sizes);

// Registers N callbacks under one event id, posts once, then removes each by passing the same
// callback object it was registered with.
void BM_BusRegisterPostRemove(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine;
    auto& bus = engine.CreateObject("bus").AddComponent<EventDispatcher>();
    const auto id = static_cast<EventID>(1);
    for (auto _ : state) {
        long sum = 0;
        std::vector<EventCallback> callbacks;
        for (int i = 0; i < state.range(0); ++i) callbacks.emplace_back([&sum](const std::any&) { ++sum; });
        for (const auto& callback : callbacks) bus.RegisterListener(id, callback);
        bus.PostEvent(id);
        // The bus outlives the iteration but sum does not, and the callbacks hold a reference to
        // it. Each must therefore be removed before the iteration ends, or the next post would
        // reach a dead variable.
        for (const auto& callback : callbacks) bus.RemoveListener(id, callback);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BusRegisterPostRemove)->Apply(Sizes);

// The three orders a batch is made or taken in: 0 creation, 1 reverse, 2 shuffled.
void SizesAndOrders(benchmark::internal::Benchmark* b) {
    // Three orders times three sizes give nine runs; n arrives as range(0) and the order as
    // range(1).
    for (const int order : {0, 1, 2}) {
        for (const int n : {1000, 10000, 100000}) b->Args({n, order});
    }
    b->ArgNames({"n", "order"})->Unit(benchmark::kMillisecond);
}

// Returns each index from 0 to n - 1 once. For n = 4, order 0 gives 0 1 2 3 and order 1 gives 3 2
// 1 0.
std::vector<int> InOrder(int n, long order) {
    std::vector<int> indices(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) indices[static_cast<std::size_t>(i)] = i;
    if (order == 1) std::reverse(indices.begin(), indices.end());
    // The fixed seed makes the shuffle the same on each call, so iterations and repeated runs of
    // one build do the same work.
    if (order == 2) std::shuffle(indices.begin(), indices.end(), std::mt19937(19));
    return indices;
}

// N objects made (not timed) and put under one parent. With parentGoes they join it in the given order
// and the parent is destroyed in one frame; else each child is destroyed in that order in one frame.
void DestroyFamily(benchmark::State& state, bool parentGoes) {
    engine::Log::SetEchoToStderr(false);
    const auto n = static_cast<int>(state.range(0));
    const std::vector<int> order = InOrder(n, state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        engine::GameObject& parent = engine->CreateObject("parent");
        std::vector<engine::GameObject*> children;
        for (int i = 0; i < n; ++i) children.push_back(&engine->CreateObject("c"));
        for (std::size_t i = 0; i < children.size(); ++i) {
            // The order applies to one side only. With parentGoes, n = 1000 and reverse order,
            // child 999 joins first; without it the children join as created and the order is kept
            // for the destroying loop.
            const std::size_t joining = parentGoes ? static_cast<std::size_t>(order[i]) : i;
            children[joining]->GetTransform().SetParent(&parent.GetTransform(), false);
        }
        state.ResumeTiming();
        if (parentGoes) {
            // Only the parent is named here; its children are left for the engine to deal with.
            engine->Destroy(parent);
            engine->Step();
        } else {
            for (const int i : order) engine->Destroy(*children[static_cast<std::size_t>(i)]);
            engine->Step();
            // The parent outlives its children in this case, so its child count is still read
            // inside the timed part.
            benchmark::DoNotOptimize(parent.GetTransform().ChildCount());
        }
        EndUntimed(state, engine);
    }
}
void BM_DestroyParentOfChildren(benchmark::State& state) { DestroyFamily(state, true); }
void BM_DestroyChildrenOfAParent(benchmark::State& state) { DestroyFamily(state, false); }
BENCHMARK(BM_DestroyParentOfChildren)->Apply(SizesAndOrders);
BENCHMARK(BM_DestroyChildrenOfAParent)->Apply(SizesAndOrders);

// N delayed calls of one owner, scheduled (not timed) with their due times in the given order, all
// falling due in the one frame timed.
void BM_DueCallsOfOneOwner(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    long ran = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        auto& owner = engine->CreateObject("owner").AddComponent<Idle>();
        for (const int i : InOrder(n, state.range(1))) {
            // Due times run from 0.5 s up to just under 0.9 s: with n = 1000, i = 0 is due at 0.5
            // and i = 500 at 0.7. At 100,000 calls neighbours are 0.000004 s apart, which a float
            // in this range still tells apart, so the order stays meaningful.
            engine->ScheduleCall(owner, 0.5f + 0.4f * static_cast<float>(i) / static_cast<float>(n), [&ran] { ++ran; });
        }
        state.ResumeTiming();
        // A single step of 1 s passes the latest due time, so all n calls fall due in it.
        engine->Step(1.0f);
        EndUntimed(state, engine);
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_DueCallsOfOneOwner)->Apply(SizesAndOrders);

// One frame with N delayed calls waiting.
void BM_FrameWithPendingCalls(benchmark::State& state) {
    engine::Engine engine;
    auto& owner = engine.CreateObject("owner").AddComponent<Idle>();
    // Due times start at 1000 s and lie one second apart, so call 5 waits for 1005 s and the first
    // frames find the whole queue still waiting.
    for (int i = 0; i < state.range(0); ++i) engine.ScheduleCall(owner, 1000.0f + static_cast<float>(i), [] {});
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FrameWithPendingCalls)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
