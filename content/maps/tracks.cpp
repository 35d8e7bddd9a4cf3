#include "content/maps/tracks.h"

#include <array>
#include <string>

#include "content/art/mesh_tools.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render.h"
#include "game/core/shared_types.h"

namespace velkor::content {
namespace {

constexpr Color kRingStart{0.20f, 0.85f, 0.30f, 1.0f};
constexpr Color kRing{1.00f, 0.52f, 0.08f, 1.0f};
constexpr Color kRingFinish{0.92f, 0.12f, 0.10f, 1.0f};
constexpr Color kPanel{1.00f, 0.90f, 0.30f, 1.0f};  // light, so the dark digits read in shade too
constexpr Color kDigits{0.06f, 0.06f, 0.08f, 1.0f};

// Colours of the drawn courses, one per track.
constexpr std::array<Color, kTracksPerMap> kLineColors{{
    {0.20f, 0.90f, 1.00f, 1.0f},
    {1.00f, 0.85f, 0.20f, 1.0f},
    {1.00f, 0.40f, 0.80f, 1.0f},
    {0.50f, 1.00f, 0.40f, 1.0f},
    {0.60f, 0.50f, 1.00f, 1.0f},
    {1.00f, 0.55f, 0.20f, 1.0f},
    {0.30f, 1.00f, 0.80f, 1.0f},
    {1.00f, 0.30f, 0.30f, 1.0f},
    {0.90f, 0.90f, 0.90f, 1.0f},
    {1.00f, 0.75f, 0.00f, 1.0f},
}};

// A gate in its own axes: flight along x, the opening spanning y (sideways) and z (up); the
// number on a panel above the ring, readable from the approach.
engine::Mesh GateMesh(int gate) {
    engine::Mesh mesh;
    engine::TorusDefinition ring;
    ring.majorRadius = kGateRadius;
    ring.minorRadius = 0.7f;
    ring.majorSegments = 20;
    ring.minorSegments = 6;
    ring.color = gate == kFirstGate ? kRingStart : gate == kLastGate ? kRingFinish : kRing;
    Append(mesh, engine::MakeTorus(ring), {.rotation = engine::AngleAxis(90.0f, engine::kUp)});

    engine::BoxDefinition strut;
    strut.size = {0.5f, 0.6f, 1.6f};
    strut.center = {0.0f, 0.0f, kGateRadius + 1.2f};
    strut.color = {0.12f, 0.12f, 0.14f, 1.0f};
    Append(mesh, engine::MakeBox(strut));
    engine::BoxDefinition panel;
    panel.size = {0.4f, 7.5f, 4.2f};
    panel.center = {0.0f, 0.0f, kGateRadius + 3.8f};
    panel.color = kPanel;
    Append(mesh, engine::MakeBox(panel));

    DigitsDefinition digits;
    digits.number = gate;
    digits.digitHeight = 3.0f;
    digits.stroke = 0.45f;
    digits.depth = 0.7f;
    digits.across = {0.0f, 1.0f, 0.0f};
    digits.up = {0.0f, 0.0f, 1.0f};
    digits.color = kDigits;
    Append(mesh, MakeDigits(digits), {.position = {0.0f, 0.0f, kGateRadius + 3.8f}});
    return mesh;
}

// A round pad on a short column that reaches down into the slope, with an "H" on top.
engine::Mesh PadMesh(float depthBelow) {
    engine::Mesh mesh;
    ConeDefinition column;
    column.bottomRadius = kLandingPadRadius;
    column.topRadius = kLandingPadRadius;
    column.height = depthBelow + 0.6f;
    column.segments = 10;
    column.color = {0.55f, 0.56f, 0.58f, 1.0f};
    Append(mesh, MakeCone(column), {.position = {0.0f, -depthBelow, 0.0f}});
    const Color mark{1.0f, 0.85f, 0.15f, 1.0f};
    for (float x : {-2.2f, 2.2f}) {
        engine::BoxDefinition leg;
        leg.size = {0.9f, 0.1f, 6.0f};
        leg.center = {x, 0.62f, 0.0f};
        leg.color = mark;
        Append(mesh, engine::MakeBox(leg));
    }
    engine::BoxDefinition bar;
    bar.size = {4.4f, 0.1f, 0.9f};
    bar.center = {0.0f, 0.62f, 0.0f};
    bar.color = mark;
    Append(mesh, engine::MakeBox(bar));
    return mesh;
}

}  // namespace

Vec3 LandingPadPosition(const TrackLayout& gates, const HeightMap& ground) {
    const GatePlacement& last = gates[kGatesPerTrack - 1];
    Vec3 flat = last.direction;
    flat.y = 0.0f;
    flat = engine::Normalized(flat);
    const Vec3 side{flat.z, 0.0f, -flat.x};
    const Vec3 at = last.position + flat * 90.0f + side * 30.0f;
    return {at.x, ground.Height(at.x, at.z), at.z};
}

void BuildTracks(engine::Scene& scene, const std::array<TrackLayout, kTracksPerMap>& layouts,
                 const HeightMap& ground) {
    std::array<engine::SharedMesh, kGatesPerTrack> gateMeshes;
    for (int c = kFirstGate; c <= kLastGate; ++c)
        gateMeshes[static_cast<std::size_t>(c - 1)] = engine::Share(GateMesh(c));

    for (int t = kFirstTrack; t <= kLastTrack; ++t) {
        const TrackLayout& gates = layouts[static_cast<std::size_t>(t - 1)];
        engine::GameObject& track = scene.CreateObject("Trasa" + std::to_string(t));
        track.SetTag("Trasa");
        for (int c = kFirstGate; c <= kLastGate; ++c) {
            const GatePlacement& place = gates[static_cast<std::size_t>(c - 1)];
            engine::GameObject& gate = scene.CreateObject(GateObjectName(t, c), &track);
            gate.SetTag("Taikinys");
            gate.GetTransform().SetPositionAndRotation(place.position, place.Rotation());
            gate.AddComponent<engine::MeshRenderer>().mesh =
                gateMeshes[static_cast<std::size_t>(c - 1)];
            gate.AddComponent<engine::BoxCollider>(kGateTriggerSize).isTrigger = true;
            // The gate behaviour (Taikinys) comes with the race wiring.
        }
        engine::GameObject& line = scene.CreateObject("TrackLine" + std::to_string(t), &track);
        line.SetTag("trackLine");
        auto& course = line.AddComponent<engine::LineRenderer>();
        // Thin and a little see-through: the chase camera flies just above it, so a wide line
        // would fill the lower half of the view.
        for (const GatePlacement& g : gates)
            course.points.push_back(g.position);
        course.width = 0.4f;
        course.color = kLineColors[static_cast<std::size_t>(t - 1)];
        course.color.a = 0.6f;

        const Vec3 padAt = LandingPadPosition(gates, ground);
        float lowest = padAt.y, highest = padAt.y;
        for (int k = 0; k < 8; ++k) {
            const float angle = static_cast<float>(k) * engine::kPi / 4.0f;
            const float h = ground.Height(padAt.x + kLandingPadRadius * std::cos(angle),
                                          padAt.z + kLandingPadRadius * std::sin(angle));
            lowest = std::min(lowest, h);
            highest = std::max(highest, h);
        }
        engine::GameObject& pad = scene.CreateObject("Nusileidimas" + std::to_string(t), &track);
        pad.SetTag("Nusileidimas");
        pad.GetTransform().SetPosition({padAt.x, highest, padAt.z});
        pad.AddComponent<engine::MeshRenderer>().mesh =
            engine::Share(PadMesh(highest - lowest + 1.0f));
        // A drone can set down on it: a solid top (the square inside the round pad), and the
        // pad's volume above it.
        const float depth = highest - lowest + 1.0f;
        auto& top = pad.AddComponent<engine::BoxCollider>(
            Vec3{1.4f * kLandingPadRadius, depth + 0.6f, 1.4f * kLandingPadRadius});
        top.center = {0.0f, (0.6f - depth) * 0.5f, 0.0f};
        auto& volume = pad.AddComponent<engine::BoxCollider>(
            Vec3{2.0f * kLandingPadRadius, 4.0f, 2.0f * kLandingPadRadius});
        volume.center = {0.0f, 2.6f, 0.0f};
        volume.isTrigger = true;
    }
}

}  // namespace velkor::content
