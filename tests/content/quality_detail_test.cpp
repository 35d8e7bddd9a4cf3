// The graphics quality on the real maps: the trees replaced at the start of a session, what each
// detail level shows of them, the corn, the water and the extra plants; and the first run from a
// fresh save through the calibration back to a calibrated session.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/scenes/scenes.h"
#include "content_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/core/stored_keys.h"
#include "game/flight/player_manager.h"
#include "game/quality/quality_levels.h"

namespace content_test {
namespace {

namespace keys = velkor::keys;
using velkor::quality::TierOf;

// Objects with `tag`, and those drawn, by tier (0: no tier).
struct TierCounts {
    std::array<int, 4> all{};
    std::array<int, 4> shown{};
};

// The tier read from an object's name is used directly as the index, so it must lie between 0 and
// 3. An object without a MeshRenderer is counted in all but never in shown.
TierCounts CountTiers(const engine::Scene& scene, std::string_view tag) {
    TierCounts counts;
    for (const engine::GameObject* object : scene.FindAllWithTag(tag)) {
        const auto tier = static_cast<std::size_t>(TierOf(object->Name()));
        ++counts.all[tier];
        const auto* mesh = object->GetComponent<engine::MeshRenderer>();
        if (mesh && mesh->Enabled()) ++counts.shown[tier];
    }
    return counts;
}

// The same test of being drawn, for objects whose tier does not matter.
int CountShown(const engine::Scene& scene, std::string_view tag) {
    int shown = 0;
    for (const engine::GameObject* object : scene.FindAllWithTag(tag)) {
        const auto* mesh = object->GetComponent<engine::MeshRenderer>();
        shown += mesh && mesh->Enabled() ? 1 : 0;
    }
    return shown;
}

velkor::flight::PlayerManager* Session(const engine::Scene& scene) {
    engine::GameObject* player = scene.FindWithTag("Player");
    return player ? player->GetComponent<velkor::flight::PlayerManager>() : nullptr;
}

// Has no set-up of its own, because the test must look at the map before its first frame.
class QualityOnMap : public ::testing::TestWithParam<int> {};

TEST_P(QualityOnMap, TheTreesAreReplacedAndEachDetailLevelShowsItsTiers) {
    LoadedMap map(GetParam());
    ASSERT_TRUE(map.loaded);
    // Counted before the first frame, which replaces these trees; afterwards the numbers can no
    // longer be read from the scene.
    std::array<int, 4> spruces{};
    int firstTier = 0;
    for (const engine::GameObject* tree : map.scene.FindAllWithTag("egle")) {
        const int tier = TierOf(tree->Name());
        ++spruces[static_cast<std::size_t>(tier)];
        // Keeps the tier of the first tree that has one, in the order the scene returns them.
        if (firstTier == 0) firstTier = tier;
    }
    map.Frame();
    velkor::flight::PlayerManager* session = Session(map.scene);
    ASSERT_NE(session, nullptr);

    int replaced = 0;
    for (const engine::GameObject* tree : map.scene.FindAllWithTag("egle")) {
        EXPECT_FALSE(tree->Name().starts_with("Spruce")) << tree->Name();
        replaced += tree->Name().starts_with("new_egle") ? 1 : 0;
    }
    // Slot 0 is left out of the sum: only trees with a tier are expected to get a replacement.
    EXPECT_EQ(replaced, spruces[1] + spruces[2] + spruces[3]);
    // Replacements are numbered in the order found and keep their tier. If the first tree is of
    // tier 2, the object must be named new_egle1_Detal2.
    EXPECT_NE(map.scene.Find("new_egle1_Detal" + std::to_string(firstTier)), nullptr)
        << "the first tree found is number 1";

    // All levels are applied in turn to the same session, so each must show and hide correctly
    // over what the previous level left.
    for (int detail = 0; detail < velkor::quality::kDetailLevelCount; ++detail) {
        const auto& level = velkor::quality::kDetailLevels[static_cast<std::size_t>(detail)];
        session->quality.SetQsDetail(detail);
        const TierCounts trees = CountTiers(map.scene, "egle");
        const TierCounts corn = CountTiers(map.scene, "corn");
        for (int tier = 1; tier <= 3; ++tier) {
            const auto t = static_cast<std::size_t>(tier);
            EXPECT_GT(trees.all[t], 0) << "the map has trees of tier " << tier;
            EXPECT_EQ(trees.all[t], spruces[t]) << tier;
            // A tier is drawn completely or not at all. With treeTiers at 2, every tree of tiers 1
            // and 2 is drawn and none of tier 3.
            EXPECT_EQ(trees.shown[t], tier <= level.treeTiers ? trees.all[t] : 0)
                << "detail " << detail << " tier " << tier;
            EXPECT_EQ(corn.shown[t], tier <= level.cornTiers ? corn.all[t] : 0)
                << "detail " << detail << " corn tier " << tier;
        }
        // Without corn on the map the comparisons above would be 0 against 0 and prove nothing.
        // Only tier 1 is required to exist.
        EXPECT_GT(corn.all[1], 0);
        const int water = static_cast<int>(map.scene.FindAllWithTag("Water").size());
        EXPECT_GT(water, 0);
        EXPECT_EQ(CountShown(map.scene, "Water"), level.water ? water : 0) << detail;
        // Measured against the number of Water objects, so with simple water on, as many
        // waterSimple objects must be drawn as there are Water ones.
        EXPECT_EQ(CountShown(map.scene, "waterSimple"), level.simpleWater ? water : 0) << detail;
        const engine::GameObject* extras = map.scene.Find("PapildomiAugalai");
        ASSERT_NE(extras, nullptr);
        // An empty parent would let the loop below pass without checking a single plant.
        ASSERT_FALSE(extras->Children().empty());
        for (const engine::GameObject* plant : extras->Children())
            EXPECT_EQ(plant->GetComponent<engine::MeshRenderer>()->Enabled(), level.extraPlants)
                << detail;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, QualityOnMap,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

// A fresh save: the menu hands over to map B, which calibrates behind its cover and returns to the
// menu, which then starts the stored map with the stored level, the cover down.
TEST(FirstRun, AFreshSaveCalibratesOnMapBThenTheMenuStartsACalibratedSession) {
    LoadedMap menu(velkor::content::kMenuScene, Wiring::Session, FirstRun::Fresh);
    ASSERT_TRUE(menu.loaded);
    // Differs from the map that calibrates, so the last scene shows that the stored choice is
    // followed and not simply the map used before.
    menu.store->SetInt(keys::kCurrentMap, 1);  // map A chosen
    std::vector<int> scenes{menu.scene.Index()};
    // Ends at the fourth scene, or after 1200 frames if the chain gets stuck, in which case the
    // comparison of the scenes fails.
    for (int frame = 0; frame < 1200 && scenes.size() < 4; ++frame) {
        menu.Frame();
        // Only a change of index is recorded, so many frames in one scene leave a single entry.
        if (menu.scene.Index() != scenes.back()) scenes.push_back(menu.scene.Index());
        if (menu.scene.Index() == velkor::content::kMapBScene) {
            // Looked up in every frame spent on map B, including the one that arrives there, so
            // the cover may not drop even briefly.
            const auto* cover = menu.scene.Find("LoadingUzsklanda")->GetComponent<engine::Image>();
            ASSERT_TRUE(cover->Enabled()) << "the calibration measures behind the cover";
        }
    }
    EXPECT_EQ(scenes,
              (std::vector<int>{0, velkor::content::kMapBScene, 0, velkor::content::kMapAScene}));
    EXPECT_EQ(menu.store->GetInt(keys::kQualityTested), 1);
    EXPECT_EQ(menu.store->GetInt(keys::kQsLevel), 4) << "a headless run measures 60 a second";
    EXPECT_EQ(menu.store->GetInt(keys::kQsLevelMax), 4);

    // The loop stopped in the very frame that brought up map A, so the new session gets one more
    // frame before its state is read.
    menu.Frame();
    velkor::flight::PlayerManager* session = Session(menu.scene);
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->quality.qsChecked);
    EXPECT_FALSE(session->quality.calculationActive);
    EXPECT_TRUE(session->model.droneControlActive) << "the session flies";
    EXPECT_FALSE(menu.scene.Find("LoadingUzsklanda")->GetComponent<engine::Image>()->Enabled());
}

}  // namespace
}  // namespace content_test
