// The quality presets: their table, and what a renderer does with the active one.

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "render_scene_fixture.h"

namespace {

using engine::kQualityPresets;
using engine::QualityPreset;

// Every step up the table costs more: nothing gets cheaper and something gets dearer.
TEST(QualityPresetTable, EachPresetCostsMoreThanTheOneBelow) {
    // Only neighbours are compared; as each step may not go down, the whole table is then in
    // rising order.
    for (std::size_t i = 1; i < kQualityPresets.size(); ++i) {
        const QualityPreset& low = kQualityPresets[i - 1];
        const QualityPreset& high = kQualityPresets[i];
        SCOPED_TRACE(std::string(high.name));
        EXPECT_GE(high.renderScale, low.renderScale);
        EXPECT_GE(high.msaaSamples, low.msaaSamples);
        EXPECT_GE(high.shadowMapSize, low.shadowMapSize);
        EXPECT_GE(high.shadowDistance, low.shadowDistance);
        EXPECT_GE(high.drawDistanceScale, low.drawDistanceScale);
        EXPECT_GE(high.particleScale, low.particleScale);
        // Comparing the filters as integers relies on their enumerators being declared from
        // cheapest to dearest.
        EXPECT_GE(static_cast<int>(high.textureFilter), static_cast<int>(low.textureFilter));
        // At least one of these four must rise at every step. A preset that raised only the shadow
        // distance, the particle scale or the texture filter would not pass.
        const bool dearer = high.renderScale > low.renderScale ||
                            high.msaaSamples > low.msaaSamples ||
                            high.shadowMapSize > low.shadowMapSize ||
                            high.drawDistanceScale > low.drawDistanceScale;
        EXPECT_TRUE(dearer) << "nothing dearer than " << low.name;
    }
    EXPECT_EQ(kQualityPresets.front().name, "Fastest");
    EXPECT_EQ(kQualityPresets.back().name, "Fantastic");
    // Looking up a preset clamps an index outside the table to the nearest end, whereas
    // SetQualityPreset refuses it, as UnknownPresetsAreRefused checks.
    EXPECT_EQ(engine::QualityPresetAt(-4).name, "Fastest");
    EXPECT_EQ(engine::QualityPresetAt(17).name, "Fantastic");
}

class QualityTest : public render_test::RenderSceneTest {
protected:
    engine::NullRenderer renderer;
};

TEST_F(QualityTest, TheActivePresetIsKeptAndReachesTheFrame) {
    EXPECT_EQ(renderer.QualityPresetIndex(), engine::kDefaultQualityPreset);
    // The preset scales the far clip in the frame, so a round 1000 on the camera makes the
    // expected value simply 1000 times the preset's draw distance scale.
    AddCamera("camera", {0, 0, 0}).farClip = 1000;
    for (int preset = 0; preset < engine::kQualityPresetCount; ++preset) {
        SCOPED_TRACE(preset);
        EXPECT_TRUE(renderer.SetQualityPreset(preset));
        EXPECT_EQ(renderer.QualityPresetIndex(), preset);
        renderer.Render(scene, 1280, 720);
        const engine::FrameDraws& frame = renderer.LastFrame();
        EXPECT_EQ(frame.quality.name, kQualityPresets[std::size_t(preset)].name);
        EXPECT_FLOAT_EQ(frame.farClip,
                        1000.0f * kQualityPresets[std::size_t(preset)].drawDistanceScale);
    }
}

TEST_F(QualityTest, UnknownPresetsAreRefused) {
    // Starting from 1 tells a refusal from clamping: a clamped -1 would leave preset 0 active.
    ASSERT_TRUE(renderer.SetQualityPreset(1));
    for (int bad : {-1, 6, 100}) {
        EXPECT_FALSE(renderer.SetQualityPreset(bad)) << bad;
        EXPECT_EQ(renderer.QualityPresetIndex(), 1);
    }
}

// The draw distance multiplier culls what lies beyond the scaled far clip.
TEST_F(QualityTest, DrawDistanceScalesTheFarClip) {
    AddCamera("camera", {0, 0, 0}).farClip = 100;
    // The box begins at z = 79.5. Preset 3 must keep the far clip beyond that, while preset 0 cuts
    // 100 down to 45 and so culls it.
    AddMesh("at 80 m", {0, 0, 80}, cube);
    renderer.SetQualityPreset(3);
    renderer.Render(scene, 1280, 720);
    EXPECT_EQ(renderer.LastFrame().items.size(), 1u);
    renderer.SetQualityPreset(0);  // 45 m
    renderer.Render(scene, 1280, 720);
    EXPECT_TRUE(renderer.LastFrame().items.empty());
}

// Effects are switched per camera: the frame carries the drawing camera's own volume.
TEST_F(QualityTest, PostProcessingFollowsTheCameraThatDraws) {
    engine::Camera& main = AddCamera("Main Camera", {0, 0, 0});
    engine::Camera& second = AddCamera("Cam2", {0, 0, 0});
    auto& mainVolume = main.Object().AddComponent<engine::PostProcessVolume>();
    auto& secondVolume = second.Object().AddComponent<engine::PostProcessVolume>();
    mainVolume.profile.bloom.enabled = true;
    mainVolume.profile.depthOfField.enabled = true;
    secondVolume.profile.grain.enabled = true;

    // Depth decides which camera draws and therefore whose volume the frame takes. Main draws at 1
    // over the second camera's default, until the second is raised to 2.
    main.depth = 1;
    renderer.Render(scene, 1280, 720);
    // This refers into the renderer's last frame, so its checks come before the next Render.
    const engine::PostProcessProfile& drawn = renderer.LastFrame().postProcess;
    EXPECT_TRUE(drawn.bloom.enabled);
    EXPECT_TRUE(drawn.depthOfField.enabled);
    EXPECT_FALSE(drawn.grain.enabled);
    EXPECT_FALSE(drawn.ambientOcclusion.enabled);
    EXPECT_FALSE(drawn.motionBlur.enabled);

    second.depth = 2;
    renderer.Render(scene, 1280, 720);
    EXPECT_TRUE(renderer.LastFrame().postProcess.grain.enabled);
    EXPECT_FALSE(renderer.LastFrame().postProcess.bloom.enabled);

    // The second camera still draws. The frame ends up with no effects at all and does not fall
    // back to the bloom and depth of field on the other camera's volume.
    secondVolume.SetEnabled(false);  // a switched-off volume counts as none
    renderer.Render(scene, 1280, 720);
    EXPECT_FALSE(renderer.LastFrame().postProcess.AnyEnabled());
}

TEST_F(QualityTest, LinesWithTwoPointsOrMoreAreListed) {
    AddCamera("camera", {0, 0, 0});
    auto& track = scene.CreateObject("TrackLine1").AddComponent<engine::LineRenderer>();
    track.points = {{0, 0, 5}, {1, 0, 6}};
    auto& single = scene.CreateObject("TrackLine2").AddComponent<engine::LineRenderer>();
    // A single point makes no segment, so there is nothing to draw.
    single.points = {{0, 0, 5}};
    auto& hidden = scene.CreateObject("TrackLine3").AddComponent<engine::LineRenderer>();
    // Given the same two points as the listed line, so that being disabled is the only reason for
    // leaving it out.
    hidden.points = track.points;
    hidden.SetEnabled(false);
    renderer.Render(scene, 1280, 720);
    ASSERT_EQ(renderer.LastFrame().lines.size(), 1u);
    EXPECT_EQ(renderer.LastFrame().lines[0], &track);
}

}  // namespace
