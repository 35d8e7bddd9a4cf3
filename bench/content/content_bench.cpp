// Scene load time of each gameplay map (headless: the builder, then the first set-up pass that
// builds every physics body), and frames per second of each map at each quality preset at
// 1280 x 720 in an offscreen window, from the chase view behind gate 1 of track 1, every frame
// stepped, drawn to the end and shown.
//
// Run: SDL_VIDEODRIVER=offscreen bench_content --benchmark_repetitions=5
//          --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
//      (and again with LP_NUM_THREADS=2)
// Quote the medians: the time of the load benchmarks, "fps" of the frame benchmarks. The CPU
// column of a frame benchmark is the processor time of the whole process per frame, llvmpipe's
// drawing threads included: the frame's cost, which other work on a shared machine disturbs
// less than the wall time.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "content/scenes/scenes.h"
#include "game/core/stored_keys.h"
#include "map_stage.h"

namespace {

void BM_LoadMap(benchmark::State& state) {
    content_bench::MapStage stage;
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A fresh scene and world each time, as at the game's first load of the map.
        state.PauseTiming();
        stage.Reset();
        state.ResumeTiming();
        stage.Load(index);
        stage.scene->RunSetUps();
        benchmark::DoNotOptimize(stage.scene->ObjectCount());
    }
    state.counters["objects"] = static_cast<double>(stage.scene->ObjectCount());
    state.counters["bodies"] = static_cast<double>(stage.world->BodyCount());
    state.counters["ms"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadMap)
    ->ArgName("scene")
    ->Arg(velkor::content::kMapBScene)
    ->Arg(velkor::content::kMapAScene)
    ->Unit(benchmark::kMillisecond);

// A save whose first-run calibration has run and chose `preset` with high detail and every
// effect off: the session then leaves the preset, the effects and the view distance alone
// instead of measuring its own levels (with bloom and depth of field) during the benchmark.
void StoreCalibrated(engine::SettingsStore& store, int preset) {
    namespace keys = velkor::keys;
    store.SetInt(keys::kQualityTested, 1);
    store.SetInt(keys::kQsLevel, preset);
    store.SetInt(keys::kQsLevelMax, preset);
    store.SetInt(keys::kDetail, 3);
    for (std::string_view effect :
         {keys::kAo, keys::kBloom, keys::kDof, keys::kMBlur, keys::kGrain})
        store.SetInt(effect, 0);
}

void BM_MapFrame(benchmark::State& state) {
    content_bench::MapStage stage;
    std::string error;
    if (!stage.OpenWindow(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int preset = static_cast<int>(state.range(1));
    StoreCalibrated(*stage.store, preset);
    stage.Load(static_cast<int>(state.range(0)));
    stage.renderer->SetQualityPreset(preset);
    stage.Frame();
    stage.ViewTrackStart(1);
    for (int i = 0; i < 30; ++i) {
        stage.Frame();  // warm-up: uploads, targets, llvmpipe's shader variants
        stage.Present();
    }
    // Each frame is waited for and shown, as the game's loop does: llvmpipe draws after Render()
    // returns, so without the wait a frame that samples nothing it drew would be counted before
    // it is drawn, and a preset that stretches its picture (which must wait) would look slower.
    for (auto _ : state) {
        stage.Frame();
        stage.Present();
    }
    if (stage.renderer->QualityPresetIndex() != preset ||
        stage.renderer->LastFrame().postProcess.AnyEnabled()) {
        state.SkipWithError("the scene changed the preset or turned an effect on");
        return;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // What the view holds after culling: renderers drawn and their triangles.
    double triangles = 0.0;
    for (const engine::DrawItem& item : stage.renderer->LastFrame().items)
        triangles += static_cast<double>(item.mesh->TriangleCount());
    state.counters["drawn"] = static_cast<double>(stage.renderer->LastFrame().items.size());
    state.counters["triangles"] = triangles;
}
BENCHMARK(BM_MapFrame)
    ->ArgNames({"scene", "preset"})
    ->ArgsProduct({{velkor::content::kMapBScene, velkor::content::kMapAScene}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
