// The drone assembler on a small stage holding all ten drone models: the player's drone, the
// rivals of a race, the materials, the sounds, the cameras and the models that go.

#include "game/flight/drone_manager.h"
#include "content/art/game_clips.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "flight_fixture.h"
#include "game/core/drone_catalogue.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/rotate_rotor.h"
#include "game/racing/enemy_manager.h"
#include "game/racing/rotate_towards.h"
#include "vec_expect.h"

namespace flight_test {
namespace {

using engine::GameObject;
using engine::Vec3;
using velkor::flight::DroneManager;

// Gives a readable text for each way a material can be absent, so a failed comparison tells a
// missing object from a missing renderer. An empty result means the renderer is there but wears no
// material.
std::string MaterialOf(const GameObject* object) {
    if (!object) return "<no object>";
    const auto* renderer = object->GetComponent<engine::MeshRenderer>();
    if (!renderer) return "<no renderer>";
    return renderer->material ? renderer->material->name : "";
}

// Records whether the player's drone was already assembled when its own set-up ran.
class PlayerLookup : public engine::Component {
public:
    // The answer is taken once, during this component's own set-up; asking later would find the
    // player regardless of the set-up order.
    void SetUp() override { foundPlayer = GetScene().FindWithTag("Player") != nullptr; }
    bool foundPlayer = false;
};

// A gameplay stage: the ten drone models in a row, each with its body and four rotors, the two
// cameras, and "GameManager" with the assembler, which sets up at the first frame.
class Assembly : public Stage {
public:
    // Building the stage only prepares it. The assembler reads the store at the first frame, so
    // Dress has to be called after construction and before Frame to have an effect.
    Assembly(int drone, int mode, std::uint64_t seed = 7) {
        // Seeding before the first frame makes the rivals' drawn models and looks repeatable for a
        // given seed.
        random.Seed(seed);
        velkor::content::RegisterGameClips(clips);
        store->SetInt(velkor::keys::kCurrentDrone, drone);
        store->SetInt(velkor::keys::kGameMode, mode);
        // Created ahead of "GameManager" on purpose: if set-up simply followed creation order,
        // this object would find no player.
        lookup = &scene.CreateObject("EarlyObject").AddComponent<PlayerLookup>();
        for (int d = 1; d <= 10; ++d) {
            GameObject& model = scene.CreateObject(velkor::DroneObjectName(d));
            // The spacing gives each model its own known start, for example x = 70 for drone 7,
            // from which the camera test works out its expected position.
            model.GetTransform().SetPosition({10.0f * d, 5.0f, 0.0f});
            model.AddComponent<engine::BoxCollider>(Vec3{1.0f, 0.3f, 1.0f});
            model.AddComponent<engine::RigidBody>();
            GameObject& body = scene.CreateObject(velkor::FindDrone(d)->bodyObject, &model);
            body.SetTag("droneBody");
            // No material is assigned, so a part that the assembler leaves undressed reads as ""
            // through MaterialOf.
            body.AddComponent<engine::MeshRenderer>();
            for (int k = 1; k <= 4; ++k) {
                GameObject& rotor = scene.CreateObject(velkor::RotorObjectName(d, k), &model);
                rotor.SetTag("dronePropeler");
                rotor.AddComponent<engine::MeshRenderer>();
                // Rotors 2 and 4 get ccw set, 1 and 3 do not.
                rotor.AddComponent<velkor::flight::RotateRotor>().ccw = k % 2 == 0;
            }
        }
        GameObject& chase = scene.CreateObject("Main Camera");
        chase.SetTag("MainCamera");
        chase.AddComponent<engine::Camera>();
        GameObject& onBoard = scene.CreateObject("Camera2");
        onBoard.SetTag("Cam2");
        onBoard.AddComponent<engine::Camera>();
        manager = &scene.CreateObject("GameManager").AddComponent<DroneManager>();
    }
    // Stores the look as two separate numbers, skin for the body and colour for the rotors,
    // without checking them, so tests can also store values out of range.
    void Dress(int drone, int skin, int color) {
        store->SetInt(velkor::keys::DroneMat(drone), skin);
        store->SetInt(velkor::keys::DronePropelerMat(drone), color);
    }
    // Searches direct children only and returns null if none has the name; MaterialOf accepts that
    // null and reports it.
    GameObject* Part(const GameObject& drone, const std::string& name) const {
        for (GameObject* child : drone.Children())
            if (child->Name() == name) return child;
        return nullptr;
    }

    DroneManager* manager = nullptr;
    PlayerLookup* lookup = nullptr;
};

// Looks the models up by exact name. Rivals carry "(Clone)" after the name and so are not mistaken
// for a model that should have gone. With player 0 no number matches, and all ten models must be
// absent.
void ExpectOnlyPlayerModelLeft(Assembly& a, int player) {
    for (int d = 1; d <= 10; ++d) {
        GameObject* model = a.scene.Find(velkor::DroneObjectName(d));
        if (d == player) {
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->Tag(), "Player");
        } else {
            EXPECT_EQ(model, nullptr) << d;
        }
    }
}

// A rival: a kinematic copy of a drone model without gravity, tagged "enemy", wearing a drawn
// propeller colour (0 … 6) and a drawn skin of its model (0 … 8). Returns the model's number.
int ExpectRival(const engine::ObjectRef& ref, const Vec3& position, int lowest, int highest) {
    GameObject* rival = ref.Get();
    EXPECT_NE(rival, nullptr);
    // Fatal assertions can't be used in a function that returns a value, so a missing rival is
    // reported above and the function leaves with 0, which is no drone's number.
    if (!rival) return 0;
    int model = 0;
    // The whole name is compared, so "drone10(Clone)" is not taken for drone 1. A model outside
    // the allowed range leaves 0 and fails the next check.
    for (int d = lowest; d <= highest; ++d)
        if (rival->Name() == velkor::DroneObjectName(d) + "(Clone)") model = d;
    EXPECT_NE(model, 0) << rival->Name();
    EXPECT_EQ(rival->Tag(), "enemy");
    velkor_test::ExpectVecNear(rival->GetTransform().Position(), position, 1e-4f, "rival start");
    // Created unrotated; its pilot's set-up then turns it level towards its first waypoint.
    const auto* pilot = rival->GetComponent<velkor::racing::EnemyManager>();
    EXPECT_NE(pilot, nullptr);
    if (pilot) {
        // The expected rotation is computed from the start position and the pilot's first
        // checkpoint with the game's own function, then compared by angle to allow for rounding.
        EXPECT_LT(engine::Angle(rival->GetTransform().Rotation(),
                                velkor::racing::RotateTowards(engine::kIdentity, position,
                                                              pilot->checkpointsList[0], 1.0f)),
                  1e-3f);
    }
    const auto* body = rival->GetComponent<engine::RigidBody>();
    EXPECT_TRUE(body && body->isKinematic && !body->useGravity);

    // The allowed sets stop one short of what the assembler loads: colour 7 and skin 9 exist but
    // must not be drawn for a rival.
    std::set<std::string> propellers, skins;
    for (int k = 0; k <= 6; ++k)
        propellers.insert(velkor::PropellerMaterialPath(k));
    for (int s = 0; s <= 8; ++s)
        skins.insert(velkor::SkinMaterialPath(model, s));
    // A set keeps equal names once, so four rotors in one colour leave a single entry, while a
    // mixed set leaves more and a rival without rotors leaves none.
    std::set<std::string> worn;
    for (const GameObject* child : rival->Children()) {
        if (child->Tag() == "dronePropeler") {
            EXPECT_TRUE(propellers.contains(MaterialOf(child))) << MaterialOf(child);
            worn.insert(MaterialOf(child));
        }
        if (child->Tag() == "droneBody") {
            EXPECT_TRUE(skins.contains(MaterialOf(child))) << MaterialOf(child);
        }
    }
    EXPECT_EQ(worn.size(), 1u);  // one colour for all four
    return model;
}

// Drone 10 is the last model, so there is no next one to draw and both rivals must be copies of
// it. Mode 0 is the one that brings rivals.
TEST(DroneAssembly, RacingDroneTenGivesTwoCopiesOfItAndDestroysTheOthers) {
    Assembly a(10, 0);
    a.Frame();
    EXPECT_TRUE(a.lookup->foundPlayer);  // the assembler set up before an earlier object
    ExpectOnlyPlayerModelLeft(a, 10);
    EXPECT_EQ(ExpectRival(a.manager->enemy1, {100.0f, 200.0f, 100.0f}, 10, 10), 10);
    EXPECT_EQ(ExpectRival(a.manager->enemy2, {100.0f, 200.0f, 0.0f}, 10, 10), 10);
    EXPECT_EQ(a.scene.FindAllWithTag("enemy").size(), 2u);
    // The player flies the original object from the scene, not a copy.
    EXPECT_EQ(a.manager->currentDrone.Get(), a.scene.Find("drone10"));
    // The copies keep their rotors spinning.
    GameObject* rival = a.manager->enemy1.Get();
    ASSERT_NE(rival, nullptr);
    EXPECT_NE(a.Part(*rival, "RotorMotion1Racing")->GetComponent<velkor::flight::RotateRotor>(),
              nullptr);
}

TEST(DroneAssembly, RivalsAreThePlayersModelOrTheNext) {
    struct Case {
        int player, lowest, highest;
    };
    // Drone 9 is an exception to the rule in the test's name: its range is 9 to 9, so drone 10
    // must not appear as its rival.
    for (const Case c : {Case{4, 4, 5}, Case{1, 1, 2}, Case{9, 9, 9}}) {
        std::set<int> seen;
        // Twelve seeds with two rivals each give 24 draws per player, enough for both models of a
        // two-model range to turn up with these fixed seeds.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            Assembly a(c.player, 0, seed);
            a.Frame();
            seen.insert(ExpectRival(a.manager->enemy1, {100, 200, 100}, c.lowest, c.highest));
            seen.insert(ExpectRival(a.manager->enemy2, {100, 200, 0}, c.lowest, c.highest));
            ExpectOnlyPlayerModelLeft(a, c.player);
        }
        // Checks that the whole range is really drawn: for player 4 it expects 5 - 4 + 1 = 2
        // different models, for player 9 just one. A rival that failed its checks adds a 0 and
        // upsets the count.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1)) << c.player;
    }
}

// A copy has parts with the same names and tags as the player's model, so dressing the rival could
// reach the player's parts by mistake. Skin 4 and colour 6 must still show as black-gold and gold
// on the player.
TEST(DroneAssembly, PlayersLookComesFromTheStoreEvenBesideACopyOfItsModel) {
    bool copyOfThree = false;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Assembly a(3, 0, seed);
        a.Dress(3, 4, 6);
        a.Frame();
        GameObject* player = a.scene.FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(MaterialOf(a.Part(*player, "Navigator")),
                  "Drones/Navigator/droneNavigatorBlackGold");
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(MaterialOf(a.Part(*player, velkor::RotorObjectName(3, k))),
                      "Propelers/drone_rotor_motion_gold")
                << k;
        for (const engine::ObjectRef& rival : {a.manager->enemy1, a.manager->enemy2})
            if (rival && rival->Name() == "drone3(Clone)") copyOfThree = true;
    }
    // Without at least one seed that draws a copy of drone 3, the test would pass without ever
    // meeting the case it is about.
    EXPECT_TRUE(copyOfThree);
}

TEST(DroneAssembly, FreeFlightHasNoRivalsAndThePlayerGetsItsSoundsAndCameras) {
    Assembly a(7, 1);
    a.Dress(7, 6, 2);
    a.Frame();
    ExpectOnlyPlayerModelLeft(a, 7);
    EXPECT_FALSE(a.manager->enemy1);
    EXPECT_FALSE(a.manager->enemy2);
    EXPECT_TRUE(a.scene.FindAllWithTag("enemy").empty());

    GameObject* player = a.scene.Find("drone7");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(MaterialOf(a.Part(*player, "racerDroneBody")), "Drones/Racer/droneRacerBlackPink");
    EXPECT_EQ(MaterialOf(a.Part(*player, "RotorMotion3")), "Propelers/drone_rotor_motion_pink");

    std::vector<engine::AudioSource*> sources;
    player->GetComponents(sources);
    // The three sources are told apart only by their order on the drone, so the count is settled
    // before they are indexed.
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(a.manager->audioSuccess.Get(), sources[0]);
    EXPECT_EQ(a.manager->audioLoose.Get(), sources[1]);
    EXPECT_EQ(a.manager->audioCheckpoint.Get(), sources[2]);
    const char* clips[] = {"Sounds/success", "Sounds/gameOver", "Sounds/checkpoint"};
    for (int i = 0; i < 3; ++i) {
        // Needed before the comparison below: if a clip were not registered, both sides could be
        // null and would count as equal.
        ASSERT_NE(sources[static_cast<std::size_t>(i)]->clip, nullptr) << clips[i];
        EXPECT_EQ(sources[static_cast<std::size_t>(i)]->clip, a.clips.Find(clips[i]));
        EXPECT_FALSE(sources[static_cast<std::size_t>(i)]->loop);
        EXPECT_FALSE(sources[static_cast<std::size_t>(i)]->playOnStart);
        EXPECT_FALSE(sources[static_cast<std::size_t>(i)]->IsPlaying());
    }

    GameObject* onBoard = a.scene.FindWithTag("Cam2");
    ASSERT_NE(onBoard, nullptr);
    // The on-board camera starts as a separate object at the top of the scene, so having the
    // player as parent shows that the assembler attached it.
    EXPECT_EQ(onBoard->Parent(), player);
    // Drone 7 starts at (70, 5, 0), so with the offset the camera belongs at (100, 5, 30).
    velkor_test::ExpectVecNear(a.scene.FindWithTag("MainCamera")->GetTransform().Position(),
                               Vec3{70.0f, 5.0f, 0.0f} + Vec3{30.0f, 0.0f, 30.0f}, 1e-4f,
                               "chase camera beside the drone's start");
}

// Stored skin and colour numbers are used as positions in these lists, so the order matters as
// much as the presence of each material.
TEST(DroneAssembly, MaterialsAreLoadedInCatalogueOrder) {
    Assembly a(2, 1);
    a.Frame();
    for (int k = 0; k < 8; ++k) {
        ASSERT_NE(a.manager->propelerMaterials[static_cast<std::size_t>(k)], nullptr);
        EXPECT_EQ(a.manager->propelerMaterials[static_cast<std::size_t>(k)]->name,
                  velkor::PropellerMaterialPath(k));
    }
    for (int d = 1; d <= 10; ++d)
        for (int s = 0; s < 10; ++s) {
            const auto& skin = a.manager->DroneMaterials(d)[static_cast<std::size_t>(s)];
            ASSERT_NE(skin, nullptr);
            EXPECT_EQ(skin->name, velkor::SkinMaterialPath(d, s));
        }
    // Asking for a drone that doesn't exist still gives something that can be indexed, with an
    // empty first place.
    EXPECT_EQ(a.manager->DroneMaterials(0)[0], nullptr);
}

TEST(DroneAssembly, OddStoredValuesLeaveThingsAsTheyAre) {
    {
        Assembly a(0, 0);  // no such drone: no player, no rivals, every model goes
        a.Frame();
        ExpectOnlyPlayerModelLeft(a, 0);
        EXPECT_EQ(a.scene.FindWithTag("Player"), nullptr);
        EXPECT_TRUE(a.scene.FindAllWithTag("enemy").empty());
    }
    {
        Assembly a(5, 1);
        a.Dress(5, 12, -1);  // skin and colour out of range: the model keeps its look
        a.Frame();
        GameObject* player = a.scene.Find("drone5");
        ASSERT_NE(player, nullptr);
        // The stage gave the parts no material, so the empty name proves that neither number was
        // clamped or wrapped to a valid one.
        EXPECT_EQ(MaterialOf(a.Part(*player, "Galactic")), "");
        EXPECT_EQ(MaterialOf(a.Part(*player, "RotorMotion1Galactic")), "");
        // There is nothing to compare afterwards; the check is that calls with drone numbers
        // outside 1 to 10 return normally.
        a.manager->SetDroneMat(11, 1);  // nothing to dress
        a.manager->SetDronePropelerMat(0, 1);
    }
}

}  // namespace
}  // namespace flight_test
