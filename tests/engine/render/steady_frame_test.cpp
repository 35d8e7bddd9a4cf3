// A steady frame allocates nothing: this binary counts every operator new, and each renderer
// draws a scene of a few hundred objects again and again once warmed up.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "counting_allocator.h"
#include "engine/render/gl_renderer.h"
#include "gl_context.h"
#include "render_scene_fixture.h"

// Under AddressSanitizer: Mesa's shader compiler (LLVM, loaded with the GL driver) keeps its own
// binding of operator new, so a block it makes there can come back through the counting delete.
// The sanitizer would call that a new/free mismatch; it is our counter's doing, not a fault.
// Every other check stays on, and the main test binary keeps this one too.
extern "C" const char* __asan_default_options() {
    return "alloc_dealloc_mismatch=0";
}

namespace {

using engine::Vec3;

class SteadyFrameTest : public render_test::RenderSceneTest {
protected:
    void BuildScene() {
        engine::Camera& camera = AddCamera("camera", {0, 5, -20}, {10, 0, 0});
        camera.farClip = 200;
        AddCamera("spare", {0, 0, 0}).depth = -1;
        auto& settings = scene.CreateObject("settings").AddComponent<engine::RenderSettings>();
        settings.settings.fog.enabled = true;
        const engine::SharedMesh ball = engine::Share(engine::MakeSphere());
        auto material = std::make_shared<const engine::Material>(
            engine::Material{.baseColor = {0.8f, 0.3f, 0.2f, 1}, .glossiness = 0.5f});
        for (int i = 0; i < 300; ++i) {
            // Some in view, some behind the camera, some hidden.
            const Vec3 at{static_cast<float>(i % 30) - 15, 0, static_cast<float>(i / 30) * 8 - 30};
            engine::MeshRenderer& r = AddMesh("thing", at, i % 2 ? ball : cube, material);
            if (i % 7 == 0) r.Object().SetActive(false);
            if (i % 11 == 0) r.slot = engine::MaterialSlot::Accent;
        }
        auto& line = scene.CreateObject("TrackLine1").AddComponent<engine::LineRenderer>();
        line.points = {{-10, 0.1f, 0}, {0, 0.1f, 10}, {10, 0.1f, 0}};
        engine::ParticleSystemDefinition smoke = engine::SmokeDefinition();
        smoke.playOnStart = true;
        engine::ParticleSystemDefinition sparks = engine::SparksDefinition();
        sparks.looping = true;
        sparks.playOnStart = true;
        scene.CreateObject("smoke").AddComponent<engine::ParticleSystem>(smoke);
        scene.CreateObject("sparks").AddComponent<engine::ParticleSystem>(sparks);
        volume = &camera.Object().AddComponent<engine::PostProcessVolume>();
    }

    // A frame as the game runs it, drawn by `renderer`: the particles move, then it draws.
    void Frame(engine::Renderer& renderer) {
        frameLoop.systems.renderer = &renderer;
        frameLoop.Run(1.0f / 60.0f);
    }

    engine::PostProcessVolume* volume = nullptr;

    // Allocations made by `frames` frames of `render` after three to warm up.
    template <class Render>
    std::size_t AllocationsOver(int frames, Render render) {
        for (int i = 0; i < 3; ++i)
            render();
        const std::size_t before = velkor_test::AllocationCount();
        for (int i = 0; i < frames; ++i)
            render();
        return velkor_test::AllocationCount() - before;
    }
};

TEST_F(SteadyFrameTest, NullRendererAllocatesNothing) {
    BuildScene();
    engine::NullRenderer renderer;
    EXPECT_EQ(AllocationsOver(20, [&] { Frame(renderer); }), 0u);
    EXPECT_GT(renderer.LastFrame().items.size(), 100u);
    EXPECT_EQ(renderer.LastFrame().particles.size(), 2u);
}

TEST_F(SteadyFrameTest, GlRendererAllocatesNothing) {
    const render_test::GlContext& context = render_test::GlContext::Shared();
    if (!context.Ok()) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << context.Error();
    std::string error;
    auto renderer = engine::GlRenderer::Create(error);
    ASSERT_NE(renderer, nullptr) << error;
    BuildScene();
    volume->SetEnabled(false);
    EXPECT_EQ(AllocationsOver(20, [&] { renderer->Render(scene, 1280, 720); }), 0u);
    EXPECT_EQ(renderer->LastStats().drawCalls, 3) << "two meshes and the line";

    // Every preset, with every effect on and with none, once its targets and programs exist.
    volume->SetEnabled(true);
    for (bool effects : {false, true}) {
        volume->profile.ambientOcclusion.enabled = effects;
        volume->profile.bloom.enabled = effects;
        volume->profile.depthOfField.enabled = effects;
        volume->profile.motionBlur.enabled = effects;
        volume->profile.grain.enabled = effects;
        for (int preset = 0; preset < engine::kQualityPresetCount; ++preset) {
            SCOPED_TRACE(preset);
            renderer->SetQualityPreset(preset);
            for (int warmUp = 0; warmUp < 10; ++warmUp)
                Frame(*renderer);  // the driver compiles its variants for what this preset draws
            EXPECT_EQ(AllocationsOver(5, [&] { Frame(*renderer); }), 0u)
                << (effects ? "every effect on" : "no effect");
        }
    }
}

// The counter itself works: a plain new is seen.
TEST_F(SteadyFrameTest, TheCounterSeesAllocations) {
    static std::string* volatile kept = nullptr;  // volatile: the pair must not be optimised out
    EXPECT_GT(AllocationsOver(1,
                              [] {
                                  kept = new std::string(64, 'x');
                                  delete kept;
                              }),
              0u);
}

}  // namespace
