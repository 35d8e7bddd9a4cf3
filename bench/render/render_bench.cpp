// Frames per second of a race-sized test scene at 1280 x 720 in an offscreen window (SDL's
// offscreen driver, Mesa's llvmpipe without a GPU): at each of the six quality presets with no
// effect on, and at presets 2 (Simple) and 3 (Good) with each full-screen effect on alone. Each
// frame steps the scene (the particles move), draws it and waits until the frame is finished.
//
// The scene: an 800 m square of rolling ground in 64 tiles, 3000 spruces (a trunk and a crown, two
// instanced draws), 20 gates along a track with its line, a looping plume of smoke and a
// shower of sparks, fog, and a camera 2 m up at the start of the track looking along it.
//
// Run: SDL_VIDEODRIVER=offscreen bench_render --benchmark_repetitions=5
//          --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
//      (and again with LP_NUM_THREADS=2)
// and quote the medians of the "fps" counter. The presets must come out strictly ordered. The
// CPU column is the processor time of the whole process per frame, llvmpipe's drawing threads
// included: the frame's cost, which other work on a shared machine disturbs less.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame/frame.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"

namespace {

using engine::Color;
using engine::Vec3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTiles = 8;
constexpr int kTileCells = 20;
constexpr float kCell = 5.0f;
constexpr float kHalf = kTiles * kTileCells * kCell / 2.0f;
constexpr int kTrees = 3000;
constexpr int kGates = 20;

float Ground(float x, float z) {
    return 8.0f * std::sin(x * 0.013f) * std::cos(z * 0.011f) +
           2.5f * std::sin(x * 0.07f + z * 0.05f);
}

Vec3 OnTrack(int gate) {
    const float t = static_cast<float>(gate) / kGates;
    const float x = 60.0f * std::sin(t * 6.2831853f);
    const float z = -150.0f + t * 300.0f;
    return {x, Ground(x, z) + 4.0f, z};
}

// Everything a frame needs: the window (and its context), the scene and the renderer.
struct Stage {
    std::unique_ptr<engine::Window> window;
    engine::Time time;
    engine::Random random{7};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::unique_ptr<engine::FrameLoop> frameLoop;
    engine::PostProcessVolume* volume = nullptr;

    bool Open(std::string& error) {
        engine::WindowDefinition definition;
        definition.width = kWidth;
        definition.height = kHeight;
        definition.vsync = false;
        definition.title = "render bench";
        definition.videoDriver = "offscreen";
        engine::OpenedWindow opened = engine::Window::Open(definition);
        if (!opened.window) {
            error = opened.error;
            return false;
        }
        window = std::move(opened.window);
        renderer = engine::GlRenderer::Create(error);
        if (!renderer) return false;
        scene = std::make_unique<engine::Scene>(services);
        Build(*scene);
        frameLoop = std::make_unique<engine::FrameLoop>(
            *scene,
            engine::FrameSystems{
                .renderer = renderer.get(), .screenWidth = kWidth, .screenHeight = kHeight});
        return true;
    }

    void Build(engine::Scene& s) {
        engine::GameObject& cameraObject = s.CreateObject("Main Camera");
        const Vec3 start = OnTrack(0) + Vec3{0, -2, -8};
        cameraObject.GetTransform().SetPosition(start);
        cameraObject.GetTransform().SetRotation(engine::LookRotation(OnTrack(3) - start));
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.farClip = 700.0f;
        camera.clearColor = {0.55f, 0.68f, 0.85f, 1};
        volume = &cameraObject.AddComponent<engine::PostProcessVolume>();

        auto& settings = s.CreateObject("settings").AddComponent<engine::RenderSettings>();
        settings.settings.fog = {
            .enabled = true, .color = {0.62f, 0.70f, 0.78f, 1}, .start = 150.0f, .end = 700.0f};

        // The ground in 8 x 8 tiles of 100 m, so that culling and the draw distance drop tiles.
        for (int tileZ = 0; tileZ < kTiles; ++tileZ) {
            for (int tileX = 0; tileX < kTiles; ++tileX) {
                const Vec3 origin{-kHalf + tileX * kTileCells * kCell, 0,
                                  -kHalf + tileZ * kTileCells * kCell};
                engine::HeightFieldDefinition tile{.columns = kTileCells + 1,
                                                   .rows = kTileCells + 1,
                                                   .cellSize = kCell,
                                                   .origin = origin};
                for (int j = 0; j <= kTileCells; ++j)
                    for (int i = 0; i <= kTileCells; ++i)
                        tile.heights.push_back(Ground(origin.x + i * kCell, origin.z + j * kCell));
                tile.colorBands = {{-10.0f, {0.30f, 0.55f, 0.20f, 1}},
                                   {10.0f, {0.45f, 0.65f, 0.25f, 1}}};
                s.CreateObject("ground").AddComponent<engine::MeshRenderer>(
                    engine::Share(engine::MakeHeightField(tile)), nullptr);
            }
        }

        const engine::SharedMesh trunk = engine::Share(engine::MakeCylinder(
            {.radius = 0.25f, .height = 2.0f, .segments = 6, .color = {0.40f, 0.28f, 0.15f, 1}}));
        const engine::SharedMesh crown = engine::Share(engine::MakeIcoSphere(
            {.radius = 1.6f, .subdivisions = 1, .color = {0.12f, 0.42f, 0.18f, 1}}));
        engine::Random placement{11};
        for (int n = 0; n < kTrees; ++n) {
            const float x = placement.Range(-kHalf + 5, kHalf - 5);
            const float z = placement.Range(-kHalf + 5, kHalf - 5);
            if (std::abs(x - 60.0f * std::sin((z + 150.0f) / 300.0f * 6.2831853f)) < 8.0f)
                continue;  // keep the track clear
            engine::GameObject& tree = s.CreateObject("egle");
            tree.GetTransform().SetPosition({x, Ground(x, z), z});
            const float scale = placement.Range(0.8f, 1.6f);
            tree.GetTransform().SetLocalScale({scale, scale * 1.4f, scale});
            engine::GameObject& t = s.CreateObject("trunk", &tree);
            t.GetTransform().SetLocalPosition({0, 1, 0});
            t.AddComponent<engine::MeshRenderer>(trunk, nullptr);
            engine::GameObject& c = s.CreateObject("crown", &tree);
            c.GetTransform().SetLocalPosition({0, 3, 0});
            c.AddComponent<engine::MeshRenderer>(crown, nullptr);
        }

        const engine::SharedMesh ring = engine::Share(engine::MakeTorus(
            {.majorRadius = 2.5f, .minorRadius = 0.2f, .color = {0.95f, 0.55f, 0.10f, 1}}));
        auto& line = s.CreateObject("TrackLine1").AddComponent<engine::LineRenderer>();
        line.width = 0.4f;
        line.color = {1.0f, 0.9f, 0.2f, 1};
        for (int g = 0; g < kGates; ++g) {
            engine::GameObject& gate = s.CreateObject("Track1Checkpoint" + std::to_string(g + 1));
            gate.GetTransform().SetPosition(OnTrack(g));
            gate.GetTransform().SetRotation(engine::LookRotation(OnTrack(g + 1) - OnTrack(g)));
            gate.AddComponent<engine::MeshRenderer>(ring, nullptr);
            line.points.push_back(OnTrack(g) - Vec3{0, 3.5f, 0});
        }

        auto& smoke = s.CreateObject("ParticleSmoke")
                          .AddComponent<engine::ParticleSystem>(engine::SmokeDefinition());
        smoke.GetTransform().SetPosition(OnTrack(2) + Vec3{4, -3, 0});
        smoke.definition.playOnStart = true;
        engine::ParticleSystemDefinition sparks = engine::SparksDefinition();
        sparks.looping = true;
        sparks.playOnStart = true;
        s.CreateObject("ParticleSpark")
            .AddComponent<engine::ParticleSystem>(sparks)
            .GetTransform()
            .SetPosition(OnTrack(1) + Vec3{-3, -2, 0});
    }

    void Frame() {
        frameLoop->Run(1.0f / 60.0f);
        renderer->WaitForGpu();
    }
};

Stage* TheStage() {
    static Stage* stage = [] {
        auto* opened = new Stage();  // kept for the whole run, like the game's window
        std::string error;
        if (!opened->Open(error)) {
            std::fprintf(stderr, "bench_render: no offscreen OpenGL ES 3.0 window: %s\n",
                         error.c_str());
            delete opened;
            return static_cast<Stage*>(nullptr);
        }
        return opened;
    }();
    return stage;
}

void Measure(benchmark::State& state, Stage& stage) {
    for (int i = 0; i < 30; ++i)
        stage.Frame();  // programs built, particles flowing, targets made
    for (auto _ : state)
        stage.Frame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    const engine::GlRenderer::Stats stats = stage.renderer->LastStats();
    state.counters["drawn"] = stats.instances;
    state.counters["passes"] = stats.passes;
}

void BM_Preset(benchmark::State& state) {
    Stage* stage = TheStage();
    if (!stage) {
        state.SkipWithError("no offscreen window");
        return;
    }
    stage->volume->profile = {};
    stage->renderer->SetQualityPreset(static_cast<int>(state.range(0)));
    state.SetLabel(std::string(stage->renderer->Quality().name));
    Measure(state, *stage);
}
BENCHMARK(BM_Preset)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// range(0): the preset; range(1): 0 none, 1 ambient occlusion, 2 bloom, 3 depth of field,
// 4 motion blur, 5 grain.
void BM_EffectAlone(benchmark::State& state) {
    Stage* stage = TheStage();
    if (!stage) {
        state.SkipWithError("no offscreen window");
        return;
    }
    engine::PostProcessProfile& p = stage->volume->profile;
    p = {};
    static const char* const kNames[] = {"none",           "ambient occlusion", "bloom",
                                         "depth of field", "motion blur",       "grain"};
    switch (state.range(1)) {
        case 1:
            p.ambientOcclusion.enabled = true;
            break;
        case 2:
            p.bloom.enabled = true;
            break;
        case 3:
            p.depthOfField.enabled = true;
            break;
        case 4:
            p.motionBlur.enabled = true;
            break;
        case 5:
            p.grain.enabled = true;
            break;
        default:
            break;
    }
    stage->renderer->SetQualityPreset(static_cast<int>(state.range(0)));
    state.SetLabel(std::string(stage->renderer->Quality().name) + ", " + kNames[state.range(1)]);
    Measure(state, *stage);
    p = {};
}
BENCHMARK(BM_EffectAlone)
    ->ArgNames({"preset", "effect"})
    ->ArgsProduct({{2, 3}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
