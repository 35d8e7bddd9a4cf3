// The detail levels, the quality levels' switches, the effect switches, the stored quality at
// set-up and the tree replacement, on a small scene.

#include "engine/base/math.h"
#include "game/core/stored_keys.h"
#include "game/quality/quality_levels.h"
#include "quality_fixture.h"

namespace quality_test {
namespace {

namespace keys = velkor::keys;
using Names = std::vector<std::string>;

// What one detail level must leave behind. The tree and corn lists are compared as ordered
// vectors, so they follow the order in which the fixture creates the objects, not the tier.
struct DetailCase {
    int detail;
    bool fog;
    float maxDistance;
    Names trees;
    Names corn;
    bool water;
    bool simpleWater;
    bool extras;
};

TEST(Detail, EachLevelSwitchesItsColumn) {
    // The template carries the same tag as the trees and is created first, so it heads the list.
    // It has no tier in its name and is drawn at detail 3 only.
    const Names allTrees{"baum ld2 mobile", "Spruce1_Detal3", "Spruce2_Detal2", "Spruce3_Detal1",
                         "Spruce4_Detal3",  "Spruce5_Detal2", "Spruce6_Detal1"};
    // Trees and corn do not step together: detail 2 adds the trees of tier 2 but leaves corn at
    // tier 1, and detail 3 brings in the rest of both.
    const DetailCase cases[] = {
        {0, false, 300.0f, {}, {}, false, true, false},
        {1,
         false,
         500.0f,
         {"Spruce3_Detal1", "Spruce6_Detal1"},
         {"Corn1_Detal1"},
         false,
         true,
         false},
        {2,
         true,
         700.0f,
         {"Spruce2_Detal2", "Spruce3_Detal1", "Spruce5_Detal2", "Spruce6_Detal1"},
         {"Corn1_Detal1"},
         false,
         true,
         true},
        {3,
         true,
         900.0f,
         allTrees,
         {"Corn1_Detal1", "Corn2_Detal2", "Corn3_Detal3"},
         true,
         false,
         true},
    };
    // From high down and back up, so that every switch is seen turning both ways.
    for (int pass = 0; pass < 2; ++pass) {
        // One scene serves all four levels of a pass, so each level has to undo what the previous
        // one left instead of starting from the fixture's state.
        QualityScene q;
        for (int k = 0; k < 4; ++k) {
            // Pass 0 visits 3, 2, 1, 0 and pass 1 visits 0, 1, 2, 3.
            const DetailCase& c = cases[pass == 0 ? 3 - k : k];
            q.Quality().SetQsDetail(c.detail);
            EXPECT_EQ(q.settings->settings.fog.enabled, c.fog) << c.detail;
            EXPECT_EQ(q.session->maxDistance, c.maxDistance) << c.detail;
            EXPECT_EQ(q.Shown("egle"), c.trees) << c.detail;
            EXPECT_EQ(q.Shown("corn"), c.corn) << c.detail;
            const engine::GameObject* water = q.scene.Find("Water");
            EXPECT_EQ(water->GetComponent<engine::MeshRenderer>()->Enabled(), c.water) << c.detail;
            EXPECT_EQ(water->GetComponent<WaterLook>()->Enabled(), c.water) << c.detail;
            EXPECT_TRUE(water->GetComponent<engine::BoxCollider>()->Enabled())
                << "water crashes at every level";
            EXPECT_EQ(q.Shown("waterSimple").size(), c.simpleWater ? 1u : 0u) << c.detail;
            const engine::GameObject* extras = q.scene.Find("PapildomiAugalai");
            EXPECT_EQ(extras->GetComponent<engine::MeshRenderer>()->Enabled(), c.extras);
            // A hidden plant must lose its collider along with its mesh, or a drone could hit
            // something that is not drawn.
            for (const engine::GameObject* plant : extras->Children()) {
                EXPECT_EQ(plant->GetComponent<engine::MeshRenderer>()->Enabled(), c.extras);
                EXPECT_EQ(plant->GetComponent<engine::MeshCollider>()->Enabled(), c.extras);
            }
            // SetQsDetail leaves the camera to its callers: SetQsLevel and SetQsCustom, tested
            // below, each hand the session code 5 once.
            EXPECT_TRUE(q.session->codes.empty()) << "detail alone shows no camera";
        }
    }
}

TEST(Detail, AnUnknownLevelOrTierChangesNothing) {
    QualityScene q;
    // -1 and 4 lie just outside the valid 0 to 3. The 400 is the probe's starting distance, which
    // no detail level uses, so any applied level would show.
    for (int odd : {-1, 4, 99}) {
        q.Quality().SetQsDetail(odd);
        EXPECT_EQ(q.session->maxDistance, 400.0f) << odd;
        EXPECT_EQ(q.Shown("egle").size(), 7u) << odd;
    }
    // The tier is the digit straight after "_Detal", and text behind it is ignored, so
    // "Corn_Detal1x" is tier 1. A missing digit, one outside 1 to 3 or a name without the marker
    // gives 0.
    const std::pair<const char*, int> tiers[] = {{"Spruce4_Detal3", 3}, {"new_egle12_Detal2", 2},
                                                 {"Corn_Detal1x", 1},   {"Corn_Detal", 0},
                                                 {"Corn_Detal7", 0},    {"baum ld2 mobile", 0}};
    for (const auto& [name, tier] : tiers)
        EXPECT_EQ(velkor::quality::TierOf(name), tier) << name;
}

// --- Quality levels ------------------------------------------------------------------------------

TEST(Levels, EachLevelSetsThePresetTheDetailAndTheStoredEffectsButNotTheLevel) {
    for (int level = 0; level < velkor::quality::kQualityLevelCount; ++level) {
        QualityScene q;
        // The detail is taken from the level table, so this test follows a change there, while the
        // effect thresholds below are written out: level 4, for example, stores bloom and depth of
        // field as 1 and the other three as 0.
        const auto& row = velkor::quality::kQualityLevels[static_cast<std::size_t>(level)];
        q.Quality().SetQsLevel(level);
        EXPECT_EQ(q.renderer.QualityPresetIndex(), level);
        EXPECT_EQ(q.session->maxDistance, velkor::quality::kDetailLevels[row.detail].maxDistance);
        EXPECT_EQ(q.store->GetInt(keys::kDetail), row.detail) << level;
        EXPECT_EQ(q.store->GetInt(keys::kBloom), level >= 3 ? 1 : 0) << level;
        EXPECT_EQ(q.store->GetInt(keys::kDof), level >= 3 ? 1 : 0) << level;
        for (std::string_view key : {keys::kAo, keys::kMBlur, keys::kGrain})
            EXPECT_EQ(q.store->GetInt(key), level == 5 ? 1 : 0) << level << key;
        // Asking for the key itself means that even a stored 0 would be noticed at level 0.
        EXPECT_FALSE(q.store->HasKey(keys::kQsLevel)) << level;
        EXPECT_EQ(q.session->codes, std::vector<int>{5}) << level;
        // The probe notes the draw distance at the moment a camera is set. With the camera shown
        // first it would have noted the old 400.
        EXPECT_EQ(q.session->distanceAtLastCamera, q.session->maxDistance)
            << "the camera is shown after the detail";
    }
}

// Unlike SetQsLevel, the custom switch does store its level, as 6. It takes no argument and reads
// the detail from the store, so that has to be written first.
TEST(Levels, CustomFollowsTheStoredDetail) {
    struct Case {
        int detail;
        int preset;
        float maxDistance;
    };
    // The renderer starts at preset 3, so in the detail 1 row only the distance reveals that
    // something was applied.
    const Case cases[] = {{0, 1, 300.0f},
                          {1, 3, 500.0f},
                          {2, 5, 700.0f},
                          {3, 5, 900.0f},
                          {7, 3, 400.0f}};  // an odd detail leaves preset and detail alone
    for (const Case& c : cases) {
        QualityScene q;
        q.store->SetInt(keys::kDetail, c.detail);
        q.Quality().SetQsCustom();
        EXPECT_EQ(q.store->GetInt(keys::kQsLevel), 6) << c.detail;
        EXPECT_EQ(q.renderer.QualityPresetIndex(), c.preset) << c.detail;
        EXPECT_EQ(q.session->maxDistance, c.maxDistance) << c.detail;
        EXPECT_EQ(q.session->codes, std::vector<int>{5}) << c.detail;
    }
}

TEST(Levels, TheEffectSwitchesPickAVolumeByItsCameraName) {
    QualityScene q;
    GraphicsQuality& quality = q.Quality();
    q.mainVolume->profile.bloom.threshold = 0.5f;
    quality.EnableBloom(true, "main");
    EXPECT_TRUE(q.mainVolume->profile.bloom.enabled);
    EXPECT_FALSE(q.cam2Volume->profile.bloom.enabled);
    EXPECT_TRUE(quality.bloom.enabled);
    EXPECT_EQ(quality.bloom.threshold, 0.5f) << "the volume's settings are fetched";

    quality.EnableAmbientOcclusion(true, "2");
    quality.EnableDepthOfField(true, "2");
    quality.EnableMotionBlur(true, "2");
    quality.EnableGrain(true, "2");
    // A reference, not a copy, so the checks after the next calls see the profile as it is by
    // then.
    const engine::PostProcessProfile& fx = q.cam2Volume->profile;
    EXPECT_TRUE(fx.ambientOcclusion.enabled && fx.depthOfField.enabled && fx.motionBlur.enabled &&
                fx.grain.enabled);
    EXPECT_FALSE(q.mainVolume->profile.ambientOcclusion.enabled);

    quality.EnableGrain(false, "2");
    // Bloom on the main volume is still on from above, so a name matched without regard to case
    // would switch it off and fail the test.
    quality.EnableBloom(false, "Main");  // not a camera name
    quality.EnableMotionBlur(false, "");
    EXPECT_FALSE(fx.grain.enabled);
    EXPECT_TRUE(q.mainVolume->profile.bloom.enabled);
    EXPECT_TRUE(fx.motionBlur.enabled);
}

// --- The stored quality at set-up ----------------------------------------------------------------

TEST(Levels, SetUpAppliesTheStoredLevelAndDetailOnceCalibrated) {
    struct Case {
        bool calibrated;
        int level;
        int detail;
        int preset;      // afterwards
        float distance;  // afterwards
    };
    // In the last two rows detail 0 would have set the distance to 300. The 400 shows that a level
    // which is not applied holds back the stored detail too.
    const Case cases[] = {
        {false, 2, 1, 3, 400.0f},  // the calibration is still to run: nothing applied
        {true, 2, 1, 2, 500.0f},  {true, 5, 3, 5, 900.0f},
        {true, 4, 9, 4, 400.0f},   // an odd detail: only the level
        {true, 6, 0, 3, 400.0f},   // custom applies nothing here
        {true, -3, 0, 3, 400.0f},  // a damaged level neither
    };
    for (const Case& c : cases) {
        QualityScene q;
        q.store->SetInt(keys::kQualityTested, c.calibrated ? 1 : 0);
        q.store->SetInt(keys::kQsLevel, c.level);
        q.store->SetInt(keys::kDetail, c.detail);
        EXPECT_EQ(q.Quality().SetUpQuality(), c.calibrated) << c.level;
        EXPECT_EQ(q.Quality().qsChecked, c.calibrated) << c.level;
        EXPECT_EQ(q.Quality().fpsArray.size(), 25u);
        EXPECT_EQ(q.renderer.QualityPresetIndex(), c.preset) << c.level;
        EXPECT_EQ(q.session->maxDistance, c.distance) << c.level;
    }
}

// --- Tree replacement ----------------------------------------------------------------------------

TEST(Trees, EachTieredTreeBecomesALowerCopyOfTheTemplateNamedByItsOrderAndTier) {
    QualityScene q;
    const engine::GameObject* model = q.scene.Find("baum ld2 mobile");
    std::vector<engine::GameObject*> old = q.scene.FindAllWithTag("egle");
    ASSERT_EQ(old.size(), 7u);
    q.Quality().ReplaceEgles();
    q.scene.EndFrame();

    // The template does not use up a number although it shares the tag, and the tier is carried
    // over: Spruce4_Detal3 becomes new_egle4_Detal3.
    const Names expected{"new_egle1_Detal3", "new_egle2_Detal2", "new_egle3_Detal1",
                         "new_egle4_Detal3", "new_egle5_Detal2", "new_egle6_Detal1"};
    for (std::size_t c = 0; c < expected.size(); ++c) {
        const engine::GameObject* copy = q.scene.Find(expected[c]);
        ASSERT_NE(copy, nullptr) << expected[c];
        EXPECT_EQ(copy->Tag(), "egle");
        const engine::Vec3 at = copy->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, 10.0f * static_cast<float>(c + 1));
        // The template's height of -55 is added to the tree's 5, giving -50. Its x of 100 is not
        // added, as the line above shows.
        EXPECT_FLOAT_EQ(at.y, 5.0f - 55.0f);
        // Turned about the vertical only, by 0 to 90 degrees.
        const engine::Vec3 forward = copy->GetTransform().Forward();
        // A turn by a degrees points forward to (sin a, 0, cos a), and neither part is negative
        // between 0 and 90. The small slack absorbs float error at the ends.
        EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
        EXPECT_GE(forward.x, -1e-5f);
        EXPECT_GE(forward.z, -1e-5f);
    }
    EXPECT_EQ(q.scene.Find("Spruce1_Detal3"), nullptr) << "the old trees are gone";
    // Comparing pointers proves that this is the same object and not a copy under the same name.
    EXPECT_EQ(q.scene.Find("baum ld2 mobile"), model) << "the template stays";
    EXPECT_EQ(q.scene.FindAllWithTag("egle").size(), 7u);

    // The copies take part in the detail levels by their tier.
    q.Quality().SetQsDetailLow();
    // Only the name tells the tier of a copy, so a copy named without its "_Detal" ending would
    // drop out of this list.
    EXPECT_EQ(q.Shown("egle"), (Names{"new_egle3_Detal1", "new_egle6_Detal1"}));
}

// With nothing to copy from, the old trees must stay, or the scene would end up with none. The six
// left are the fixture's seven less the template.
TEST(Trees, WithoutTheTemplateNoTreeIsReplaced) {
    QualityScene q;
    q.scene.Destroy(*q.scene.Find("baum ld2 mobile"));
    q.scene.EndFrame();
    q.Quality().ReplaceEgles();
    q.scene.EndFrame();
    EXPECT_NE(q.scene.Find("Spruce1_Detal3"), nullptr);
    EXPECT_EQ(q.scene.FindAllWithTag("egle").size(), 6u);
}

}  // namespace
}  // namespace quality_test
