// Both maps carry the race: every gate its behaviour, the arrow its manager, and the progress
// display in the HUD, shown at the start of a race and hidden in free flight.

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/player_manager.h"
#include "game/racing/path_arrow_manager.h"
#include "game/racing/taikinys.h"

namespace content_test {
namespace {

namespace keys = velkor::keys;

class RaceDisplay : public ::testing::TestWithParam<int> {
protected:
    void Start(velkor::GameMode mode) {
        ASSERT_TRUE(map.loaded);
        map.store->SetInt(keys::kGameMode, static_cast<int>(mode));
        map.store->SetInt(keys::kQualityTested, 1);
        map.Frame();
    }
    template <class T>
    T* Part(std::string_view name) {
        engine::GameObject* object = map.scene.Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    LoadedMap map{GetParam()};
};

TEST_P(RaceDisplay, ARaceStartsWithItsGatesArrowAndProgressShown) {
    ASSERT_TRUE(map.loaded);
    for (int t = velkor::kFirstTrack; t <= velkor::kLastTrack; ++t)
        for (int c = velkor::kFirstGate; c <= velkor::kLastGate; ++c)
            ASSERT_NE(Part<velkor::racing::Taikinys>(velkor::GateObjectName(t, c)), nullptr);
    ASSERT_NE(map.scene.FindWithTag("Arrow")->GetComponent<velkor::racing::PathArrowManager>(),
              nullptr);

    Start(velkor::GameMode::Race);
    auto* count = map.scene.FindWithTag("CheckPCurrText")->GetComponent<engine::Text>();
    auto* fill = map.scene.FindWithTag("CheckPCurrImage")->GetComponent<engine::Image>();
    ASSERT_TRUE(count && fill);
    EXPECT_EQ(count->GetText(), "0/20");
    EXPECT_TRUE(count->Enabled());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.05f);
    EXPECT_TRUE(fill->Enabled());  // shown with its panel
    for (std::string_view image : {"CheckpointsStats", "ImageCheckpointCurrent", "PlayerPlace"})
        EXPECT_TRUE(Part<engine::Image>(image)->Enabled()) << image;
    EXPECT_EQ(Part<engine::Text>("TextPlayerPlace")->GetText(), "-");

    // The drone's move to the start is no flight: the dials read still through the countdown.
    const engine::Text* speed = Part<engine::Text>("SpeedValueText");
    for (int frame = 0; frame < 40; ++frame) {
        map.Frame();
        ASSERT_TRUE(speed->GetText() == "0" || speed->GetText() == "0 m/s")
            << speed->GetText() << " at frame " << frame;
    }
    EXPECT_EQ(speed->GetText(), "0 m/s");
}

TEST_P(RaceDisplay, FreeFlightShowsNoneOfIt) {
    Start(velkor::GameMode::FreeFlight);
    EXPECT_TRUE(map.scene.FindAllWithTag("Taikinys").empty());
    EXPECT_FALSE(map.scene.FindWithTag("Arrow")->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(map.scene.FindWithTag("Timer")->GetComponent<engine::Text>()->Enabled());
    EXPECT_FALSE(map.scene.FindWithTag("CheckPCurrText")->GetComponent<engine::Text>()->Enabled());
    EXPECT_FALSE(
        map.scene.FindWithTag("CheckPCurrImage")->GetComponent<engine::Image>()->Enabled());
    for (std::string_view image :
         {"CheckpointsStats", "ImageCheckpointCurrent", "PlayerPlace", "CheckPCurrTrack"})
        EXPECT_FALSE(Part<engine::Image>(image)->Enabled()) << image;
    EXPECT_EQ(Part<engine::Text>("TextPlayerPlace")->GetText(), "");
}

// The player's drone carried through track 1's gates in order, as a player would fly them: the
// real gate volumes count it, and the last one finishes the race and unlocks track 2.
TEST_P(RaceDisplay, TrackOneFlownGateByGateFinishesAndUnlocksTheNext) {
    Start(velkor::GameMode::Race);
    engine::GameObject* drone = map.scene.FindWithTag("Player");
    auto* session = drone->GetComponent<velkor::flight::PlayerManager>();
    for (int frame = 0; frame < 600 && session->countTo3; ++frame)
        map.Frame();
    auto* body = drone->GetComponent<engine::RigidBody>();
    for (int c = velkor::kFirstGate; c <= velkor::kLastGate; ++c) {
        const engine::GameObject* gate = map.scene.Find(velkor::GateObjectName(1, c));
        ASSERT_NE(gate, nullptr);
        const engine::Transform& at = gate->GetTransform();
        body->SetPosition(at.Position() - at.Right() * 4.0f);  // just before it
        map.Frame();
        body->SetPosition(at.Position());  // into it
        map.Frame();
        ASSERT_EQ(session->GetCurrentCheckPoint(), c + 1) << "gate " << c;
    }
    EXPECT_EQ(map.scene.FindWithTag("CheckPCurrText")->GetComponent<engine::Text>()->GetText(),
              "20/20");
    EXPECT_EQ(session->GetGoldSession(), 100);
    EXPECT_EQ(body->freeze, engine::Freeze::All);
    EXPECT_EQ(map.store->GetInt(keys::kCurrentLvlType0MapA), 2);
    EXPECT_EQ(map.store->GetInt(keys::kMaxLvlType0MapA), 2);
    EXPECT_EQ(map.store->GetInt(keys::kNewLvlUnlocked), 1);
}

INSTANTIATE_TEST_SUITE_P(Maps, RaceDisplay,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

}  // namespace
}  // namespace content_test
