// The menu's set-up: the first start of a fresh install (which hands over to the quality
// calibration behind the loading cover, muted), a later start (the cover lifted, the sound and
// quality restored, the age question offered while unanswered), the banner, the achievements and
// the sign-in, the materials, and odd stored values.

#include <gtest/gtest.h>

#include "game/core/stored_keys.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

TEST(FreshInstall, WritesTheFirstRunAndHandsOverToTheCalibrationBehindTheCoverMuted) {
    MenuStage stage;
    stage.SetUp();
    const engine::SettingsStore& store = *stage.store;
    EXPECT_EQ(store.GetInt(keys::kFirstTime), 1);
    EXPECT_EQ(store.GetInt(keys::kFirstTimeDroneP), 1);
    EXPECT_EQ(store.GetInt(keys::kCurrentDrone), 1);
    for (int drone = 1; drone <= 10; ++drone)
        EXPECT_EQ(store.GetInt(keys::DroneUnlocked(drone)), drone <= 3 ? 1 : 0) << drone;
    EXPECT_EQ(store.GetInt(keys::kSoundEnabled), 1);
    EXPECT_EQ(store.GetString(keys::kLanguage), "en");  // "Unknown" system language
    EXPECT_FLOAT_EQ(store.GetFloat(keys::kUpSens), 0.8f);

    EXPECT_EQ(stage.Text("TextGold"), "0");
    const engine::Vec3 camera = stage.Object("Main Camera").GetTransform().Position();
    EXPECT_FLOAT_EQ(camera.x, 6.0f);
    EXPECT_FLOAT_EQ(camera.y, 1.19f);
    EXPECT_FLOAT_EQ(camera.z, -2.15f);
    EXPECT_EQ(stage.Text("TextDroneName"), "EXPLORER");
    EXPECT_TRUE(stage.Shown("LoadingUzsklanda"));
    EXPECT_TRUE(stage.Shown("LoadingText"));
    EXPECT_FLOAT_EQ(stage.sound.Volume(), 0.0f);
    EXPECT_EQ(stage.Sprite("ButtonSound"), "sound_on");  // the face follows the store
    EXPECT_FALSE(stage.Manager().deaktyvuotiUzklanda);
    EXPECT_EQ(stage.OnInternal<AgeProbe>().asked, 0);
    EXPECT_EQ(stage.OnInternal<BannerProbe>().calls, (std::vector<std::string>{"hide"}));

    stage.scene.EndFrame();
    EXPECT_EQ(stage.scene.Index(), 1);  // the calibration's scene
    EXPECT_FLOAT_EQ(stage.sound.Volume(), 0.0f);
}

TEST(FreshInstall, TakesTheSystemLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"Portuguese", "pr"}, {"Japanese", "jp"}, {"Chinese", "en"}, {"English", "en"}};
    for (const auto& [system, code] : cases) {
        MenuStage stage;
        stage.Manager().systemLanguageName = system;
        stage.SetUp();
        EXPECT_EQ(stage.store->GetString(keys::kLanguage), code) << system;
    }
}

TEST_F(LaterStart, LiftsTheCoverWithTheSoundAndQualityRestoredAndStaysInTheMenu) {
    Start();
    EXPECT_EQ(stage.scene.Index(), 0);
    EXPECT_FALSE(stage.Shown("LoadingUzsklanda"));
    EXPECT_FALSE(stage.Shown("LoadingText"));
    EXPECT_TRUE(manager().deaktyvuotiUzklanda);
    EXPECT_FLOAT_EQ(stage.sound.Volume(), 1.0f);
    EXPECT_EQ(stage.Sprite("ButtonSound"), "sound_on");
    EXPECT_EQ(stage.renderer.QualityPresetIndex(), 3);
    EXPECT_TRUE(stage.CanvasShown("CanvasMenu"));
    EXPECT_FALSE(stage.CanvasShown("CanvasDrone"));
    EXPECT_TRUE(stage.CanvasShown("CanvasCommon"));
    EXPECT_EQ(stage.OnInternal<AgeProbe>().asked, 0);  // a rating is stored
}

TEST_F(LaterStart, WithTheSoundOffTheVolumeStaysOff) {
    stage.store->SetInt(keys::kSoundEnabled, 0);
    Start();
    EXPECT_FLOAT_EQ(stage.sound.Volume(), 0.0f);
    EXPECT_EQ(stage.Sprite("ButtonSound"), "sound_off");
}

TEST(LaterStartUnanswered, OffersTheAgeQuestionWhileNoRatingIsStored) {
    PlayedBeforeStage stage;
    stage.Frame();
    EXPECT_EQ(stage.OnInternal<AgeProbe>().asked, 1);
    EXPECT_EQ(stage.scene.Index(), 0);
}

TEST_F(LaterStart, TheBannerShowsOnlyWhenBothAnswersAreStored) {
    stage.store->SetInt(keys::kNpa, 1);
    Start();
    EXPECT_EQ(stage.OnInternal<BannerProbe>().calls, (std::vector<std::string>{"show"}));

    PlayedBeforeStage noConsent;  // the age answered, consent pending
    noConsent.store->SetString(keys::kMaxAdContentRating, "MA");
    noConsent.Frame();
    EXPECT_EQ(noConsent.OnInternal<BannerProbe>().calls, (std::vector<std::string>{"hide"}));
}

TEST_F(LaterStart, ReportsTheAchievementsWhenSignedInAndSignsInOnceAskedFor) {
    stage.store->SetInt(keys::kGoldAllTime, 5000);
    stage.store->SetInt(keys::kMaxLvlType0MapA, 5);
    stage.store->SetInt(keys::kSignedQuorvane, 1);
    stage.OnInternal<ServicesProbe>().signedIn = true;
    Start();
    EXPECT_EQ(stage.OnInternal<ServicesProbe>().calls,
              (std::vector<std::string>{"Novice", "Apprentice", "RacingApprentice", "LogIn"}));

    // Not signed in yet (the sign-in has not completed): nothing is reported, the sign-in starts.
    PlayedBeforeStage signingIn;
    signingIn.store->SetInt(keys::kGoldAllTime, 5000);
    signingIn.store->SetInt(keys::kSignedQuorvane, 1);
    signingIn.Frame();
    EXPECT_EQ(signingIn.OnInternal<ServicesProbe>().calls, (std::vector<std::string>{"LogIn"}));

    PlayedBeforeStage neverAsked;
    neverAsked.Frame();
    EXPECT_TRUE(neverAsked.OnInternal<ServicesProbe>().calls.empty());
}

TEST(LaterStartNewTrack, TheNewTrackFlagIsClearedInRaceModeOnly) {
    for (const int mode : {0, 1}) {
        PlayedBeforeStage start;
        start.store->SetInt(keys::kGameMode, mode);
        start.store->SetInt(keys::kNewLvlUnlocked, 1);
        start.Frame();
        EXPECT_EQ(start.store->GetInt(keys::kNewLvlUnlocked), mode == 0 ? 0 : 1) << mode;
    }
}

TEST(MenuQuality, TheStoredLevelSetsTheRendererAndTheFog) {
    struct Case {
        int level;
        int preset;  // -1: the renderer keeps its own
        bool fog;
    };
    const Case cases[] = {{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, false},
                          {4, 4, true},  {5, 5, true},  {6, -1, true}, {42, -1, true}};
    for (const Case& c : cases) {
        PlayedBeforeStage stage(c.level);
        stage.renderer.SetQualityPreset(1);
        stage.Frame();
        EXPECT_EQ(stage.renderer.QualityPresetIndex(), c.preset < 0 ? 1 : c.preset) << c.level;
        EXPECT_EQ(stage.Get<engine::RenderSettings>("RenderSettings").settings.fog.enabled, c.fog)
            << c.level;
        EXPECT_EQ(stage.store->GetInt(keys::kQsLevel), c.level);  // custom stays custom
    }
}

TEST_F(LaterStart, TheLevelOperationsStoreTheirLevel) {
    Start();
    manager().SetQsBeautiful();
    EXPECT_EQ(stage.store->GetInt(keys::kQsLevel), 4);
    EXPECT_EQ(stage.renderer.QualityPresetIndex(), 4);
    manager().SetQsFastest();
    EXPECT_EQ(stage.store->GetInt(keys::kQsLevel), 0);
    EXPECT_FALSE(stage.Get<engine::RenderSettings>("RenderSettings").settings.fog.enabled);
}

TEST_F(LaterStart, LoadsTheSkinAndPropellerMaterialsInIndexOrder) {
    Start();
    const velkor::menu::MenuManager& m = manager();
    ASSERT_NE(m.propelerMaterials[6], nullptr);
    EXPECT_EQ(m.propelerMaterials[6]->name, "Propelers/drone_rotor_motion_gold");
    EXPECT_EQ(m.propelerMaterials[0]->name, "Propelers/drone_rotor_motion_white");
    ASSERT_NE(m.droneMaterials4[4], nullptr);
    EXPECT_EQ(m.droneMaterials4[4]->name, "Drones/Torus/droneTorusBlackGold");
    EXPECT_EQ(m.droneMaterials10[9]->name, "Drones/Racing/droneRacingBlack");
    EXPECT_EQ(m.droneMaterials1[0]->name, "Drones/Djee/droneDjeeWhiteOrange");
}

// The drone in view comes from the store; an odd stored number shows no drone and crashes
// nothing: the name and the rotors stay as the scene has them, and the camera stands where the
// number puts it.
TEST(OddStoredDrone, ShowsNothingAndCrashesNothing) {
    for (const int drone : {0, -3, 11, 42}) {
        PlayedBeforeStage stage;
        stage.store->SetInt(keys::kCurrentDrone, drone);
        stage.Frame();
        EXPECT_EQ(stage.Manager().GetCameraLookingDrone(), drone);
        EXPECT_EQ(stage.Text("TextDroneName"), "-") << drone;
        EXPECT_EQ(stage.SpinningDrones().size(), 10u) << drone;  // as the scene left them
        EXPECT_FLOAT_EQ(stage.CameraX(), 6.0f * static_cast<float>(drone));
    }
}

}  // namespace
}  // namespace menu_test
