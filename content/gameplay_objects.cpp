#include "content/gameplay_objects.h"

#include "content/free_camera.h"
#include "content/mesh_tools.h"
#include "engine/render/render.h"

namespace velkor::content {
namespace {

engine::Camera& AddCamera(engine::GameObject& object, const MapDefinition& map, bool enabled) {
    auto& camera = object.AddComponent<engine::Camera>();
    camera.farClip = map.cameraFar;
    camera.clearColor = map.atmosphere.sky;
    camera.SetEnabled(enabled);
    return camera;
}

engine::Mesh ArrowMesh() {
    engine::Mesh mesh;
    ConeDefinition head;
    head.bottomRadius = 0.35f;
    head.height = 0.6f;
    head.segments = 8;
    head.bottomCap = true;
    head.color = {1.0f, 0.8f, 0.1f, 1.0f};
    // Pointing along +z: the arrow component turns the object's forward axis at its target.
    Append(mesh, MakeCone(head),
           {.position = {0.0f, 0.0f, 0.3f}, .rotation = engine::AngleAxis(90.0f, engine::kRight)});
    engine::BoxDefinition shaft;
    shaft.size = {0.16f, 0.16f, 0.7f};
    shaft.center = {0.0f, 0.0f, -0.05f};
    shaft.color = head.color;
    Append(mesh, engine::MakeBox(shaft));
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
    // Waits for engine/render: a post-processing volume (ambient occlusion, bloom, depth of
    // field, motion blur, grain) here. Waits for engine/audio: the sound listener here.

    engine::GameObject& arrow = scene.CreateObject("Arrow", &chase);
    arrow.SetTag("Arrow");
    arrow.GetTransform().SetLocalPosition({0.0f, 1.4f, 6.0f});
    arrow.AddComponent<engine::MeshRenderer>().mesh = engine::Share(ArrowMesh());

    engine::GameObject& onBoard = scene.CreateObject("Cam2");
    onBoard.SetTag("Cam2");
    onBoard.GetTransform().SetPosition(apron + Vec3{0.0f, 1.0f, -4.0f});
    AddCamera(onBoard, map, false).nearClip = 0.05f;
    // Waits for engine/render and engine/audio: its post-processing volume and sound listener.

    engine::GameObject& end = scene.CreateObject("EndCamera");
    end.GetTransform().SetPosition(apron + Vec3{0.0f, 3.0f, -2.0f});
    AddCamera(end, map, false).depth = 1.0f;

    // --- Effects and sound -----------------------------------------------------------------
    engine::GameObject& effects = scene.CreateObject("Effects");
    for (const char* name : {"ParticleSpark", "ParticleSmoke", "ParticleExplosion"}) {
        engine::GameObject& particles = scene.CreateObject(name, &effects);
        particles.SetTag(name);
        particles.GetTransform().SetPosition(apron);
        // Waits for engine/render: the particle system (play, stop, clear, is-playing).
    }
    scene.CreateObject("DroneRotors").GetTransform().SetPosition(apron);
    // Waits for engine/audio: the rotor sound source here (looping), and the clips of the
    // resource folder "Sounds" (success, game over, checkpoint) in the clip library.

    // --- Interface layers ------------------------------------------------------------------
    for (const char* name : {"Canvas", "CanvasSuccess", "CanvasPause", "CanvasFail"})
        scene.CreateObject(name);
    engine::GameObject& cover = scene.CreateObject("LoadingUzsklanda");
    scene.CreateObject("LoadingText", &cover);
    // Waits for engine/ui: Canvas, CanvasScaler and InputRaycaster on each layer; the cover's
    // image and text.
}

}  // namespace velkor::content
