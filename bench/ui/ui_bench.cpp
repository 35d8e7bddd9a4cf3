// The interface's per-frame cost with 500 widgets on five canvases (100 buttons with labels,
// 100 toggles, 100 sliders, 100 filled bars and 100 texts): layout, one hit-test and the draw
// list, every frame.
//
//   Unchanged         nothing changes: the cached list comes back (near zero work)
//   OneTextChanging   a race timer's text changes every frame: one text shaped, list rebuilt
//   KnobMoving        a stick knob moves every frame: its rect placed, its quads redrawn
//   ScreenResized     the screen size alternates: everything laid out, shaped and drawn (the
//                     cost the others avoid)
//
// Each reports the heap allocations per frame (counted by the replaced operator new) and how
// many layout, shaping and draw-list passes ran per frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "content/art/game_sprites.h"
#include "counting_allocator.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace {

using engine::RectDef;
using engine::Vec2;

engine::UiResources& Resources() {
    static std::unique_ptr<engine::UiResources> resources = [] {
        auto made = std::make_unique<engine::UiResources>();
        velkor::content::RegisterGameSprites(made->Sprites());
        return made;
    }();
    return *resources;
}

struct BenchUi {
    engine::Time time;
    engine::Random random;
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::UiSystem ui{scene, Resources()};
    engine::Text* timer = nullptr;
    engine::RectTransform* knob = nullptr;

    BenchUi() {
        for (int c = 0; c < 5; ++c) {
            engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas" + std::to_string(c), c);
            engine::GameObject& panel =
                engine::CreateRect(scene, canvas.Object(), "Panel", RectDef::Fill(10.0f)).Object();
            for (int i = 0; i < 20; ++i) {
                const float x = 20.0f + 240.0f * static_cast<float>(i % 5);
                const float y = 20.0f + 130.0f * static_cast<float>(i / 5) + 8.0f * c;
                const auto at = [&](float dx, float dy, float w, float h) {
                    return RectDef::At(Vec2{0.0f}, Vec2{x + dx, y + dy}, Vec2{w, h});
                };
                engine::CreateButton(scene, panel, "Button", at(0, 0, 110, 40), "Press");
                engine::CreateToggle(scene, panel, "Toggle", at(120, 0, 110, 36), "On", i % 2 == 0);
                engine::CreateSlider(scene, panel, "Slider", at(0, 50, 220, 30), 0, 1, 0.5f);
                engine::CreateImage(scene, panel, "Bar", at(0, 90, 220, 12), "bar", engine::Color{},
                                    engine::ImageType::Filled)
                    .SetFillAmount(0.1f * static_cast<float>(i % 10));
                engine::Text& text =
                    engine::CreateText(scene, panel, "Label", at(0, 106, 220, 24), "00:00.00", 20);
                if (!timer) timer = &text;
            }
        }
        engine::Canvas& sticks = engine::CreateCanvas(scene, "Sticks", -1);
        engine::Image& frame = engine::CreateImage(
            scene, sticks.Object(), "ControlBorderLeft",
            RectDef::At(Vec2{0.0f}, Vec2{40, 40}, Vec2{300, 300}), "stick_frame");
        frame.SetRaycastTarget(false);
        engine::Image& knobImage =
            engine::CreateImage(scene, frame.Object(), "ImageCtrL",
                                RectDef::At(Vec2{0.5f}, Vec2{0.0f}, Vec2{90, 90}), "stick_knob");
        knob = knobImage.Object().GetComponent<engine::RectTransform>();
        for (int i = 0; i < 3; ++i)
            Frame(i);
    }

    // The interface's part of the frame alone (the whole is engine/frame/frame.h's): screen size,
    // a hit-test where a pointer hovers, the draw list.
    std::size_t Frame(int n) {
        ui.BeginFrame(1280, 720);
        const Vec2 pointer{static_cast<float>(n * 37 % 1280), static_cast<float>(n * 23 % 720)};
        benchmark::DoNotOptimize(ui.Raycast(pointer));
        return ui.BuildDrawList().quads.size();
    }
};

void Report(benchmark::State& state, const BenchUi& bench, std::size_t allocations,
            const engine::UiSystem::Stats& before) {
    const auto frames = static_cast<double>(state.iterations());
    const auto& after = bench.ui.GetStats();
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["layouts/frame"] = static_cast<double>(after.layouts - before.layouts) / frames;
    state.counters["shapes/frame"] =
        static_cast<double>(after.textShapes - before.textShapes) / frames;
    state.counters["emits/frame"] = static_cast<double>(after.emits - before.emits) / frames;
}

void Unchanged(benchmark::State& state) {
    BenchUi bench;
    const auto before = bench.ui.GetStats();
    int n = 0;
    const std::size_t start = velkor_test::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.Frame(++n));
    Report(state, bench, velkor_test::AllocationCount() - start, before);
}
BENCHMARK(Unchanged)->Unit(benchmark::kMicrosecond);

void OneTextChanging(benchmark::State& state) {
    BenchUi bench;
    char line[32];
    for (int warm = 0; warm < 100; ++warm) {  // every digit drawn once
        std::snprintf(line, sizeof line, "00:%02d.%02d", warm % 60, warm % 100);
        bench.timer->SetText(line);
        bench.Frame(warm);
    }
    const auto before = bench.ui.GetStats();
    int n = 0;
    const std::size_t start = velkor_test::AllocationCount();
    for (auto _ : state) {
        ++n;
        std::snprintf(line, sizeof line, "%02d:%02d.%02d", n / 6000 % 100, n / 100 % 60, n % 100);
        bench.timer->SetText(line);
        benchmark::DoNotOptimize(bench.Frame(n));
    }
    Report(state, bench, velkor_test::AllocationCount() - start, before);
}
BENCHMARK(OneTextChanging)->Unit(benchmark::kMicrosecond);

void KnobMoving(benchmark::State& state) {
    BenchUi bench;
    int n = 0;
    for (; n < 100; ++n) {  // warm-up: the work lists reach their size
        bench.knob->SetPosition(engine::Vec3{150.0f + static_cast<float>(n), 160.0f, 0.0f});
        bench.Frame(n);
    }
    const auto before = bench.ui.GetStats();
    const std::size_t start = velkor_test::AllocationCount();
    for (auto _ : state) {
        ++n;
        bench.knob->SetPosition(engine::Vec3{150.0f + static_cast<float>(n % 100),
                                             160.0f + static_cast<float>(n % 70), 0.0f});
        benchmark::DoNotOptimize(bench.Frame(n));
    }
    Report(state, bench, velkor_test::AllocationCount() - start, before);
}
BENCHMARK(KnobMoving)->Unit(benchmark::kMicrosecond);

void ScreenResized(benchmark::State& state) {
    BenchUi bench;
    const int sizes[2][2] = {{1280, 720}, {1920, 1080}};
    for (int warm = 0; warm < 4; ++warm) {  // both sizes' glyphs drawn once
        bench.ui.BeginFrame(sizes[warm % 2][0], sizes[warm % 2][1]);
        bench.ui.BuildDrawList();
    }
    const auto before = bench.ui.GetStats();
    int n = 0;
    const std::size_t start = velkor_test::AllocationCount();
    for (auto _ : state) {
        ++n;
        bench.ui.BeginFrame(sizes[n % 2][0], sizes[n % 2][1]);
        benchmark::DoNotOptimize(bench.ui.Raycast(engine::Vec2{100.0f, 100.0f}));
        benchmark::DoNotOptimize(bench.ui.BuildDrawList().quads.size());
    }
    Report(state, bench, velkor_test::AllocationCount() - start, before);
}
BENCHMARK(ScreenResized)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
