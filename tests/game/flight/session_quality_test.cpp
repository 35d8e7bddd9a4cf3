// The graphics quality in a session: the graphics panel's option controls on the player, the
// stored level and detail at set-up, and the first-run calibration handing over to the menu.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/quality/set_option.h"
#include "session_fixture.h"

namespace session_test {
namespace {

namespace keys = velkor::keys;
namespace quality = velkor::quality;

const engine::RectDef kAt = engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 30.0f});

// A session stage with a renderer, a tree of the top tier, water and an extra plant.
struct QualityStage {
    // The constructor builds objects but runs no frame, so a test can still add its option control
    // and change the store. The first stage.Frame() then does the session's set-up with everything
    // in place.
    explicit QualityStage(const SessionOptions& o) : stage(o) {
        stage.services.SetGraphics(&renderer);
        engine::GameObject& tree = stage.scene.CreateObject("Spruce1_Detal3");
        tree.SetTag("egle");
        treeMesh = &tree.AddComponent<engine::MeshRenderer>();
        engine::GameObject& water = stage.scene.CreateObject("Water");
        water.SetTag("Water");
        waterMesh = &water.AddComponent<engine::MeshRenderer>();
        engine::GameObject& extras = stage.scene.CreateObject("PapildomiAugalai");
        // The mesh sits on a child of the extras object, so hiding the extras has to reach down to
        // the plants' own renderers to pass the tests.
        plantMesh =
            &stage.scene.CreateObject("Plant1", &extras).AddComponent<engine::MeshRenderer>();
    }
    engine::GameObject& Panel() const { return stage.parts.gameplay->Object(); }
    engine::Dropdown& Dropdown(const char* name) {
        return engine::CreateDropdown(stage.scene, Panel(), name, kAt,
                                      {"0", "1", "2", "3", "4", "5"});
    }
    // Reads the clip distance from the camera of the session's flight view: number 0 is the main
    // camera, and any other number is taken as the on-board one.
    float FlightFarClip() const {
        const int cam = stage.Session().GetCameraActive();
        const engine::GameObject* camera = cam == 0 ? stage.parts.mainCamera : stage.parts.onBoard;
        return camera->GetComponent<engine::Camera>()->farClip;
    }

    SessionStage stage;
    engine::NullRenderer renderer;
    engine::MeshRenderer* treeMesh = nullptr;
    engine::MeshRenderer* waterMesh = nullptr;
    engine::MeshRenderer* plantMesh = nullptr;
};

// Option is the control component under test, key is where it stores its state, and on reads the
// matching flag from a camera's profile. Both calibration states run, because an effect toggle has
// to work before the calibration too, unlike the detail and quality controls below.
template <class Option>
void ExpectEffectToggle(std::string_view key, bool (*on)(const engine::PostProcessProfile&)) {
    for (bool calibrated : {false, true}) {
        SessionOptions o;
        o.calibrated = calibrated;
        // The session starts on the on-board view, so the switch to camera 0 below is a real
        // change of view.
        o.camera = 5;
        QualityStage q(o);
        engine::Toggle& toggle = engine::CreateToggle(q.stage.scene, q.Panel(), "Toggle", kAt, "");
        toggle.Object().AddComponent<Option>();
        q.stage.Frame();
        q.stage.Session().SetActiveCamera(0);  // the calibration's stage may have moved it
        toggle.SetIsOn(true);
        EXPECT_EQ(q.stage.store->GetInt(key), 1) << key << " at any time";
        // This is the pointer to the volume and not a copy of its profile, so each check below
        // reads the flags as they stand after the latest toggle.
        const auto& chase = q.stage.parts.mainCamera->GetComponent<engine::PostProcessVolume>();
        EXPECT_TRUE(on(chase->profile)) << key << ": the flight camera takes it at once";
        toggle.SetIsOn(false);
        EXPECT_EQ(q.stage.store->GetInt(key), 0) << key;
        EXPECT_FALSE(on(chase->profile)) << key;
    }
}

TEST(QualityOptions, EachEffectToggleStoresItsStateAndTheFlightCameraTakesIt) {
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // that the helper takes.
    ExpectEffectToggle<quality::SetOptionAO>(
        keys::kAo, [](const engine::PostProcessProfile& p) { return p.ambientOcclusion.enabled; });
    ExpectEffectToggle<quality::SetOptionBloom>(
        keys::kBloom, [](const engine::PostProcessProfile& p) { return p.bloom.enabled; });
    ExpectEffectToggle<quality::SetOptionDOF>(
        keys::kDof, [](const engine::PostProcessProfile& p) { return p.depthOfField.enabled; });
    ExpectEffectToggle<quality::SetOptionmBlur>(
        keys::kMBlur, [](const engine::PostProcessProfile& p) { return p.motionBlur.enabled; });
    ExpectEffectToggle<quality::SetOptionGrain>(
        keys::kGrain, [](const engine::PostProcessProfile& p) { return p.grain.enabled; });
}

TEST(QualityOptions, TheDetailDropdownBeforeTheCalibrationChangesAndStoresNothing) {
    SessionOptions o;
    o.calibrated = false;
    QualityStage q(o);
    engine::Dropdown& detail = q.Dropdown("GraphicDetailsDropdown");
    detail.Object().AddComponent<quality::SetOptionDetail>();
    q.stage.Frame();
    // Far clip and tree are noted after set-up has run, so a later difference could only come from
    // the drop-down.
    const float farClip = q.FlightFarClip();
    const bool treeShown = q.treeMesh->Enabled();
    // The stored 2 differs from both values chosen below, so a write of either 0 or 3 would show
    // up in the store.
    q.stage.store->SetInt(keys::kDetail, 2);
    detail.SetValue(0);  // a change from the drop-down's first index …
    detail.SetValue(3);
    EXPECT_EQ(q.stage.store->GetInt(keys::kDetail), 2);
    EXPECT_EQ(q.FlightFarClip(), farClip);
    EXPECT_EQ(q.treeMesh->Enabled(), treeShown);
}

// Follows one switch from level 0 to level 3. At 0 the tree, water and plant are hidden and the
// far clip is 300; at 3 the three are shown and it is 900, with no frame run in between.
TEST(QualityOptions, DetailFromVeryLowToHighShowsEverythingAndTheFarClipIs900AtOnce) {
    SessionOptions o;
    o.detail = 0;
    QualityStage q(o);
    engine::Dropdown& detail = q.Dropdown("GraphicDetailsDropdown");
    detail.Object().AddComponent<quality::SetOptionDetail>();
    q.stage.Frame();
    EXPECT_FALSE(q.treeMesh->Enabled());
    EXPECT_FALSE(q.waterMesh->Enabled());
    EXPECT_FALSE(q.plantMesh->Enabled());
    EXPECT_EQ(q.FlightFarClip(), 300.0f);

    detail.SetValue(3);
    EXPECT_TRUE(q.treeMesh->Enabled());
    EXPECT_TRUE(q.waterMesh->Enabled());
    EXPECT_TRUE(q.plantMesh->Enabled());
    EXPECT_EQ(q.FlightFarClip(), 900.0f);
    EXPECT_EQ(q.stage.store->GetInt(keys::kDetail), 3);
    // Index 4 is an entry of this test's drop-down but not a detail level. The handler is called
    // directly and has to leave the stored 3 alone.
    detail.Object().GetComponent<quality::SetOptionDetail>()->OnValueChanged(4);  // no such level
    EXPECT_EQ(q.stage.store->GetInt(keys::kDetail), 3);
}

TEST(QualityOptions, TheQualityDropdownSwitchesThePresetOnlyOnceCalibrated) {
    struct Case {
        bool calibrated;
        int value;
        int preset;  // afterwards, from the stored level 4
        int stored;
    };
    // Uncalibrated, choosing 1 leaves preset 3 and stored 4 as they were. Calibrated, 1 and 5 go
    // to both the renderer and the store, while 7 is out of range and changes neither, so both
    // stay at 4.
    const Case cases[] = {{false, 1, 3, 4}, {true, 1, 1, 1}, {true, 5, 5, 5}, {true, 7, 4, 4}};
    for (const Case& c : cases) {
        SessionOptions o;
        o.calibrated = c.calibrated;
        QualityStage q(o);
        // Written before the first frame, so that set-up applies level 4 to the renderer. The row
        // with value 7 relies on this: its preset 4 comes from set-up and not from the control.
        q.stage.store->SetInt(keys::kQsLevel, 4);
        engine::Dropdown& level = q.Dropdown("GraphicGraphicsDropdown");
        auto& option = level.Object().AddComponent<quality::SetOptionQualityGameplay>();
        q.stage.Frame();
        // Preset 3 is neither the stored 4 nor the chosen 1, so it tells a preset left alone from
        // one switched to either.
        if (!c.calibrated) q.renderer.SetQualityPreset(3);  // as before the calibration's stage
        // The handler is called directly because 7 lies beyond the drop-down's six entries.
        option.OnValueChanged(c.value);
        EXPECT_EQ(q.renderer.QualityPresetIndex(), c.preset) << c.value;
        EXPECT_EQ(q.stage.store->GetInt(keys::kQsLevel), c.stored) << c.value;
    }
}

// --- The session's quality at set-up and on the first run ----------------------------------------

TEST(SessionQuality, SetUpAppliesTheStoredLevelAndDetail) {
    SessionOptions o;
    o.quality = 2;
    o.detail = 1;
    QualityStage q(o);
    q.stage.Frame();
    EXPECT_EQ(q.renderer.QualityPresetIndex(), 2);
    EXPECT_EQ(q.FlightFarClip(), 500.0f);
    EXPECT_FALSE(q.treeMesh->Enabled());
}

TEST(SessionQuality, AFreshSaveCalibratesBehindTheCoverStoresTheLevelAndLoadsTheMenu) {
    SessionOptions o = {};
    o.calibrated = false;
    QualityStage q(o);
    auto& cover =
        engine::CreateImage(q.stage.scene, q.Panel(), "LoadingUzsklanda", engine::RectDef::Fill());
    q.stage.scene.SetBuilders({{0, [](engine::Scene& s) { s.CreateObject("Menu"); }}});
    int frames = 0;
    // The limit of 2000 frames ends the loop if the calibration never reaches the menu; the index
    // check after it then fails.
    while (q.stage.scene.Index() != 0 && frames < 2000) {
        q.stage.Frame();
        ++frames;
        // The frame that loads the menu also leaves the flight scene, so the cover and the session
        // are looked at only while that scene is still the current one.
        if (q.stage.scene.Index() != 0) {
            ASSERT_TRUE(cover.Enabled()) << frames;
            EXPECT_EQ(q.stage.Session().GetCameraActive(), 5) << "measured on board";
        }
    }
    EXPECT_EQ(q.stage.scene.Index(), 0) << "the menu after " << frames << " frames";
    // Two stages of 3 s are 360 frames, and the limit is 480, which leaves 2 s for set-up and the
    // change of scene.
    EXPECT_LT(frames, 60 * 8) << "two stages of about 3 s at 60 frames a second";
    EXPECT_EQ(q.stage.store->GetInt(keys::kQualityTested), 1);
    EXPECT_EQ(q.stage.store->GetInt(keys::kQsLevel), 4);
    EXPECT_EQ(q.stage.store->GetInt(keys::kQsLevelMax), 4);
    EXPECT_EQ(q.stage.store->GetInt(keys::kDetail), 3);
}

}  // namespace
}  // namespace session_test
