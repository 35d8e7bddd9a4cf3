/*
 * Plants a map by repeated random throws: a spot is drawn, tested against the ground and the
 * shared SitePlan, and only then turned into a scene object. The order of the blocks matters,
 * because corn claims its ground first, then the template, and the spruces and extras that follow
 * keep off what was taken. The helpers build a few meshes that many objects share. Each loop stops
 * at its target count or at a cap on attempts, so a crowded map ends up with fewer plants instead
 * of a loop that never finishes.
 */
#include "content/maps/vegetation.h"

#include <array>
#include <cmath>
#include <string>

#include "content/art/mesh_tools.h"
#include "content/maps/noise.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"

namespace velkor::content {
namespace {

// The width is the full spread of the lowest crown, whose radius is half of it; trunk, crowns and
// trigger volume are all sized as fractions of height and width.
struct Spruce {
    float height;
    float width;
    int layers;
};
// Tier 1: the tall trees that carry a forest's shape; tiers 2 and 3 fill in beneath them.
constexpr std::array<Spruce, 3> kTiers{{{26.0f, 9.0f, 3}, {19.0f, 7.0f, 3}, {12.0f, 5.0f, 2}}};
constexpr Spruce kMobile{22.0f, 8.0f, 2};  // the lighter replacement

// Scales the colour and leaves alpha alone. Nothing is clamped, so a factor above 1 can lift a
// bright channel past 1.
Color Shade(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Stacks the crowns on a short trunk. With three layers f runs 0, 1/3, 2/3, so each crown sits
// higher and is narrower, shorter and a little brighter than the one below.
engine::Mesh SpruceMesh(const Spruce& s, const VegetationDefinition& d) {
    engine::Mesh mesh;
    ConeDefinition trunk;
    trunk.bottomRadius = s.width * 0.06f;
    trunk.topRadius = s.width * 0.04f;
    trunk.height = s.height * 0.3f;
    trunk.segments = 5;
    trunk.color = d.trunk;
    Append(mesh, MakeCone(trunk));
    for (int k = 0; k < s.layers; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(s.layers);
        ConeDefinition crown;
        crown.bottomRadius = s.width * 0.5f * (1.0f - 0.3f * f);
        crown.height = s.height * (0.62f - 0.12f * f);
        crown.segments = 6;
        // Only the lowest crown gets a closed underside, which saves the triangles of the others.
        crown.bottomCap = k == 0;
        crown.color = Shade(d.spruce, 1.0f + 0.18f * f);
        // Each layer is turned 30 degrees further, half of a six-sided cone's 60 degree step, so
        // the edges of neighbouring crowns do not line up.
        Append(mesh, MakeCone(crown),
               {.position = {0.0f, s.height * (0.15f + 0.28f * f), 0.0f},
                .rotation = engine::AngleAxis(30.0f * k, engine::kUp)});
    }
    return mesh;
}

// A field of corn rows on its own flat patch, `size` across, centred on the origin.
engine::Mesh CornMesh(Vec2 size, const Color& corn) {
    engine::Mesh mesh;
    // One row per 4 units of depth, rounded down: a depth of 42 gives 10 rows, with centres from
    // -19 to 17. A depth below 4 gives an empty mesh.
    const int rows = static_cast<int>(size.y / 4.0f);
    for (int r = 0; r < rows; ++r) {
        engine::BoxDefinition row;
        row.size = {size.x, 2.6f, 1.6f};
        row.center = {0.0f, 0.3f, -size.y * 0.5f + 2.0f + 4.0f * static_cast<float>(r)};
        row.color = Shade(corn, r % 2 == 0 ? 1.0f : 0.9f);
        Append(mesh, engine::MakeBox(row));
        engine::BoxDefinition tassels;
        tassels.size = {size.x - 1.0f, 0.5f, 1.0f};
        // The row's top is at 0.3 + 1.3 = 1.6 and the tassels start at 1.8 - 0.25 = 1.55, so the
        // two overlap slightly and show no gap.
        tassels.center = row.center + Vec3{0.0f, 1.5f, 0.0f};
        tassels.color = {0.92f, 0.86f, 0.50f, 1.0f};
        Append(mesh, engine::MakeBox(tassels));
    }
    return mesh;
}

// Pushes each vertex of a unit sphere in or out by up to 15 percent; the same seed gives the same
// lumps.
engine::Mesh BushMesh(const Color& color, int seed) {
    engine::IcoSphereDefinition ball;
    ball.radius = 1.0f;
    ball.subdivisions = 1;
    ball.color = color;
    engine::Mesh mesh = engine::MakeIcoSphere(ball);
    Scatter lumps(static_cast<std::uint32_t>(seed));
    for (Vec3& p : mesh.positions)
        p *= 0.85f + 0.3f * lumps.Next();
    // The vertices have moved since the sphere was made, some of them beyond its old radius, so
    // the bounds must be taken again.
    mesh.RecalculateBounds();
    return mesh;
}

// The box is narrower than the crown, 0.7 of its width, so brushing the outer tips does not count
// as contact. The lift must match the amount by which the tree's mesh was raised.
void AddTreeVolume(engine::GameObject& tree, const Spruce& s, float lift) {
    auto& volume =
        tree.AddComponent<engine::BoxCollider>(Vec3{s.width * 0.7f, s.height, s.width * 0.7f});
    volume.center = {0.0f, lift + s.height * 0.5f, 0.0f};
    volume.isTrigger = true;
}

// The ground's tilt at a point, as a rotation that stands a flat patch on it.
engine::Quat SlopeRotation(const HeightMap& ground, Vec2 at, float heading) {
    // Slopes are measured one cell to either side. On level ground the cross product of the z and
    // x tangents, in that order, points up; swapping them would turn the patch over.
    const float e = ground.CellSize();
    const Vec3 dx{2.0f * e, ground.Height(at.x + e, at.y) - ground.Height(at.x - e, at.y), 0.0f};
    const Vec3 dz{0.0f, ground.Height(at.x, at.y + e) - ground.Height(at.x, at.y - e), 2.0f * e};
    const Vec3 normal = engine::Normalized(glm::cross(dz, dx));
    const Vec3 forward = engine::Rotate(engine::AngleAxis(heading, engine::kUp), engine::kForward);
    // Removing the part of the heading that runs along the normal lays it in the plane of the
    // slope.
    const Vec3 along = engine::Normalized(forward - normal * glm::dot(forward, normal));
    return engine::LookRotation(along, normal);
}

}  // namespace

void BuildVegetation(engine::Scene& scene, const VegetationDefinition& d, SitePlan& plan,
                     Vec2 apron) {
    const HeightMap& ground = plan.Ground();
    // One generator serves the whole function, so an extra draw anywhere shifts the placement of
    // everything after it.
    Scatter chance(d.seed);
    const float half = ground.HalfExtent() - 100.0f;

    // --- Corn first: fields take their ground before the forests grow around them. ----
    const engine::SharedMesh cornMesh = engine::Share(CornMesh(d.cornFieldSize, d.corn));
    // Half the diagonal, so the claimed circle holds the field at any heading: a field of 60 by 80
    // claims a radius of 50.
    const float fieldRadius = 0.5f * glm::length(d.cornFieldSize);
    engine::GameObject& fields = scene.CreateObject("CornFields");
    int fieldCount = 0;
    for (int attempt = 0; attempt < d.cornFields * 60 && fieldCount < d.cornFields; ++attempt) {
        // Braces evaluate left to right, so x is drawn before y on every compiler; parentheses
        // would not promise that.
        const Vec2 at{chance.Range(-half, half), chance.Range(-half, half)};
        if (ground.Flatness(at.x, at.y) < 0.96f || ground.Height(at.x, at.y) > d.treeLine) continue;
        if (!plan.IsFree(at, fieldRadius, 10.0f)) continue;
        plan.Take(at, fieldRadius);
        ++fieldCount;
        // Fields go round the tiers in turn: 1, 2, 3, then the fourth is tier 1 again.
        const int tier = 1 + (fieldCount - 1) % 3;
        engine::GameObject& field = scene.CreateObject(
            "Corn" + std::to_string(fieldCount) + "_Detal" + std::to_string(tier), &fields);
        field.SetTag("corn");
        field.GetTransform().SetPositionAndRotation(
            {at.x, ground.Height(at.x, at.y) - 0.8f, at.y},
            SlopeRotation(ground, at, chance.Range(0.0f, 180.0f)));
        field.AddComponent<engine::MeshRenderer>().mesh = cornMesh;
    }

    // --- The replacement template: a tree like the others, with its origin 55 units below it.
    {
        const Vec2 at = apron + Vec2{-140.0f, 90.0f};
        engine::GameObject& mobile = scene.CreateObject("baum ld2 mobile");
        mobile.SetTag("egle");
        // On ground at height 10 the origin lies at -45.5, and the raised mesh puts the foot of
        // the trunk at 9.5.
        mobile.GetTransform().SetPosition(
            {at.x, ground.Height(at.x, at.y) - 0.5f - kTreeReplacementDrop, at.y});
        mobile.AddComponent<engine::MeshRenderer>().mesh =
            engine::Share(Shifted(SpruceMesh(kMobile, d), Vec3{0.0f, kTreeReplacementDrop, 0.0f}));
        AddTreeVolume(mobile, kMobile, kTreeReplacementDrop);
        plan.Take(at, 5.0f);
    }

    // --- Spruces ---------------------------------------------------------------------------
    std::array<engine::SharedMesh, 3> tierMeshes;
    for (std::size_t t = 0; t < 3; ++t)
        tierMeshes[t] = engine::Share(SpruceMesh(kTiers[t], d));
    engine::GameObject& forest = scene.CreateObject("Forest");
    int placed = 0;
    for (int attempt = 0; attempt < d.treeCount * 30 && placed < d.treeCount; ++attempt) {
        const Vec2 at{chance.Range(-half, half), chance.Range(-half, half)};
        // Low noise leaves clearings and high noise makes woods. The noise has its own seed and
        // takes no draw from the generator.
        if (ValueNoise(d.seed + 17u, at.x, at.y, d.forestWavelength) < d.forestThreshold) continue;
        const float h = ground.Height(at.x, at.y);
        // Here maxSlope is a floor on flatness, so raising it keeps trees to gentler ground.
        if (h > d.treeLine || ground.Flatness(at.x, at.y) < d.maxSlope) continue;
        if (!plan.IsFree(at, 3.0f)) continue;
        const float pick = chance.Next();
        // With shares of 0.3 and 0.4, a pick of 0.2 gives tier 1, 0.5 gives tier 2 and 0.8 gives
        // tier 3.
        const int tier = pick < d.tier1Share ? 1 : pick < d.tier1Share + d.tier2Share ? 2 : 3;
        ++placed;
        engine::GameObject& tree = scene.CreateObject(
            "Spruce" + std::to_string(placed) + "_Detal" + std::to_string(tier), &forest);
        tree.SetTag("egle");
        tree.GetTransform().SetPosition({at.x, h - 0.5f, at.y});
        tree.GetTransform().SetRotation(engine::AngleAxis(chance.Range(0.0f, 360.0f), engine::kUp));
        const float size = chance.Range(0.8f, 1.2f);
        tree.GetTransform().SetLocalScale(Vec3{size});
        tree.AddComponent<engine::MeshRenderer>().mesh =
            tierMeshes[static_cast<std::size_t>(tier - 1)];
        AddTreeVolume(tree, kTiers[static_cast<std::size_t>(tier - 1)], 0.0f);
    }

    // --- Extra plants: bushes and stones around the apron, where a drone flies low. ----------
    std::array<engine::Mesh, 4> extraMeshes{BushMesh(d.bush, 1), BushMesh(Shade(d.bush, 0.8f), 2),
                                            BushMesh({0.52f, 0.50f, 0.47f, 1.0f}, 3),
                                            BushMesh(Shade(d.bush, 1.15f), 4)};
    std::array<engine::SharedMesh, 4> shared;
    // The plain meshes are kept beside the shared ones because the colliders below read their
    // positions and indices.
    for (std::size_t k = 0; k < extraMeshes.size(); ++k)
        shared[k] = engine::Share(extraMeshes[k]);
    engine::GameObject& extras = scene.CreateObject("PapildomiAugalai");
    int plants = 0;
    for (int attempt = 0; attempt < d.extraPlants * 40 && plants < d.extraPlants; ++attempt) {
        const float angle = chance.Range(0.0f, 2.0f * engine::kPi);
        // Distance is drawn evenly, not by area, so plants stand denser close to the apron.
        const float distance = chance.Range(70.0f, 420.0f);
        const Vec2 at = apron + Vec2{std::cos(angle), std::sin(angle)} * distance;
        if (!plan.IsFree(at, 4.0f, 2.0f)) continue;
        plan.Take(at, 4.0f);
        const std::size_t kind = static_cast<std::size_t>(chance.Below(4));
        ++plants;
        engine::GameObject& plant = scene.CreateObject("Plant" + std::to_string(plants), &extras);
        const float size = chance.Range(1.5f, 3.5f);
        // The centre is raised by less than the plant's half-height of 0.6 to 0.9 of its size, so
        // its lower part stays buried.
        plant.GetTransform().SetPosition({at.x, ground.Height(at.x, at.y) + size * 0.3f, at.y});
        plant.GetTransform().SetLocalScale(Vec3{size, size * chance.Range(0.6f, 0.9f), size});
        plant.AddComponent<engine::MeshRenderer>().mesh = shared[kind];
        plant.AddComponent<engine::MeshCollider>(extraMeshes[kind].positions,
                                                 extraMeshes[kind].indices);
    }
}

}  // namespace velkor::content
