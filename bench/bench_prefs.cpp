// Cost of one durable preference write, in a fresh store in a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace {

// Owns a temporary folder and deletes it with its contents at the end. Each benchmark declares it
// before the store, so the store is destroyed first and the folder after it.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vestique-bench-XXXXXX").string();
        // mkdtemp fills in the pattern in place; if it fails, path_ stays empty and the destructor
        // removes nothing.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec rather than by throwing out
        // of the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_SetInt(benchmark::State& state) {
    BenchFolder folder;
    engine::SqlitePrefsStore store(folder.Path());
    int i = 0;
    // The value changes on each write, so no set repeats what is already stored.
    for (auto _ : state) store.Set("coins", ++i);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt);

void BM_SetManyKeys(benchmark::State& state) {
    BenchFolder folder;
    engine::SqlitePrefsStore store(folder.Path());
    int i = 0;
    for (auto _ : state) {
        ++i;
        // Cycles through 500 keys: write 1 creates key1 and write 501 overwrites it, so after the
        // first 500 writes the store stops gaining keys.
        store.Set("key" + std::to_string(i % 500), i);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetManyKeys);

void BM_SetJsonRecord(benchmark::State& state) {
    BenchFolder folder;
    engine::SqlitePrefsStore store(folder.Path());
    std::string record(static_cast<std::size_t>(state.range(0)), 'x');
    char mark = 0;
    for (auto _ : state) {
        record[0] = ++mark;  // a changed record each time, as the game writes it
        store.Set("UserData", record);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetJsonRecord)->Arg(256)->Arg(16 << 10);

void BM_Get(benchmark::State& state) {
    BenchFolder folder;
    engine::SqlitePrefsStore store(folder.Path());
    // Filled before the loop, so only lookups of one existing key among 500 are timed.
    for (int i = 0; i < 500; ++i) store.Set("key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store.Get("key250"));
}
BENCHMARK(BM_Get);

// One frame's 50 sets: each its own durable commit, or grouped and committed once at the frame's end.
void FrameOfSets(benchmark::State& state, engine::SqlitePrefsStore::Commits commits) {
    BenchFolder folder;
    engine::SqlitePrefsStore store(folder.Path(), commits);
    int i = 0;
    for (auto _ : state) {
        for (int set = 0; set < 50; ++set) store.Set("key" + std::to_string(set), ++i);
        // Called in both modes, so the two benchmarks differ only in how the store commits.
        store.Save();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
void BM_FrameOf50SetsAlone(benchmark::State& state) { FrameOfSets(state, engine::SqlitePrefsStore::Commits::EachChange); }
void BM_FrameOf50SetsGrouped(benchmark::State& state) {
    FrameOfSets(state, engine::SqlitePrefsStore::Commits::GroupedUntilSave);
}
BENCHMARK(BM_FrameOf50SetsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOf50SetsGrouped)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Written out in place of BENCHMARK_MAIN so that the log echo is off before the first
    // benchmark runs.
    engine::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
