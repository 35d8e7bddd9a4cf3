// The two per-frame passes over a whole gameplay map that the renderer and the sound system
// make, without drawing: gathering the renderer's frame (camera choice, settings, every mesh
// renderer, particle system and line, culled and grouped) from the chase view behind gate 1 of
// track 1, and the sound sync (the listener and every source) into the null backend.
//
// Also the load of each map into a scene whose renderer and sound system have already looked at
// it (as in the game, where one scene lives for the whole run): every component attached then
// is checked against the types they look for.
//
// Run: bench_frame_scans --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// Quote the medians of the CPU column; "objects" is the map's object count.

#include <benchmark/benchmark.h>

#include "content/scenes/scenes.h"
#include "engine/audio/null_sound.h"
#include "engine/render/renderer.h"
#include "map_stage.h"

namespace {

// A map loaded headless and run for a second, looking down track 1.
void Prepare(content_bench::MapStage& stage, int sceneIndex) {
    stage.Load(sceneIndex);
    stage.Frame();
    stage.ViewTrackStart(1);
    for (int i = 0; i < 60; ++i)
        stage.Frame();
}

void BM_GatherFrame(benchmark::State& state) {
    content_bench::MapStage stage;
    Prepare(stage, static_cast<int>(state.range(0)));
    engine::FrameDraws frame;
    const engine::QualityPreset& quality = engine::kQualityPresets[engine::kDefaultQualityPreset];
    for (auto _ : state) {
        engine::GatherFrame(*stage.scene, content_bench::MapStage::kWidth,
                            content_bench::MapStage::kHeight, frame, quality);
        benchmark::DoNotOptimize(frame.items.data());
    }
    state.counters["objects"] = static_cast<double>(stage.scene->ObjectCount());
    state.counters["drawn"] = static_cast<double>(frame.items.size());
}
BENCHMARK(BM_GatherFrame)
    ->ArgName("scene")
    ->Arg(velkor::content::kMapBScene)
    ->Arg(velkor::content::kMapAScene)
    ->Unit(benchmark::kMicrosecond);

void BM_SoundSync(benchmark::State& state) {
    content_bench::MapStage stage;
    Prepare(stage, static_cast<int>(state.range(0)));
    engine::NullSound sound;
    for (auto _ : state) {
        sound.Update(*stage.scene, 1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = static_cast<double>(stage.scene->ObjectCount());
    state.counters["voices"] = static_cast<double>(sound.VoicesInUse());
}
BENCHMARK(BM_SoundSync)
    ->ArgName("scene")
    ->Arg(velkor::content::kMapBScene)
    ->Arg(velkor::content::kMapAScene)
    ->Unit(benchmark::kMicrosecond);

void BM_LoadMapAfterAFrame(benchmark::State& state) {
    content_bench::MapStage stage;
    engine::FrameDraws frame;
    engine::NullSound sound;
    for (auto _ : state) {
        state.PauseTiming();
        stage.Reset();
        engine::GatherFrame(*stage.scene, content_bench::MapStage::kWidth,
                            content_bench::MapStage::kHeight, frame);
        sound.Update(*stage.scene, 1.0f / 60.0f);
        state.ResumeTiming();
        stage.Load(static_cast<int>(state.range(0)));
        stage.scene->RunSetUps();
        benchmark::DoNotOptimize(stage.scene->ObjectCount());
    }
    state.counters["objects"] = static_cast<double>(stage.scene->ObjectCount());
}
BENCHMARK(BM_LoadMapAfterAFrame)
    ->ArgName("scene")
    ->Arg(velkor::content::kMapBScene)
    ->Arg(velkor::content::kMapAScene)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
