/*
 * Turns a scene full of drone models into one with a player's drone and, in race mode, up to two
 * rivals. Materials come first, because rivals and player are both dressed from the arrays they
 * fill. Rivals are then cloned, the stored drone gets its cameras, session, looks and sounds, and
 * the models left over are destroyed. The references kept in enemy1, enemy2 and currentDrone later
 * feed the two placing queries, which read the session and pilots attached here. Scene objects
 * that are not found are skipped, and the rest of the assembly goes on.
 */
#include "game/flight/drone_manager.h"

#include <string>
#include <string_view>

#include "engine/audio/clip_library.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "game/core/drone_catalogue.h"
#include "game/core/sound_clips.h"
#include "game/core/stored_keys.h"
#include "game/flight/camera_follow.h"
#include "game/flight/flight_parameters.h"
#include "game/flight/player_manager.h"
#include "game/racing/enemy_manager.h"
#include "game/racing/race_placing.h"

namespace velkor::flight {
namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kEnemyTag = "enemy";
constexpr std::string_view kPropellerTag = "dronePropeler";
constexpr std::string_view kBodyTag = "droneBody";
constexpr std::string_view kOnBoardCameraTag = "Cam2";
constexpr std::string_view kChaseCameraTag = "MainCamera";
// From here on the strings are object names looked up with Find, not tags, so they must match the
// scene exactly.
constexpr std::string_view kGameplayCanvas = "Canvas";
constexpr std::string_view kSuccessCanvas = "CanvasSuccess";
constexpr std::string_view kPauseCanvas = "CanvasPause";
constexpr std::string_view kFailCanvas = "CanvasFail";
constexpr std::string_view kRotorSound = "DroneRotors";
constexpr std::string_view kPlaceText = "TextPlayerPlace";

// Has static lifetime because DroneMaterials returns a reference to it; its entries are empty
// materials, which Dress ignores.
const std::array<engine::SharedMaterial, kSkinCount> kNoSkins{};

// The object named `name` anywhere below `root`, the earliest in depth-first order.
engine::GameObject* FindDescendant(const engine::GameObject& root, std::string_view name) {
    // Each child is tested before its own subtree, and the root itself is not tested.
    for (engine::GameObject* child : root.Children()) {
        if (child->Name() == name) return child;
        if (engine::GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// A null object or an empty material leaves the present look alone, so callers can pass lookup
// results straight in.
void Dress(engine::GameObject* object, const engine::SharedMaterial& material) {
    if (!object || !material) return;
    if (auto* renderer = object->GetComponent<engine::MeshRenderer>())
        renderer->material = material;
}

// A uniform draw from [min, max], truncated: the rivals' models, colours and skins.
int DrawIndex(engine::Random& random, float min, float max) {
    // Truncation yields max only when the draw lands exactly on it: 3.0 to 5.0 gives 3 or 4 in
    // practice. Array callers therefore pass the count minus one, which keeps even that exact hit
    // inside the array.
    return static_cast<int>(random.Range(min, max));
}

}  // namespace

// --- Set-up --------------------------------------------------------------------------------------

void DroneManager::SetUp() {
    // Must run before AssignDrone, which copies materials out of the arrays while dressing the
    // rivals and the player.
    LoadMaterials();
    AssignDrone();
}

void DroneManager::LoadMaterials() {
    engine::MaterialLibrary* library = Platform().Materials();
    if (!library) return;  // a scene without resources: the drones keep the looks they have
    for (int k = 0; k < kPropellerColorCount; ++k)
        propelerMaterials[static_cast<std::size_t>(k)] = library->Load(PropellerMaterialPath(k));
    for (int drone = kFirstDrone; drone <= kLastDrone; ++drone)
        for (int skin = 0; skin < kSkinCount; ++skin)
            droneMaterials[static_cast<std::size_t>(drone - kFirstDrone)]
                          [static_cast<std::size_t>(skin)] =
                              library->Load(SkinMaterialPath(drone, skin));
}

const std::array<engine::SharedMaterial, kSkinCount>& DroneManager::DroneMaterials(
    int drone) const {
    // Also guards the index below, since drone numbers start at kFirstDrone and the array at 0.
    if (!IsDroneNumber(drone)) return kNoSkins;
    return droneMaterials[static_cast<std::size_t>(drone - kFirstDrone)];
}

// --- Assembly ------------------------------------------------------------------------------------

void DroneManager::AssignDrone() {
    const engine::SettingsStore& store = Platform().Store();
    engine::Scene& scene = GetScene();
    const int n = store.GetInt(keys::kCurrentDrone);
    const std::string playerName = DroneObjectName(n);

    // Rivals first: they are copies of drone models that have not become the player yet.
    // A drone number outside the catalogue (a damaged save) has no models to race.
    if (store.GetInt(keys::kGameMode) == static_cast<int>(GameMode::Race) && IsDroneNumber(n)) {
        // The rivals scale with the player's own speed level. Level 5 gives v = (40 + 85) * 2 =
        // 250, so the first rival gets 250 / 150, about 1.67, and the second 250 / 160 - 0.2,
        // about 1.36.
        const auto b = static_cast<float>(ReadPropertyLevels(store, n).speed);
        const float v = (b * 8.0f + 85.0f) * 2.0f;
        enemy1 = CreateRival(n, kRival1Start, v / 150.0f, false);
        enemy2 = CreateRival(n, kRival2Start, v / 160.0f - 0.2f, true);
    }

    engine::GameObject* drone = scene.Find(playerName);
    // Stored even when nothing was found; GetCurrentPosition then falls back to the first gate.
    currentDrone = drone;
    if (drone) {
        drone->SetTag(kPlayerTag);
        PlaceCameras(*drone);
        AttachSession(*drone);
        SetDronePropelerMat(n, store.GetInt(keys::DronePropelerMat(n)));
        SetDroneMat(n, store.GetInt(keys::DroneMat(n)));
        AddSounds(*drone);
    }

    // Has to follow the cloning, because a rival may be copied from a model that is removed here.
    // If n matches none of the numbers, every model the loop finds is destroyed.
    for (int i = kFirstDrone; i < kFirstDrone + droneCount; ++i) {
        if (i == n) continue;
        if (engine::GameObject* other = scene.Find(DroneObjectName(i))) scene.Destroy(*other);
    }
}

engine::GameObject* DroneManager::CreateRival(int playerDrone, const engine::Vec3& position,
                                              float rivalSpeed, bool enemyDesne) {
    engine::Random& random = Platform().GetRandom();
    const auto low = static_cast<float>(playerDrone);
    // The player's model or the next one; the last two drones race their own model.
    const float high = playerDrone >= kLastDrone - 1 ? static_cast<float>(kLastDrone) : low + 2.0f;
    // Drone 4 draws from 4.0 to 6.0 and gets 4 or 5; drone 9 draws from 9.0 to 10.0, and drone 10
    // has no spread at all. The result therefore stays within the catalogue.
    const int model = DrawIndex(random, low, high);
    const int color = DrawIndex(random, 0.0f, static_cast<float>(kPropellerColorCount - 1));
    const int skin = DrawIndex(random, 0.0f, static_cast<float>(kSkinCount - 1));

    const engine::GameObject* original = GetScene().Find(DroneObjectName(model));
    // The caller stores this null as an empty rival reference, and PilotOf later turns it into a
    // null pilot.
    if (!original) return nullptr;
    engine::GameObject& rival = GetScene().Clone(*original, position, engine::kIdentity);
    rival.SetTag(kEnemyTag);
    auto* body = rival.GetComponent<engine::RigidBody>();
    if (!body) body = &rival.AddComponent<engine::RigidBody>();
    // Kinematic and weightless, so gravity and collisions do not move the rival; its motion has to
    // be set by code.
    body->isKinematic = true;
    body->useGravity = false;

    const engine::SharedMaterial& propeller = propelerMaterials[static_cast<std::size_t>(color)];
    const engine::SharedMaterial& look = DroneMaterials(model)[static_cast<std::size_t>(skin)];
    // Looks at direct children only and goes by tag, whereas the player's parts are found by name
    // at any depth.
    for (engine::GameObject* child : rival.Children()) {
        if (child->Tag() == kPropellerTag) Dress(child, propeller);
        if (child->Tag() == kBodyTag) Dress(child, look);
    }
    AttachRivalPilot(rival, rivalSpeed, enemyDesne);
    return &rival;
}

void DroneManager::PlaceCameras(engine::GameObject& drone) {
    engine::Scene& scene = GetScene();
    if (engine::GameObject* onBoard = scene.FindWithTag(kOnBoardCameraTag))
        onBoard->SetParent(&drone);
    if (engine::GameObject* chase = scene.FindWithTag(kChaseCameraTag)) {
        // The offset is in world axes, whatever the drone's heading. This is only a starting
        // point: CameraFollow moves the camera on from here once it has a drone to follow.
        chase->GetTransform().SetPosition(drone.GetTransform().Position() + kChaseCameraOffset);
        FollowWithChaseCamera(*chase, drone);
    }
}

void DroneManager::AddSounds(engine::GameObject& drone) {
    engine::ClipLibrary* clips = Platform().Clips();
    // The source is added even without a clip library or a matching clip, so the three audio
    // references still point at a component.
    auto add = [&drone, clips](std::string_view path) {
        auto& source = drone.AddComponent<engine::AudioSource>(clips ? clips->Find(path) : nullptr);
        source.loop = false;
        source.playOnStart = false;
        return &source;
    };
    audioSuccess = add(kSuccessClip);
    audioLoose = add(kGameOverClip);
    audioCheckpoint = add(kCheckpointClip);
}

void DroneManager::AttachSession(engine::GameObject& drone) {
    engine::Scene& scene = GetScene();
    // Gives an empty reference when the object or its Canvas is missing, so one absent canvas does
    // not stop the rest of the hand-over.
    auto canvas = [&scene](std::string_view name) {
        engine::GameObject* object = scene.Find(name);
        return engine::Ref<engine::Canvas>(object ? object->GetComponent<engine::Canvas>()
                                                  : nullptr);
    };
    auto volume = [&scene](std::string_view tag) {
        engine::GameObject* object = scene.FindWithTag(tag);
        return engine::Ref<engine::PostProcessVolume>(
            object ? object->GetComponent<engine::PostProcessVolume>() : nullptr);
    };
    auto& session = drone.AddComponent<PlayerManager>();
    // A reference into the session, so the assignments below write directly to the component just
    // added.
    SessionViews& views = session.cameras.views;
    views.cam0 = cam0;
    views.cam2 = cam2;
    views.camFPV = camFPV;
    views.gameplayCanvas = canvas(kGameplayCanvas);
    views.endCanvas = canvas(kSuccessCanvas);
    views.pauseCanvas = canvas(kPauseCanvas);
    views.failCanvas = canvas(kFailCanvas);
    // The volumes are looked up by the camera tags because each is expected on the same object as
    // its camera.
    views.volumeMainCamera = volume(kChaseCameraTag);
    views.volumeCam2 = volume(kOnBoardCameraTag);
    if (engine::GameObject* rotors = scene.Find(kRotorSound))
        session.rotorsAudio = rotors->GetComponent<engine::AudioSource>();
    if (engine::GameObject* place = scene.Find(kPlaceText))
        session.display.playerPositionText = place->GetComponent<engine::Text>();
}

void DroneManager::FollowWithChaseCamera(engine::GameObject& mainCamera,
                                         engine::GameObject& drone) {
    // A drone without a rigid body leaves dronePos empty, and CameraFollow then does not move the
    // camera.
    if (auto* follow = mainCamera.GetComponent<CameraFollow>())
        follow->dronePos = drone.GetComponent<engine::RigidBody>();
}

void DroneManager::AttachRivalPilot(engine::GameObject& rival, float speed, bool enemyDesne) {
    auto& pilot = rival.AddComponent<racing::EnemyManager>();
    pilot.speed = speed;
    pilot.enemyDesne = enemyDesne;
}

// --- Placing -------------------------------------------------------------------------------------

namespace {

// Null when the reference holds no object, as outside a race, or when the object has no pilot;
// both placing queries pass that null on.
const racing::EnemyManager* PilotOf(const engine::ObjectRef& rival) {
    const engine::GameObject* object = rival.Get();
    return object ? object->GetComponent<racing::EnemyManager>() : nullptr;
}

}  // namespace

int DroneManager::GetCurrentPosition() const {
    const engine::GameObject* drone = currentDrone.Get();
    const auto* session = drone ? drone->GetComponent<PlayerManager>() : nullptr;
    // Without a session the player counts as still heading for the first gate.
    const int playerNext = session ? session->GetCurrentCheckPoint() : kFirstGate;
    return racing::CurrentPlace(playerNext, PilotOf(enemy1), PilotOf(enemy2));
}

int DroneManager::GetCurrentPositionFinish() const {
    return racing::FinalPlace(PilotOf(enemy1), PilotOf(enemy2));
}

// --- Materials -----------------------------------------------------------------------------------

void DroneManager::SetDronePropelerMat(int droneNo, int matNo) {
    // Both numbers are checked before matNo is used as an array index, so a bad stored value
    // leaves the drone as it is.
    if (!IsDroneNumber(droneNo) || !IsPropellerColorIndex(matNo)) return;
    const engine::GameObject* drone = GetScene().Find(DroneObjectName(droneNo));
    if (!drone) return;
    const engine::SharedMaterial& material = propelerMaterials[static_cast<std::size_t>(matNo)];
    // Rotor numbers start at 1. A rotor missing from the model is skipped by Dress and the others
    // are still coloured.
    for (int k = 1; k <= kRotorCount; ++k)
        Dress(FindDescendant(*drone, RotorObjectName(droneNo, k)), material);
}

void DroneManager::SetDroneMat(int droneNo, int matNo) {
    if (!IsDroneNumber(droneNo) || !IsSkinIndex(matNo)) return;
    const engine::GameObject* drone = GetScene().Find(DroneObjectName(droneNo));
    if (!drone) return;
    // FindDrone returns null outside the catalogue; the IsDroneNumber check above is what allows
    // its result to be dereferenced here.
    Dress(FindDescendant(*drone, FindDrone(droneNo)->bodyObject),
          DroneMaterials(droneNo)[static_cast<std::size_t>(matNo)]);
}

}  // namespace velkor::flight
