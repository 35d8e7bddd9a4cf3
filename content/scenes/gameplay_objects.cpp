#include "content/scenes/gameplay_objects.h"

#include "content/art/mesh_tools.h"
#include "content/scenes/follow_player.h"
#include "content/scenes/free_camera.h"
#include "engine/audio/audio.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process.h"
#include "engine/render/render.h"
#include "engine/ui/widgets.h"
#include "game/core/sound_clips.h"

namespace velkor::content {
namespace {

engine::Camera& AddCamera(engine::GameObject& object, const MapDefinition& map, bool enabled) {
    auto& camera = object.AddComponent<engine::Camera>();
    camera.farClip = map.cameraFar;
    camera.clearColor = map.atmosphere.sky;
    camera.SetEnabled(enabled);
    return camera;
}

// The effect settings of a flight camera's volume; every effect starts off, and the session
// switches each one by the stored graphics options.
void AddVolume(engine::GameObject& camera, float focusDistance, float focusRange) {
    auto& volume = camera.AddComponent<engine::PostProcessVolume>();
    engine::PostProcessProfile& p = volume.profile;
    p.ambientOcclusion.intensity = 0.6f;
    p.ambientOcclusion.radius = 0.8f;
    // Only what is near clipping glows: a sunlit white drone or a pale sky does not.
    p.bloom.threshold = 0.95f;
    p.bloom.intensity = 0.7f;
    p.depthOfField.focusDistance = focusDistance;
    p.depthOfField.focusRange = focusRange;
    p.motionBlur.intensity = 0.35f;
    p.grain.intensity = 0.05f;
}

// A chevron pointing along +z, its tip raised so that its face turns to the cameras behind and
// above the drone: seen from there it reads as an arrow rather than as the end of a cone.
engine::Mesh ArrowMesh() {
    engine::Mesh mesh;
    engine::BoxDefinition arm;
    arm.size = {0.22f, 0.08f, 0.9f};
    arm.color = {1.0f, 0.8f, 0.1f, 1.0f};
    const Quat raised = engine::AngleAxis(-50.0f, engine::kRight);
    for (const float side : {-1.0f, 1.0f})  // each arm runs back and out from the tip
        Append(mesh, engine::MakeBox(arm),
               {.position = raised * Vec3{side * 0.26f, 0.0f, 0.0f},
                .rotation = raised * engine::AngleAxis(side * -40.0f, engine::kUp)});
    return mesh;
}

}  // namespace

void BuildGameplayObjects(engine::Scene& scene, const MapDefinition& map,
                          const TrackLayout& firstTrack, Vec3 apron) {
    engine::GameObject& sky = scene.CreateObject("RenderSettings");
    sky.AddComponent<engine::RenderSettings>().settings = map.atmosphere.lighting;

    scene.CreateObject("GameManager");
    scene.CreateObject("Internal");

    // --- Cameras ---------------------------------------------------------------------------
    engine::GameObject& chase = scene.CreateObject("Main Camera");
    chase.SetTag("MainCamera");
    AddCamera(chase, map, true);
    // Until the session places it, the chase camera looks at gate 1 of track 1 from behind.
    const GatePlacement& gate = firstTrack[0];
    chase.GetTransform().SetPosition(gate.position - gate.direction * 40.0f + engine::kUp * 8.0f);
    chase.GetTransform().LookAt(gate.position + gate.direction * 60.0f);
    chase.AddComponent<FreeCamera>();
    AddVolume(chase, 30.0f, 400.0f);  // in focus where the course runs ahead; the far land softens
    chase.AddComponent<engine::AudioListener>();

    // Above the player's drone, where both the chase and the on-board cameras see it.
    engine::GameObject& arrow = scene.CreateObject("Arrow");
    arrow.SetTag("Arrow");
    arrow.GetTransform().SetPosition(apron + Vec3{0.0f, 0.9f, 0.0f});
    arrow.GetTransform().SetLocalScale(engine::Vec3{0.5f});
    arrow.AddComponent<engine::MeshRenderer>().mesh = engine::Share(ArrowMesh());
    arrow.AddComponent<FollowPlayer>();

    engine::GameObject& onBoard = scene.CreateObject("Cam2");
    onBoard.SetTag("Cam2");
    onBoard.GetTransform().SetPosition(apron + Vec3{0.0f, 1.0f, -4.0f});
    engine::Camera& onBoardCamera = AddCamera(onBoard, map, false);
    onBoardCamera.nearClip = 0.05f;
    // Wider than the chase camera's 60: behind the drone it must show the drone and, with the
    // drone tilted fully forward, the course ahead, both clear of the interface.
    onBoardCamera.fieldOfView = 68.0f;
    AddVolume(onBoard, 60.0f, 500.0f);
    onBoard.AddComponent<engine::AudioListener>().SetEnabled(false);  // the chase camera hears

    engine::GameObject& end = scene.CreateObject("EndCamera");
    end.GetTransform().SetPosition(apron + Vec3{0.0f, 3.0f, -2.0f});
    AddCamera(end, map, false).depth = 1.0f;

    // --- Effects and sound -----------------------------------------------------------------
    engine::GameObject& effects = scene.CreateObject("Effects");
    const std::array<std::pair<const char*, engine::ParticleSystemDefinition>, 3> systems{{
        {"ParticleSpark", engine::SparksDefinition()},
        {"ParticleSmoke", engine::SmokeDefinition()},
        {"ParticleExplosion", engine::ExplosionDefinition()},
    }};
    for (const auto& [name, definition] : systems) {
        engine::GameObject& particles = scene.CreateObject(name, &effects);
        particles.SetTag(name);
        particles.GetTransform().SetPosition(apron);
        particles.AddComponent<engine::ParticleSystem>(definition);
    }
    // The rotors' hum; the session sets its pitch from the flight. The other clips of "Sounds"
    // (success, game over, checkpoint) are loaded by the drone assembler.
    engine::GameObject& rotors = scene.CreateObject("DroneRotors");
    rotors.GetTransform().SetPosition(apron);
    engine::ClipLibrary* clips = scene.Platform().Clips();
    auto& hum = rotors.AddComponent<engine::AudioSource>(clips ? clips->Find(kRotorClip) : nullptr);
    hum.loop = true;
    hum.playOnStart = true;
    hum.volume = 0.6f;
    hum.pitch = 0.84f;  // the idle pitch

    // --- Interface layers ------------------------------------------------------------------
    // The HUD is shown; the three panels start hidden (canvas, scaler and raycaster off). Their
    // contents come with the gameplay screens.
    engine::CreateCanvas(scene, "Canvas", 0);
    int order = 10;
    for (const char* name : {"CanvasSuccess", "CanvasPause", "CanvasFail"}) {
        engine::Canvas& panel = engine::CreateCanvas(scene, name, order++);
        panel.SetEnabled(false);
        panel.Object().GetComponent<engine::CanvasScaler>()->SetEnabled(false);
        panel.Object().GetComponent<engine::InputRaycaster>()->SetEnabled(false);
    }
    // The loading cover stays over everything until the session hides it (or the calibration
    // ends); "Uzsklanda" is a cover or screen.
    engine::Canvas& layer = engine::CreateCanvas(scene, "LoadingLayer", 100);
    engine::CreateImage(scene, layer.Object(), "LoadingUzsklanda", engine::RectDef::Fill(), "",
                        {0.08f, 0.09f, 0.12f, 1.0f});
    engine::CreateText(scene, *scene.Find("LoadingUzsklanda"), "LoadingText",
                       engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 80.0f}), "Loading…",
                       40);
}

}  // namespace velkor::content
