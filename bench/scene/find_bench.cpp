// Finding objects by name and by tag must cost the same in a small scene and a big one.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace {

struct BenchScene {
    engine::Time time;
    engine::Random random;
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};

    // `count` objects with distinct names, spread over 50 tags, some under parents and a tenth
    // inactive, as a map full of trees, rocks and gates would be.
    explicit BenchScene(int count) {
        engine::GameObject* parent = nullptr;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& o = scene.CreateObject("object" + std::to_string(i), parent);
            o.SetTag("tag" + std::to_string(i % 50));
            if (i % 10 == 9) o.SetActive(false);
            parent = (i % 4 == 0) ? &o : nullptr;
        }
        scene.CreateObject("Target").SetTag("UniqueTag");
    }
};

void FindByName(benchmark::State& state) {
    BenchScene bench(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.scene.Find("Target"));
}
BENCHMARK(FindByName)->Arg(100)->Arg(10000);

void FindByTag(benchmark::State& state) {
    BenchScene bench(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.scene.FindWithTag("UniqueTag"));
}
BENCHMARK(FindByTag)->Arg(100)->Arg(10000);

void FindMissing(benchmark::State& state) {
    BenchScene bench(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.scene.Find("NoSuchObject"));
}
BENCHMARK(FindMissing)->Arg(100)->Arg(10000);

// Every active object of one tag, into a reused list (no allocation once it has grown).
void FindAllWithTag(benchmark::State& state) {
    BenchScene bench(static_cast<int>(state.range(0)));
    std::vector<engine::GameObject*> found;
    found.reserve(1024);
    for (auto _ : state) {
        found.clear();
        bench.scene.FindAllWithTag("UniqueTag", found);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(FindAllWithTag)->Arg(100)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
