/*
 * Sets the drones out in a row as scene objects and puts skins and propeller colours on them.
 * BuildDrones gives each drone a root with its physics, a shell with trim and detail children, and
 * the rotors, and only then calls DressDrone, which finds these parts again by name. The parts
 * must therefore exist first, under the names the lookups use. SkinTrim keeps copying the shell's
 * material to the trim, so later code need only change the shell.
 */
#include "content/drones/drones.h"

#include "content/drones/drone_models.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "game/core/drone_catalogue.h"
#include "game/core/shared_types.h"

namespace velkor::content {
namespace {

constexpr float kRestHeight = 0.05f;  // gap between a drone's collider and the apron

// Takes over the mesh and returns the new renderer, so the caller can still set its slot. No
// material is set here.
engine::MeshRenderer& Draw(engine::GameObject& object, engine::Mesh mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Share(std::move(mesh));
    return renderer;
}

}  // namespace

void SkinTrim::LateUpdate() {
    Match();
}

void SkinTrim::Match() {
    engine::GameObject* body = Object().Parent();
    auto* mine = Object().GetComponent<engine::MeshRenderer>();
    auto* theirs = body ? body->GetComponent<engine::MeshRenderer>() : nullptr;
    // Only the material is copied. The renderer's slot stays as it was, which is how the trim
    // shows another colour of the same material.
    if (mine && theirs && mine->material != theirs->material) mine->material = theirs->material;
}

void DressDrone(engine::GameObject& drone, int n, int skin, int color,
                engine::MaterialLibrary& materials) {
    const DroneDef* def = FindDrone(n);
    // All three numbers are checked before the first change, so a bad one cannot leave a drone
    // half dressed.
    if (!def || !IsSkinIndex(skin) || !IsPropellerColorIndex(color)) return;
    if (engine::GameObject* body = drone.FindChild(def->bodyObject)) {
        if (auto* renderer = body->GetComponent<engine::MeshRenderer>())
            renderer->material = materials.Load(SkinMaterialPath(n, skin));
        // Matches the trim at once, so it does not wear the old skin until the next LateUpdate.
        if (engine::GameObject* trim = body->FindChild("Trim"))
            if (auto* follower = trim->GetComponent<SkinTrim>()) follower->Match();
    }
    const engine::SharedMaterial propeller = materials.Load(PropellerMaterialPath(color));
    for (int k = 1; k <= kRotorCount; ++k)
        if (engine::GameObject* rotor = drone.FindChild(RotorObjectName(n, k)))
            if (auto* renderer = rotor->GetComponent<engine::MeshRenderer>())
                renderer->material = propeller;
}

void BuildDrones(engine::Scene& scene, const SitePlan& plan, Vec2 apron,
                 engine::MaterialLibrary& materials) {
    // The rotor objects turn their z axis up: a turn about their own z spins the blades flat.
    const engine::Quat rotorUp = engine::AngleAxis(-90.0f, engine::kRight);
    for (int n = kFirstDrone; n <= kLastDrone; ++n) {
        DroneModel model = MakeDroneModel(n);
        // 5.5 is the middle of 1 to 10, so the row is centred on the apron: at a spacing of 8,
        // drone 1 stands 36 to one side and drone 10 36 to the other.
        const float x = apron.x + (static_cast<float>(n) - 5.5f) * kDroneSpacing;
        const float z = apron.y;
        // The collider's underside relative to the drone's origin. For drone 1 it is -0.05 - 0.3 =
        // -0.35, so the origin goes 0.35 + 0.05 = 0.4 above the ground height at its centre.
        const float bottom = model.colliderCentre.y - model.colliderSize.y * 0.5f;

        engine::GameObject& drone = scene.CreateObject(DroneObjectName(n));
        drone.GetTransform().SetPosition({x, plan.Ground().Height(x, z) - bottom + kRestHeight, z});
        auto& body = drone.AddComponent<engine::RigidBody>();
        body.mass = kDroneMass;
        body.drag = kDroneDrag;
        body.angularDrag = kDroneAngularDrag;
        auto& collider = drone.AddComponent<engine::BoxCollider>(model.colliderSize);
        collider.center = model.colliderCentre;

        engine::GameObject& shell = scene.CreateObject(FindDrone(n)->bodyObject, &drone);
        shell.SetTag("droneBody");
        // The moves empty the model's meshes one by one; the hubs and blade radius read further
        // down are unaffected.
        Draw(shell, std::move(model.body));
        engine::GameObject& trim = scene.CreateObject("Trim", &shell);
        Draw(trim, std::move(model.trim)).slot = engine::MaterialSlot::Accent;
        trim.AddComponent<SkinTrim>();
        engine::GameObject& details = scene.CreateObject("Details", &shell);
        Draw(details, std::move(model.details));

        // One mesh serves all the rotors of this drone; it is made per drone because blade lengths
        // differ.
        const engine::SharedMesh propeller = engine::Share(MakePropeller(model.bladeRadius));
        for (int k = 1; k <= kRotorCount; ++k) {
            engine::GameObject& rotor = scene.CreateObject(RotorObjectName(n, k), &drone);
            rotor.SetTag("dronePropeler");
            // Rotor names count from 1 and hubs from 0.
            rotor.GetTransform().SetLocalPosition(model.rotors[static_cast<std::size_t>(k - 1)]);
            rotor.GetTransform().SetLocalRotation(rotorUp);
            rotor.AddComponent<engine::MeshRenderer>().mesh = propeller;
        }
        // The skin of the garage's first choice; the assembler puts on the stored one.
        DressDrone(drone, n, 0, 1, materials);
    }
}

}  // namespace velkor::content
