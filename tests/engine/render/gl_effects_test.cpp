// Pictures of the quality presets, the full-screen effects, particles and lines: each changes the
// frame the way it should, coarsely, and turning every effect off gives the plain frame back.
// The frames are saved under /tmp/velkor_render for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gl_picture_fixture.h"

namespace {

using engine::Color;
using engine::PostProcessProfile;
using engine::Vec3;
using render_test::Rgb;

class GlEffectsTest : public render_test::GlPictureTest {
protected:
    // A camera 3 m up looking a little down over green ground at a red box 10 m ahead; a white
    // box so bright it saturates to the left; a dark grey block 60 m away against the sky.
    void BuildStage() {
        camera = &AddCamera("Main Camera", {0, 3, -10}, {10, 0, 0});
        camera->clearColor = {0.35f, 0.50f, 0.75f, 1};
        camera->farClip = 400;
        volume = &camera->Object().AddComponent<engine::PostProcessVolume>();
        settings = &scene.CreateObject("settings").AddComponent<engine::RenderSettings>();

        engine::HeightFieldDefinition ground{.columns = 81,
                                             .rows = 81,
                                             .cellSize = 5,
                                             .origin = {-200, 0, -50},
                                             .color = {0.25f, 0.70f, 0.20f, 1}};
        ground.heights.assign(81 * 81, 0.0f);
        AddMesh("ground", {0, 0, 0}, engine::Share(engine::MakeHeightField(ground)));
        box = &AddMesh("box", {0, 1, 0}, cube, Paint({0.9f, 0.1f, 0.1f, 1}));
        box->GetTransform().SetLocalScale({2, 2, 2});
        AddMesh("lamp", {-4, 1, 2}, cube, Paint({4, 4, 4, 1}))
            .GetTransform()
            .SetLocalScale({1.5f, 1.5f, 1.5f});
        AddMesh("far block", {8, 6, 60}, cube, Paint({0.2f, 0.2f, 0.2f, 1}))
            .GetTransform()
            .SetLocalScale({6, 6, 6});
    }

    std::vector<std::uint8_t> DrawCopy() {
        Draw();
        return pixels;
    }
    // The profile of the stage's volume with only `effect` on.
    PostProcessProfile& Profile() { return volume->profile; }

    engine::Camera* camera = nullptr;
    engine::PostProcessVolume* volume = nullptr;
    engine::RenderSettings* settings = nullptr;
    engine::MeshRenderer* box = nullptr;
};

struct EffectCase {
    const char* name;
    std::function<void(PostProcessProfile&)> enable;
};

const std::vector<EffectCase>& Effects() {
    static const std::vector<EffectCase> cases = {
        {"ambient_occlusion", [](PostProcessProfile& p) { p.ambientOcclusion.enabled = true; }},
        {"bloom", [](PostProcessProfile& p) { p.bloom.enabled = true; }},
        {"depth_of_field", [](PostProcessProfile& p) { p.depthOfField.enabled = true; }},
        {"motion_blur", [](PostProcessProfile& p) { p.motionBlur.enabled = true; }},
        {"grain", [](PostProcessProfile& p) { p.grain.enabled = true; }},
    };
    return cases;
}

// No effect on is the plain frame, pixel for pixel, with no extra pass; each effect alone goes
// through the offscreen path and changes the picture; all off again restores the plain frame.
TEST_F(GlEffectsTest, EveryEffectOffIsThePlainFrameAndEachOneChangesIt) {
    BuildStage();
    volume->SetEnabled(false);
    const std::vector<std::uint8_t> plain = DrawCopy();
    Save("plain");
    volume->SetEnabled(true);
    EXPECT_EQ(DrawCopy(), plain) << "a volume with every effect off";
    EXPECT_EQ(renderer->LastStats().passes, 0);
    EXPECT_FALSE(renderer->LastStats().offscreen);

    for (const EffectCase& effect : Effects()) {
        SCOPED_TRACE(effect.name);
        Profile() = {};
        effect.enable(Profile());
        if (std::string(effect.name) == "motion_blur") {
            camera->GetTransform().SetEulerAngles({10, 2, 0});  // motion to smear
            Draw();
            camera->GetTransform().SetEulerAngles({10, 0, 0});
        }
        const std::vector<std::uint8_t> changed = DrawCopy();
        Save(effect.name);
        EXPECT_TRUE(renderer->LastStats().offscreen);
        EXPECT_GE(renderer->LastStats().passes, 1);
        EXPECT_NE(changed, plain);
    }
    Profile() = {};
    EXPECT_EQ(DrawCopy(), plain);
    EXPECT_EQ(renderer->LastStats().passes, 0);
}

TEST_F(GlEffectsTest, BloomBrightensAroundABrightObject) {
    BuildStage();
    const Vec3 besideLamp{-5.1f, 1.0f, 2.0f};
    Draw();
    const Rgb before = AtWorld(besideLamp);
    const Rgb skyBefore = At(kWidth - 20, kHeight - 20);
    Profile().bloom.enabled = true;
    Draw();
    const Rgb after = AtWorld(besideLamp);
    EXPECT_GT(after.Sum(), before.Sum() + 30) << before << " -> " << after;
    EXPECT_LT(std::abs(At(kWidth - 20, kHeight - 20).Sum() - skyBefore.Sum()), 6)
        << "the sky is below the threshold";
}

TEST_F(GlEffectsTest, GrainAddsNoiseButKeepsTheBrightness) {
    BuildStage();
    double mean = 0, variance = 0;
    Draw();
    BlockStats(600, 660, 40, mean, variance);
    EXPECT_LT(variance, 1.0);
    const double plainMean = mean;
    Profile().grain.enabled = true;
    Draw();
    BlockStats(600, 660, 40, mean, variance);
    EXPECT_GT(variance, 50.0);
    EXPECT_NEAR(mean, plainMean, 8.0);
    // A fresh pattern every frame.
    const std::vector<std::uint8_t> first = pixels;
    Draw();
    EXPECT_NE(pixels, first);
}

TEST_F(GlEffectsTest, DepthOfFieldBlursWhatIsOutOfFocus) {
    BuildStage();
    Profile().depthOfField = {.enabled = true, .focusDistance = 10.0f, .focusRange = 15.0f};
    const engine::Vec2 farEdge = [&] {
        Draw();
        return ScreenOf({5, 6, 57});  // the far block's left face
    }();
    const engine::Vec2 nearEdge = ScreenOf({-1, 1, -1});  // the red box's left edge
    const int farY = static_cast<int>(farEdge.y);
    const int nearY = static_cast<int>(nearEdge.y);
    const int farX = static_cast<int>(farEdge.x);
    const int nearX = static_cast<int>(nearEdge.x);
    const int blurredFar = SharpestStep(farY, farX - 20, farX + 20);
    const int blurredNear = SharpestStep(nearY, nearX - 20, nearX + 20);
    Profile().depthOfField.enabled = false;
    Draw();
    const int sharpFar = SharpestStep(farY, farX - 20, farX + 20);
    const int sharpNear = SharpestStep(nearY, nearX - 20, nearX + 20);
    EXPECT_GT(sharpFar, 100);
    EXPECT_LT(blurredFar * 3, sharpFar) << "the far block's edge";
    EXPECT_GT(blurredNear * 10, sharpNear * 7) << "the box in focus stays sharp";
}

TEST_F(GlEffectsTest, MotionBlurSmearsWhatTheCameraSwungPast) {
    BuildStage();
    Profile().motionBlur = {.enabled = true, .intensity = 1.0f};
    Draw();
    Draw();  // a still camera: nothing to smear
    const std::vector<std::uint8_t> still = pixels;
    const engine::Vec2 edge = ScreenOf({-1, 1, -1});
    const int y = static_cast<int>(edge.y);
    const int x = static_cast<int>(edge.x);
    camera->GetTransform().SetEulerAngles({10, -3, 0});
    Draw();
    camera->GetTransform().SetEulerAngles({10, 0, 0});
    Draw();
    const int smeared = SharpestStep(y, x - 40, x + 40);
    Profile().motionBlur.enabled = false;
    Draw();
    const int sharp = SharpestStep(y, x - 40, x + 40);
    int largest = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        largest = std::max(largest, std::abs(int(pixels[i]) - int(still[i])));
    EXPECT_LE(largest, 2) << "a still camera blurs nothing";
    EXPECT_LT(smeared * 2, sharp);
}

TEST_F(GlEffectsTest, AmbientOcclusionDarkensTheFootOfTheBox) {
    BuildStage();
    const Vec3 foot{0.3f, 0.0f, -1.08f};  // ground just in front of the box
    const Vec3 open{-6.0f, 0.0f, -4.0f};
    Draw();
    const Rgb footBefore = AtWorld(foot);
    const Rgb openBefore = AtWorld(open);
    Profile().ambientOcclusion.enabled = true;
    Draw();
    EXPECT_LT(AtWorld(foot).Sum() + 15, footBefore.Sum()) << footBefore << " -> " << AtWorld(foot);
    EXPECT_LE(std::abs(AtWorld(open).Sum() - openBefore.Sum()), 4) << "open, flat ground";
}

// With no effect on, the lowest presets draw at full size straight into the window: a
// stretching copy of their own would cost more than it saves. With an effect on, Fastest draws
// the scene at half size and the effects' pass stretches it with nearest filtering, so that
// every drawn pixel covers two window pixels; Simple stays at full size. Motion blur stands in
// for any effect: with the camera still, each of its taps reads the pixel's own texel.
TEST_F(GlEffectsTest, TheFastestPresetDrawsAtHalfResolutionOnlyUnderEffects) {
    BuildStage();
    // Pairs of neighbouring pixels that differ along a few rows across the box and the ground.
    const auto unevenPairs = [&] {
        int uneven = 0;
        for (int y : {100, 300, 360, 500})
            for (int x = 0; x < kWidth; x += 2)
                uneven += At(x, y) != At(x + 1, y);
        return uneven;
    };
    for (int preset : {0, 1}) {
        SCOPED_TRACE(preset);
        ASSERT_TRUE(renderer->SetQualityPreset(preset));
        Draw();
        EXPECT_FALSE(renderer->LastStats().offscreen);
        EXPECT_EQ(renderer->LastStats().passes, 0);
        EXPECT_GT(unevenPairs(), 0) << "full size";
    }
    Profile().motionBlur.enabled = true;
    renderer->SetQualityPreset(0);
    Draw();
    Save("preset0_effects");
    EXPECT_TRUE(renderer->LastStats().offscreen);
    EXPECT_EQ(renderer->LastStats().passes, 1);
    const Rgb centre = At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, centre.g + 60) << "the box is still there: " << centre;
    EXPECT_EQ(unevenPairs(), 0);
    renderer->SetQualityPreset(2);
    Draw();
    EXPECT_TRUE(renderer->LastStats().offscreen);
    EXPECT_GT(unevenPairs(), 0) << "full size: edges fall between the pairs";
}

// The box turned on its side has slanted edges: multisampling leaves blended pixels along them.
TEST_F(GlEffectsTest, TheFantasticPresetSmoothsEdges) {
    BuildStage();
    box->GetTransform().SetEulerAngles({0, 0, 30});
    const auto rowsWithBlends = [&] {
        int rows = 0;
        const engine::Vec2 centre = ScreenOf({0, 1, -1});
        for (int y = static_cast<int>(centre.y) - 30; y < static_cast<int>(centre.y) + 30; ++y) {
            bool blended = false;
            for (int x = static_cast<int>(centre.x) - 150; x < static_cast<int>(centre.x); ++x) {
                const Rgb p = At(x, y);
                // Neither the red box nor the green ground: a mix of both.
                if (p.r > 100 && p.g > 50 && p.g < 190) blended = true;
            }
            rows += blended ? 1 : 0;
        }
        return rows;
    };
    renderer->SetQualityPreset(3);
    Draw();
    const int plainRows = rowsWithBlends();
    renderer->SetQualityPreset(5);
    Draw();
    Save("preset5");
    if (renderer->LastStats().msaaSamples == 0) GTEST_SKIP() << "no multisampling here";
    EXPECT_EQ(renderer->LastStats().msaaSamples, 4);
    EXPECT_LT(plainRows, 10);
    EXPECT_GT(rowsWithBlends(), 40);
}

// Seen from above, the box's shadow falls on the ground on the far side from the sun.
TEST_F(GlEffectsTest, TheTopPresetsCastShadows) {
    BuildStage();
    camera->GetTransform().SetPosition({0, 20, -6});
    camera->GetTransform().SetEulerAngles({70, 0, 0});
    const Vec3 shaded{1.35f, 0.0f, 0.3f};  // beside the box, away from the sun
    const Vec3 open{-5.0f, 0.0f, -3.0f};
    renderer->SetQualityPreset(3);
    Draw();
    const Rgb litShaded = AtWorld(shaded);
    const Rgb litOpen = AtWorld(open);
    EXPECT_EQ(renderer->LastStats().shadowCasters, 0);
    for (int preset : {4, 5}) {
        SCOPED_TRACE(preset);
        renderer->SetQualityPreset(preset);
        Draw();
        Save("shadow_preset" + std::to_string(preset));
        EXPECT_GT(renderer->LastStats().shadowCasters, 0);
        EXPECT_LT(AtWorld(shaded).Sum() + 40, litShaded.Sum()) << AtWorld(shaded);
        EXPECT_LE(std::abs(AtWorld(open).Sum() - litOpen.Sum()), 6) << AtWorld(open);
    }
}

TEST_F(GlEffectsTest, ParticlesGlowAndSmokeGreys) {
    BuildStage();
    auto& fire = scene.CreateObject("ParticleExplosion")
                     .AddComponent<engine::ParticleSystem>(engine::ExplosionDefinition());
    fire.GetTransform().SetPosition({3, 5, 5});
    auto& smoke = scene.CreateObject("ParticleSmoke")
                      .AddComponent<engine::ParticleSystem>(engine::SmokeDefinition());
    smoke.GetTransform().SetPosition({-3, 5, 5});
    Draw();
    const Rgb fireBefore = AtWorld({3, 5, 5});
    const Rgb smokeBefore = AtWorld({-3, 5.8f, 5});
    fire.Play();
    smoke.Play();
    for (int i = 0; i < 20; ++i)
        Draw();
    const Rgb fireAfter = AtWorld({3, 5, 5});
    for (int i = 0; i < 40; ++i)
        Draw();
    Save("particles");
    const Rgb smokeAfter = AtWorld({-3, 5.8f, 5});
    EXPECT_GT(fireAfter.r, fireBefore.r + 60) << fireBefore << " -> " << fireAfter;
    EXPECT_LT(smokeAfter.b, smokeBefore.b - 40) << smokeBefore << " -> " << smokeAfter;
    EXPECT_EQ(renderer->LastStats().drawCalls, 2 + 2) << "two meshes, one draw per blend";
}

TEST_F(GlEffectsTest, LinesAreDrawnWhereTheirPointsAre) {
    BuildStage();
    auto& line = scene.CreateObject("TrackLine1").AddComponent<engine::LineRenderer>();
    line.points = {{-5, 0.1f, -5}, {0, 0.1f, -4}, {5, 0.1f, -5}};
    line.width = 0.3f;
    line.color = {1.0f, 0.9f, 0.0f, 1};
    Draw();
    Save("lines");
    for (const Vec3& on : {Vec3{-2.5f, 0.1f, -4.5f}, Vec3{0, 0.1f, -4}, Vec3{4, 0.1f, -4.8f}}) {
        const Rgb p = AtWorld(on);
        EXPECT_GT(p.r, 180) << p;
        EXPECT_GT(p.g, 160) << p;
        EXPECT_LT(p.b, 80) << p;
    }
    const Rgb off = AtWorld({0, 0, -6});
    EXPECT_LT(off.r, 120) << "grass beside the line: " << off;
    line.SetEnabled(false);
    Draw();
    EXPECT_LT(AtWorld({0, 0.1f, -4}).r, 120);
}

}  // namespace
