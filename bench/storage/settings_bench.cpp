// Reads of the settings store happen during frames and must cost a hash lookup and no heap
// allocation; a save is one synced transaction and should stay well under a millisecond.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "counting_allocator.h"
#include "engine/storage/settings_store.h"

namespace {

constexpr int kKeys = 200;

// Drone properties, choices and best times, as a player's save holds them.
std::string Key(int i) {
    switch (i % 3) {
        case 0:
            return "velkor_droneSpeed" + std::to_string(i);
        case 1:
            return "velkor_upSens" + std::to_string(i);
        default:
            return "velkor_timeBest_trasa" + std::to_string(i) + "_type0_MapA";
    }
}

void Fill(engine::SettingsStore& store) {
    for (int i = 0; i < kKeys; ++i) {
        if (i % 3 == 0) store.SetInt(Key(i), i);
        if (i % 3 == 1) store.SetFloat(Key(i), 0.8f);
        if (i % 3 == 2) store.SetString(Key(i), "en");
    }
}

// Heap allocations per iteration, for the lines that must have none.
class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state)
        : state_(state), start_(velkor_test::AllocationCount()) {}
    ~AllocationCount() {
        state_.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(velkor_test::AllocationCount() - start_),
                               benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    std::size_t start_;
};

void GetInt(benchmark::State& state) {
    auto store = engine::SettingsStore::InMemory();
    Fill(*store);
    const std::string key = Key(99);
    AllocationCount count(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(GetInt);

void GetIntMissing(benchmark::State& state) {
    auto store = engine::SettingsStore::InMemory();
    Fill(*store);
    AllocationCount count(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetInt("velkor_droneSpeed999"));
}
BENCHMARK(GetIntMissing);

void GetFloat(benchmark::State& state) {
    auto store = engine::SettingsStore::InMemory();
    Fill(*store);
    const std::string key = Key(100);
    AllocationCount count(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetFloat(key));
}
BENCHMARK(GetFloat);

// Returns a copy; a short value fits the string's own buffer.
void GetString(benchmark::State& state) {
    auto store = engine::SettingsStore::InMemory();
    Fill(*store);
    const std::string key = Key(101);
    AllocationCount count(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetString(key));
}
BENCHMARK(GetString);

// A held write to a key that exists: a lookup and a mark, no allocation.
void SetInt(benchmark::State& state) {
    auto store = engine::SettingsStore::InMemory();
    Fill(*store);
    const std::string key = Key(99);
    std::int32_t value = 0;
    AllocationCount count(state);
    for (auto _ : state)
        store->SetInt(key, ++value);
}
BENCHMARK(SetInt);

// Changes `range(0)` keys of a 200-key store on disk and saves them: one transaction with a full
// sync, so this is mostly the disk's flush time.
void Save(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("velkor-bench-storage-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        auto store = engine::SettingsStore::Open(dir / "settings.db");
        if (!store->IsPersistent()) {
            state.SkipWithError("cannot create a settings file in the temporary folder");
            return;
        }
        Fill(*store);
        store->Save();
        std::vector<std::string> keys;
        for (int i = 0; i < state.range(0); ++i)
            keys.push_back(Key(i * 3));  // int keys
        std::int32_t value = 0;
        for (auto _ : state) {
            ++value;
            for (const std::string& key : keys)
                store->SetInt(key, value);
            store->Save();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(Save)->Arg(10)->Arg(60)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
