// Both gameplay maps hold every object the game's code finds by name or tag, with the tags,
// triggers, orientations and materials it relies on.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "content/art/drone_materials.h"
#include "content/maps/water.h"
#include "content_fixture.h"
#include "engine/audio/audio.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/core/drone_catalogue.h"
#include "game/core/shared_types.h"

namespace content_test {
namespace {

using engine::GameObject;

// Both maps are loaded once and shared by the tests, because loading them for each would repeat
// the same work. The tests must therefore only read them; the one that runs frames loads a map of
// its own.
class NamingContract : public ::testing::TestWithParam<int> {
protected:
    // Runs once, before the first test of the suite, so it loads both maps whatever the parameter
    // of that test is.
    static void SetUpTestSuite() {
        for (int index : {velkor::content::kMapBScene, velkor::content::kMapAScene})
            maps_[index] = new LoadedMap(index);
    }
    // The loop goes by reference so that each slot is cleared as well as deleted. Deleting the
    // slot that was never filled does nothing.
    static void TearDownTestSuite() {
        for (auto*& map : maps_) {
            delete map;
            map = nullptr;
        }
    }
    engine::Scene& Scene() { return maps_[GetParam()]->scene; }
    // Whether a map loaded is asked before each test, not while loading, so a map that failed
    // stops its own tests and leaves those of the other map running.
    void SetUp() override { ASSERT_TRUE(maps_[GetParam()]->loaded); }

    // The one object of this name, failing when there are none or several.
    GameObject* One(const std::string& name) {
        std::vector<GameObject*> found;
        Scene().FindAllNamed(name, found);
        EXPECT_EQ(found.size(), 1u) << name;
        return found.size() == 1 ? found[0] : nullptr;
    }

    // Indexed directly by scene index, so both gameplay maps need an index below 3. The slot of
    // the remaining index stays null.
    static inline std::array<LoadedMap*, 3> maps_{};
};

TEST_P(NamingContract, EveryGateExistsOnceTaggedWithTriggerAndOrientation) {
    std::vector<GameObject*> gates;
    Scene().FindAllWithTag("Taikinys", gates);
    // Ten tracks of twenty gates. As the loop below finds each gate by name with this same tag,
    // the exact count leaves no room for another object carrying it.
    EXPECT_EQ(gates.size(), 200u);
    for (int t = velkor::kFirstTrack; t <= velkor::kLastTrack; ++t) {
        for (int c = velkor::kFirstGate; c <= velkor::kLastGate; ++c) {
            GameObject* gate = One(velkor::GateObjectName(t, c));
            ASSERT_NE(gate, nullptr);
            // Adds the gate's name to every failure reported in the rest of this pass.
            SCOPED_TRACE(gate->Name());
            EXPECT_EQ(gate->Tag(), "Taikinys");
            ASSERT_NE(gate->Parent(), nullptr);
            EXPECT_EQ(gate->Parent()->Tag(), "Trasa");
            auto* mesh = gate->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(mesh, nullptr);
            EXPECT_TRUE(mesh->mesh && mesh->mesh->TriangleCount() > 0);
            // The box's x is its depth along the flight, because Right() is checked below to point
            // that way; y and z span the opening. Depth matters since positions advance in steps:
            // a rival moving 5 units a step could be in front of a 3-unit box in one step and
            // behind it in the next.
            auto* box = gate->GetComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isTrigger);
            EXPECT_GE(box->size.x, 4.0f) << "too shallow along the flight for a fast rival";
            EXPECT_GE(std::min(box->size.y, box->size.z), 10.0f);

            // Right along the flight: towards the next gate (from the previous one for the last).
            const engine::Transform& here = gate->GetTransform();
            // Each gate is compared with the leg that leaves it, so gate 5 uses 5 to 6. The last
            // gate has no next one and uses the leg arriving at it, 19 to 20.
            const int from = c == velkor::kLastGate ? c - 1 : c;
            const int to = c == velkor::kLastGate ? c : c + 1;
            GameObject* a = Scene().Find(velkor::GateObjectName(t, from));
            GameObject* b = Scene().Find(velkor::GateObjectName(t, to));
            ASSERT_TRUE(a && b);
            const Vec3 flight =
                engine::Normalized(b->GetTransform().Position() - a->GetTransform().Position());
            // A dot product of 0.8 allows about 37 degrees between the gate and the straight line
            // to its neighbour, which leaves room for gates turned into a bend. A gate facing
            // backwards gives a negative value and fails.
            EXPECT_GT(glm::dot(here.Right(), flight), 0.8f);
            EXPECT_NEAR(here.Up().y, 0.0f, 1e-3f) << "the gate's up axis must be horizontal";
        }
    }
}

TEST_P(NamingContract, TracksHaveContainersLinesPadsAndOneArrow) {
    EXPECT_EQ(Scene().FindAllWithTag("Trasa").size(), 10u);
    EXPECT_EQ(Scene().FindAllWithTag("trackLine").size(), 10u);
    EXPECT_EQ(Scene().FindAllWithTag("Nusileidimas").size(), 10u);
    // One arrow serves all ten tracks, unlike the containers, lines and pads, which come one to a
    // track.
    EXPECT_EQ(Scene().FindAllWithTag("Arrow").size(), 1u);
    for (int t = velkor::kFirstTrack; t <= velkor::kLastTrack; ++t) {
        GameObject* line = One("TrackLine" + std::to_string(t));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Tag(), "trackLine");
        auto* course = line->GetComponent<engine::LineRenderer>();
        ASSERT_NE(course, nullptr);
        // One point for each gate. The check is fatal because front() may not be called on an
        // empty list. Only the first point is compared with its gate.
        ASSERT_EQ(course->points.size(), 20u);
        EXPECT_LT(
            engine::Distance(course->points.front(),
                             Scene().Find(velkor::GateObjectName(t, 1))->GetTransform().Position()),
            1e-3f);
        GameObject* pad = One("Nusileidimas" + std::to_string(t));
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->Tag(), "Nusileidimas");
        EXPECT_NE(pad->GetComponent<engine::MeshRenderer>(), nullptr);
        // GetComponents gathers all the boxes of the pad, as it carries two with different jobs
        // and a single lookup would return just one of them.
        std::vector<engine::BoxCollider*> boxes;
        pad->GetComponents(boxes);
        int solid = 0, volumes = 0;
        // The conditional picks which counter to raise: a trigger box adds to volumes, any other
        // to solid.
        for (auto* box : boxes)
            (box->isTrigger ? volumes : solid) += 1;
        EXPECT_EQ(solid, 1) << "a top to land on";
        EXPECT_EQ(volumes, 1) << "the pad's volume";
    }
}

// A plant's tier is part of its name: the character right after "Detal". Renaming plants can
// therefore break this contract even when tags and meshes are unchanged.
TEST_P(NamingContract, PlantsCarryTheirTagsTiersTemplateAndColliders) {
    for (const char* tag : {"egle", "corn"}) {
        std::set<char> tiers;
        for (GameObject* plant : Scene().FindAllWithTag(tag)) {
            // The template shares the tag "egle" but has no tier in its name, so it is left out
            // here and checked separately below.
            if (plant->Name() == "baum ld2 mobile") continue;
            const auto at = plant->Name().find("Detal");
            ASSERT_NE(at, std::string::npos) << plant->Name();
            // Makes sure there is a character after the five letters of "Detal" before it is read.
            // In a name ending in "Detal2", the position found plus 5 is the index of the '2'.
            ASSERT_LT(at + 5, plant->Name().size()) << plant->Name();
            tiers.insert(plant->Name()[at + 5]);
            EXPECT_NE(plant->GetComponent<engine::MeshRenderer>(), nullptr) << plant->Name();
        }
        // Comparing whole sets asks for two things at once: all three tiers are present, and no
        // plant has any other character in that place.
        EXPECT_EQ(tiers, (std::set<char>{'1', '2', '3'})) << tag;
    }
    // The template counts towards this total too, since it carries the same tag.
    EXPECT_GE(Scene().FindAllWithTag("egle").size(), 500u);

    GameObject* mobile = One("baum ld2 mobile");
    ASSERT_NE(mobile, nullptr);
    EXPECT_EQ(mobile->Tag(), "egle");
    // The mesh has to exist before its bounds are read. For a tree standing at height 20, the copy
    // is placed at -35, and a mesh starting 55 up puts its lowest point back at 20.
    auto* mobileMesh = mobile->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(mobileMesh && mobileMesh->mesh);
    // A copy 55 units below a tree stands on the tree's ground: its geometry starts 55 up.
    EXPECT_NEAR(mobileMesh->mesh->bounds.min.y, 55.0f, 0.5f);

    GameObject* extras = One("PapildomiAugalai");
    ASSERT_NE(extras, nullptr);
    // Counts the direct children that have both a renderer and a mesh collider. Others may lack
    // one of the two, as long as at least twenty have both.
    int withBoth = 0;
    for (GameObject* plant : extras->Children())
        if (plant->GetComponent<engine::MeshRenderer>() &&
            plant->GetComponent<engine::MeshCollider>())
            ++withBoth;
    EXPECT_GE(withBoth, 20);
}

TEST_P(NamingContract, WaterHasItsComponentAndCrashVolumeAndASimpleTwin) {
    const auto water = Scene().FindAllWithTag("Water");
    // Without this check a map with no water would pass, as the loops below would have nothing to
    // test.
    ASSERT_FALSE(water.empty());
    for (GameObject* lake : water) {
        EXPECT_NE(lake->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_NE(lake->GetComponent<velkor::content::WaterShimmer>(), nullptr);
        // The volume must be a trigger so that a drone enters it and is noticed, where a solid box
        // would hold it up at the surface.
        auto* volume = lake->GetComponent<engine::BoxCollider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger);
    }
    const auto simple = Scene().FindAllWithTag("waterSimple");
    // Twins are matched by number alone; neither names nor positions are compared.
    EXPECT_EQ(simple.size(), water.size());
    for (GameObject* lake : simple)
        EXPECT_NE(lake->GetComponent<engine::MeshRenderer>(), nullptr);
}

TEST_P(NamingContract, TenDronesWithBodyRotorsTagsAndBodies) {
    for (int n = velkor::kFirstDrone; n <= velkor::kLastDrone; ++n) {
        GameObject* drone = One(velkor::DroneObjectName(n));
        ASSERT_NE(drone, nullptr);
        SCOPED_TRACE(drone->Name());
        // A body that is not kinematic and has a positive mass is one that forces can move.
        auto* body = drone->GetComponent<engine::RigidBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic);
        EXPECT_GT(body->mass, 0.0f);
        // Asks for the base type, so a drone may use whatever collider shape suits it, provided it
        // is solid.
        auto* collider = drone->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->isTrigger);

        // The name comes from the catalogue, not from a pattern, so the test fails when the
        // catalogue and the built drone disagree.
        const std::string_view bodyName = velkor::FindDrone(n)->bodyObject;
        GameObject* shell = drone->FindChild(bodyName);
        ASSERT_NE(shell, nullptr) << bodyName;
        EXPECT_EQ(shell->Tag(), "droneBody");
        EXPECT_NE(shell->GetComponent<engine::MeshRenderer>(), nullptr);
        int propellers = 0;
        // Each comparison adds 0 or 1. The total must be exactly four, so a spare part wearing the
        // propeller tag fails even if every rotor is found by name below.
        for (GameObject* child : drone->Children())
            propellers += child->Tag() == "dronePropeler";
        EXPECT_EQ(propellers, 4);
        for (int k = 1; k <= velkor::kRotorCount; ++k) {
            const std::string name = velkor::RotorObjectName(n, k);
            GameObject* rotor = drone->FindChild(name);
            ASSERT_NE(rotor, nullptr) << name;
            EXPECT_EQ(rotor->Tag(), "dronePropeler");
            EXPECT_NE(rotor->GetComponent<engine::MeshRenderer>(), nullptr);
            // Spinning about its own z turns the blades flat: z points up the drone.
            EXPECT_GT(glm::dot(rotor->GetTransform().Forward(), drone->GetTransform().Up()),
                      0.999f);
        }
    }
}

TEST_P(NamingContract, TenDronesStandApartAndStayPutWhileTheSceneRuns) {
    // Running frames moves things, so this test works on its own map and leaves the shared ones as
    // they were loaded.
    LoadedMap map(GetParam(), Wiring::WorldOnly);
    ASSERT_TRUE(map.loaded);
    // Drones count from 1 and the array from 0, so drone10 is kept in slot 9.
    std::array<Vec3, 10> before{};
    for (int n = 1; n <= 10; ++n)
        before[static_cast<std::size_t>(n - 1)] =
            map.scene.Find("drone" + std::to_string(n))->GetTransform().Position();
    for (int i = 0; i < 120; ++i)
        map.Frame();
    for (int n = 1; n <= 10; ++n) {
        const Vec3 after = map.scene.Find("drone" + std::to_string(n))->GetTransform().Position();
        // The distance is taken from the place before the first frame, in all directions together.
        // The 0.2 leaves room for a drone settling on its stand, not for one sliding or falling.
        EXPECT_LT(engine::Distance(after, before[static_cast<std::size_t>(n - 1)]), 0.2f)
            << "drone" << n << " was pushed or fell";
    }
}

TEST_P(NamingContract, TheHudPanelsAndSticksHoldWhatTheSessionAndControlsFind) {
    // Found by name (tag empty) or by tag, under the layer named, with the component shown.
    struct Row {
        const char* name;
        const char* tag;
        const char* layer;
        bool image;  // an Image, else a Text
    };
    const Row rows[] = {
        {"TimerText", "Timer", "Canvas", false},
        {"GoldText", "Gold", "Canvas", false},
        {"RewardText", "RewardText", "Canvas", false},
        {"TextPlayerPlace", "", "Canvas", false},
        {"ModeText", "", "Canvas", false},
        {"BatteryImage", "BatteryStatus", "Canvas", true},
        {"SpeedArrowCurrent", "", "Canvas", true},
        {"AltitudeArrowCurrent", "", "Canvas", true},
        {"ControlBorderLeft", "", "Canvas", true},
        {"ControlBorderRight", "", "Canvas", true},
        {"KnobLeft", "", "Canvas", true},
        {"KnobRight", "", "Canvas", true},
        {"PadLeft", "", "Canvas", true},
        {"PadRight", "", "Canvas", true},
        {"GoldTextSuccess", "", "CanvasSuccess", false},
        {"TextCrash", "", "CanvasFail", false},
        {"TextFailTitle", "", "CanvasFail", false},
        {"JoystickLeftVerticalText", "", "CanvasCalibrate", false},
        {"JoystickRightHorizontalText", "", "CanvasCalibrate", false},
        {"SpeedValueText", "", "Canvas", false},
        {"AltitudeValueText", "", "Canvas", false},
        {"TextPaused", "", "CanvasPause", false},
        {"TextResume", "", "CanvasPause", false},
        {"TextPauseQuit", "", "CanvasPause", false},
        {"TextFailRestart", "", "CanvasFail", false},
        {"TextFailMenu", "", "CanvasFail", false},
        {"TextPlaceTitle", "", "CanvasSuccess", false},
        {"TextBestTimeLabel", "", "CanvasSuccess", false},
    };
    for (const Row& row : rows) {
        // Looks at the tag's first character: a row with a tag is found by it, the rest go through
        // One(). The name check that follows makes sure the tag sits on the object the row names.
        GameObject* o = *row.tag ? Scene().FindWithTag(row.tag) : One(row.name);
        ASSERT_NE(o, nullptr) << row.name;
        EXPECT_EQ(o->Name(), row.name);
        // Climbs to the topmost ancestor, so an object may sit at any depth inside its layer.
        // Moving it under another canvas fails the test even if its name and tag stay the same.
        const GameObject* layer = o;
        while (layer->Parent())
            layer = layer->Parent();
        EXPECT_EQ(layer->Name(), row.layer) << row.name;
        EXPECT_NE(o->GetComponent<engine::RectTransform>(), nullptr) << row.name;
        if (row.image)
            EXPECT_NE(o->GetComponent<engine::Image>(), nullptr) << row.name;
        else
            EXPECT_NE(o->GetComponent<engine::Text>(), nullptr) << row.name;
    }
    // These four are holders, so they need a place in the layout but neither an Image nor a Text.
    for (const char* holder : {"ControlLeft", "ControlRight", "ControlerLeft2", "ControlerRight2"})
        EXPECT_NE(One(holder)->GetComponent<engine::RectTransform>(), nullptr) << holder;
}

TEST_P(NamingContract, CamerasEffectsSoundsManagersAndLayers) {
    for (const char* tag : {"MainCamera", "Cam2"}) {
        GameObject* camera = Scene().FindWithTag(tag);
        ASSERT_NE(camera, nullptr) << tag;
        EXPECT_NE(camera->GetComponent<engine::Camera>(), nullptr) << tag;
        EXPECT_NE(camera->GetComponent<engine::PostProcessVolume>(), nullptr) << tag;
        EXPECT_NE(camera->GetComponent<engine::AudioListener>(), nullptr) << tag;
    }
    // Goes through all objects because a third camera is required beyond the two found by tag
    // above, and it has no tag to look for here.
    int cameras = 0;
    Scene().ForEachObject(
        [&](GameObject& o) { cameras += o.GetComponent<engine::Camera>() != nullptr; });
    EXPECT_GE(cameras, 3) << "chase, on-board and end-screen cameras";
    for (const char* tag : {"ParticleSpark", "ParticleSmoke", "ParticleExplosion"}) {
        const auto found = Scene().FindAllWithTag(tag);
        // Fatal, because the next line reads the first element; it also rules out a second effect
        // with the same tag.
        ASSERT_EQ(found.size(), 1u) << tag;
        EXPECT_NE(found[0]->GetComponent<engine::ParticleSystem>(), nullptr) << tag;
    }
    auto* hum = Scene().Find("DroneRotors")->GetComponent<engine::AudioSource>();
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->loop);
    for (const char* layer : {"Canvas", "CanvasSuccess", "CanvasPause", "CanvasFail"})
        EXPECT_NE(Scene().Find(layer)->GetComponent<engine::Canvas>(), nullptr) << layer;
    for (const char* name : {"DroneRotors", "GameManager", "Internal", "Canvas", "CanvasSuccess",
                             "CanvasPause", "CanvasFail", "LoadingUzsklanda", "LoadingText"})
        EXPECT_NE(One(name), nullptr) << name;
    // Compares the two objects themselves, so the text must be a direct child of the screen, not
    // just somewhere below it.
    EXPECT_EQ(Scene().Find("LoadingText")->Parent(), Scene().Find("LoadingUzsklanda"));
}

TEST_P(NamingContract, EveryCataloguePathResolvesAndTheDronesWearOne) {
    // A separate library filled by the registration alone, so a path that resolves here does so
    // without help from a loaded scene.
    engine::MaterialLibrary materials;
    velkor::content::RegisterDroneMaterials(materials);
    // A set drops repeats, which is what lets the size check find two entries sharing a path: ten
    // drones with ten skins and eight propeller colours make 108, and one shared path would leave
    // 107.
    std::set<std::string> paths;
    for (int n = velkor::kFirstDrone; n <= velkor::kLastDrone; ++n)
        for (int skin = 0; skin < velkor::kSkinCount; ++skin)
            paths.insert(velkor::SkinMaterialPath(n, skin));
    for (int color = 0; color < velkor::kPropellerColorCount; ++color)
        paths.insert(velkor::PropellerMaterialPath(color));
    EXPECT_EQ(paths.size(), 10u * 10u + 8u) << "every path its own";
    for (const std::string& path : paths)
        EXPECT_NE(materials.Find(path), nullptr) << path;
    for (int n = velkor::kFirstDrone; n <= velkor::kLastDrone; ++n) {
        GameObject* drone = Scene().Find(velkor::DroneObjectName(n));
        // Covers every direct child of the drone, not just shell and rotors. A part added there
        // without a renderer and material ends the test.
        for (GameObject* child : drone->Children()) {
            auto* renderer = child->GetComponent<engine::MeshRenderer>();
            ASSERT_TRUE(renderer && renderer->material) << child->Name();
            // Compares the material's name with the paths, so a drone material has to be named by
            // its full catalogue path.
            EXPECT_TRUE(paths.count(renderer->material->name)) << renderer->material->name;
        }
    }
}

// Nine tests on two maps make 18 cases. A further map has to be added to SetUpTestSuite as well,
// and its index must fit in maps_, or its slot would be null.
INSTANTIATE_TEST_SUITE_P(Maps, NamingContract,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

}  // namespace
}  // namespace content_test
