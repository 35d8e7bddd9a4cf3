/*
 * Places a map's obstacles and gives them their meshes, colliders and turning rotors. For each
 * group MakeModel builds two variants in local axes, and their meshes are shared by all copies.
 * BuildObstacles then draws random sites, rejects those that fail the site plan or the ground
 * tests, and takes the ground of each accepted one before creating its object. One random stream
 * serves all groups, so a change to one group also moves the obstacles of those after it.
 * TurbineSpin turns the rotors afterwards.
 */
#include "content/maps/obstacles.h"

#include <cmath>
#include <string>

#include "content/art/mesh_tools.h"
#include "content/maps/noise.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"

namespace velkor::content {
namespace {

// A collision box in the obstacle's own axes; size is the full extent, not half.
struct Volume {
    Vec3 centre{0.0f};
    Vec3 size{1.0f};
};

// One obstacle in its own axes, standing on y = 0.
struct Model {
    engine::Mesh mesh;
    std::vector<Volume> volumes;
    // Used both to keep sites apart and to hold the obstacle clear of the track lines, so it has
    // to cover whatever sticks out sideways.
    float radius = 5.0f;  // footprint
    // Measured from the model's y = 0; added to the base height for the track line test.
    float top = 10.0f;    // highest point
    // A turning part (a turbine's rotor): its mesh and where its hub sits.
    engine::Mesh rotor;
    Vec3 hub{0.0f};
};

constexpr Color kWhite{0.92f, 0.92f, 0.90f, 1.0f};
constexpr Color kRed{0.80f, 0.12f, 0.10f, 1.0f};
constexpr Color kConcrete{0.70f, 0.68f, 0.64f, 1.0f};
constexpr Color kRoof{0.45f, 0.20f, 0.15f, 1.0f};

// Pass false for volume when the part is decoration or a larger box already covers it.
void AddBox(Model& m, Vec3 centre, Vec3 size, const Color& color, bool volume = true) {
    engine::BoxDefinition box;
    box.size = size;
    box.center = centre;
    box.color = color;
    Append(m.mesh, engine::MakeBox(box));
    if (volume) m.volumes.push_back({centre, size});
}

// A pitched roof along x over a w x d footprint at height y.
void AddRoof(Model& m, float y, float w, float d, float rise, const Color& color) {
    engine::ExtrusionDefinition gable;
    // The eaves stand out half a metre on each side, and the roof is a metre longer than the
    // walls. For the 10 x 8 m house it is 11 m long and 9 m deep.
    gable.outline = {{-d * 0.5f - 0.5f, 0.0f}, {0.0f, rise}, {d * 0.5f + 0.5f, 0.0f}};
    gable.height = w + 1.0f;
    gable.color = color;
    // The outline is drawn in (x, z) and pulled along y; turn it so it is pulled along x.
    Append(m.mesh, engine::MakeExtrusion(gable),
           {.position = {-(w + 1.0f) * 0.5f, y, 0.0f},
            .rotation = engine::LookRotation(engine::kUp, engine::kRight)});
    // The box encloses the whole gable, so the air beside the slopes, below the ridge, collides
    // too.
    m.volumes.push_back({{0.0f, y + rise * 0.5f, 0.0f}, {w + 1.0f, rise, d + 1.0f}});
}

Model WindTurbine() {
    Model m;
    ConeDefinition tower;
    tower.bottomRadius = 2.6f;
    tower.topRadius = 1.4f;
    tower.height = 90.0f;
    tower.segments = 8;
    tower.color = kWhite;
    Append(m.mesh, MakeCone(tower));
    m.volumes.push_back({{0.0f, 45.0f, 0.0f}, {5.2f, 90.0f, 5.2f}});
    // Spans 89.8 to 93.2 m in height, overlapping the top of the 90 m tower so that no gap shows.
    // Its front face is at z = -6, half a metre behind the hub.
    AddBox(m, {0.0f, 91.5f, -1.5f}, {3.4f, 3.4f, 9.0f}, kWhite);
    m.hub = {0.0f, 91.5f, -6.5f};
    engine::SphereDefinition nose;
    nose.radius = 1.4f;
    nose.segments = 8;
    nose.rings = 4;
    nose.color = kWhite;
    Append(m.rotor, engine::MakeSphere(nose));
    for (int k = 0; k < 3; ++k) {
        engine::BoxDefinition blade;
        blade.size = {1.6f, 24.0f, 0.4f};
        // Reaches from 0.5 to 24.5 m off the hub; the nose of radius 1.4 hides the inner end.
        blade.center = {0.0f, 12.5f, 0.0f};
        blade.color = k == 0 ? Color{0.95f, 0.95f, 0.93f, 1.0f} : kWhite;
        Append(m.rotor, engine::MakeBox(blade),
               {.rotation = engine::AngleAxis(120.0f * static_cast<float>(k), engine::kForward)});
    }
    // A still box covers the whole disc the blades sweep, 26 m each way from the hub, so the rotor
    // collides wherever its blades happen to be.
    m.volumes.push_back({m.hub, {52.0f, 52.0f, 3.0f}});
    // Set by the rotor's reach rather than by the slim tower.
    m.radius = 27.0f;
    m.top = 91.5f + 26.0f;
    return m;
}

Model RadioMast() {
    Model m;
    const int bands = 8;
    const float height = 110.0f;
    for (int k = 0; k < bands; ++k) {
        ConeDefinition part;
        // Neighbouring bands share a radius where they meet, so the taper has no steps: the first
        // runs from 3.0 to 2.7 m, and the last ends at 0.6 m.
        const float f0 = static_cast<float>(k) / bands, f1 = static_cast<float>(k + 1) / bands;
        part.bottomRadius = 3.0f - 2.4f * f0;
        part.topRadius = 3.0f - 2.4f * f1;
        part.height = height / bands;
        part.segments = 4;
        part.color = k % 2 == 0 ? kRed : kWhite;
        Append(m.mesh, MakeCone(part), {.position = {0.0f, height * f0, 0.0f}});
    }
    // Needs no volume of its own, as the box below covers the mast and this tip, from 0 to 122 m.
    AddBox(m, {0.0f, height + 6.0f, 0.0f}, {0.3f, 12.0f, 0.3f}, kRed, false);
    m.volumes.push_back({{0.0f, (height + 12.0f) * 0.5f, 0.0f}, {6.0f, height + 12.0f, 6.0f}});
    m.radius = 4.0f;
    m.top = height + 12.0f;
    return m;
}

Model Rock(int variant) {
    Model m;
    engine::IcoSphereDefinition ball;
    ball.radius = 1.0f;
    ball.subdivisions = 1;
    ball.color = {0.50f, 0.48f, 0.45f, 1.0f};
    engine::Mesh mesh = engine::MakeIcoSphere(ball);
    // The seed depends only on the variant, so the two rock shapes are the same on every map. Each
    // vertex moves to between 0.75 and 1.2 of the radius.
    Scatter lumps(91u + static_cast<std::uint32_t>(variant));
    for (Vec3& p : mesh.positions)
        p *= 0.75f + 0.45f * lumps.Next();
    // Flat-topped crags are taller than wide; boulders lie low.
    const Vec3 scale = variant % 2 == 0 ? Vec3{14.0f, 22.0f, 12.0f} : Vec3{10.0f, 7.0f, 12.0f};
    // The centre sits at 0.55 of the vertical radius, so the underside sinks into the ground.
    Append(m.mesh, mesh, {.position = {0.0f, scale.y * 0.55f, 0.0f}, .scale = scale});
    // Read after the lumps and the scale are applied, so the collision box fits the finished rock.
    const engine::Bounds b = m.mesh.bounds;
    m.volumes.push_back({b.Center(), b.Size()});
    m.radius = 0.6f * std::max(b.Size().x, b.Size().z);
    m.top = b.max.y;
    return m;
}

// Builds both the small house and the barn, which differ in size and colours; only the house has a
// chimney.
Model House(bool barn) {
    Model m;
    const float w = barn ? 26.0f : 10.0f, d = barn ? 14.0f : 8.0f, h = barn ? 9.0f : 6.0f;
    // The walls reach 2 m below y = 0 to hide the gap on sloping ground: with h = 6 the box is
    // centred at 2 and runs from -2 to 6.
    AddBox(m, {0.0f, h * 0.5f - 1.0f, 0.0f}, {w, h + 2.0f, d},
           barn ? Color{0.62f, 0.16f, 0.12f, 1.0f} : Color{0.93f, 0.88f, 0.76f, 1.0f});
    AddRoof(m, h, w, d, barn ? 7.0f : 4.5f, barn ? Color{0.30f, 0.30f, 0.32f, 1.0f} : kRoof);
    if (!barn)
        AddBox(m, {w * 0.25f, h + 3.5f, 0.0f}, {1.2f, 3.0f, 1.2f}, {0.4f, 0.3f, 0.28f, 1.0f});
    m.radius = 0.6f * std::max(w, d) + 1.0f;
    // The barn's highest point is its ridge, 9 + 7 = 16 m. For the house it is the chimney at 6 +
    // 5 = 11 m, half a metre above the ridge.
    m.top = h + (barn ? 7.0f : 5.0f);
    return m;
}

Model Silo() {
    Model m;
    for (float x : {-5.0f, 5.0f}) {
        engine::CylinderDefinition body;
        body.radius = 4.2f;
        body.height = 24.0f;
        body.segments = 10;
        body.color = {0.80f, 0.82f, 0.84f, 1.0f};
        Append(m.mesh, engine::MakeCylinder(body), {.position = {x, 11.0f, 0.0f}});
        ConeDefinition cap;
        cap.bottomRadius = 4.4f;
        cap.height = 3.5f;
        cap.segments = 10;
        cap.color = {0.55f, 0.58f, 0.60f, 1.0f};
        Append(m.mesh, MakeCone(cap), {.position = {x, 23.0f, 0.0f}});
    }
    // One box spans both silos, so the 1.6 m gap between them is closed to flight.
    m.volumes.push_back({{0.0f, 12.0f, 0.0f}, {19.0f, 27.0f, 9.0f}});
    m.radius = 11.0f;
    m.top = 26.5f;
    return m;
}

Model ApartmentBlock(int variant) {
    Model m;
    const float h = variant % 2 == 0 ? 48.0f : 36.0f;
    AddBox(m, {0.0f, h * 0.5f - 1.0f, 0.0f}, {22.0f, h + 2.0f, 14.0f}, kConcrete);
    // Window bands every 4 m, 11 on the 48 m block and 8 on the 36 m one. They stand out 0.2 m
    // from the walls, which keeps the surfaces from flickering against each other.
    for (float y = 4.0f; y < h - 2.0f; y += 4.0f)
        AddBox(m, {0.0f, y, 0.0f}, {22.4f, 1.3f, 14.4f}, {0.25f, 0.32f, 0.40f, 1.0f}, false);
    AddBox(m, {0.0f, h + 1.0f, 0.0f}, {6.0f, 2.0f, 5.0f}, {0.5f, 0.5f, 0.5f, 1.0f});
    m.radius = 14.0f;
    m.top = h + 2.0f;
    return m;
}

Model WaterTower() {
    Model m;
    // The legs end at 28 m, half a metre inside the tank, whose underside is at 27.5 m.
    for (float x : {-3.5f, 3.5f})
        for (float z : {-3.5f, 3.5f})
            AddBox(m, {x, 14.0f, z}, {0.8f, 28.0f, 0.8f}, {0.4f, 0.4f, 0.42f, 1.0f}, false);
    engine::CylinderDefinition tank;
    tank.radius = 6.0f;
    tank.height = 9.0f;
    tank.segments = 12;
    tank.color = {0.35f, 0.55f, 0.70f, 1.0f};
    Append(m.mesh, engine::MakeCylinder(tank), {.position = {0.0f, 32.0f, 0.0f}});
    ConeDefinition roof;
    roof.bottomRadius = 6.3f;
    roof.height = 3.0f;
    roof.segments = 12;
    roof.color = {0.3f, 0.3f, 0.32f, 1.0f};
    Append(m.mesh, MakeCone(roof), {.position = {0.0f, 36.5f, 0.0f}});
    // The box goes down to the ground, so flying between the legs counts as a hit.
    m.volumes.push_back({{0.0f, 20.0f, 0.0f}, {12.6f, 40.0f, 12.6f}});
    m.radius = 7.0f;
    m.top = 39.5f;
    return m;
}

// The variant changes only rocks and apartment blocks; the other kinds give the same model for
// both.
Model MakeModel(ObstacleKind kind, int variant) {
    switch (kind) {
        case ObstacleKind::WindTurbine:
            return WindTurbine();
        case ObstacleKind::RadioMast:
            return RadioMast();
        case ObstacleKind::Rock:
            return Rock(variant);
        case ObstacleKind::House:
            return House(false);
        case ObstacleKind::Barn:
            return House(true);
        case ObstacleKind::Silo:
            return Silo();
        case ObstacleKind::ApartmentBlock:
            return ApartmentBlock(variant);
        case ObstacleKind::WaterTower:
            return WaterTower();
    }
    // Reached only by a value outside the enum, which then becomes a rock.
    return Rock(variant);
}

const char* KindName(ObstacleKind kind) {
    switch (kind) {
        case ObstacleKind::WindTurbine:
            return "WindTurbine";
        case ObstacleKind::RadioMast:
            return "RadioMast";
        case ObstacleKind::Rock:
            return "Rock";
        case ObstacleKind::House:
            return "House";
        case ObstacleKind::Barn:
            return "Barn";
        case ObstacleKind::Silo:
            return "Silo";
        case ObstacleKind::ApartmentBlock:
            return "ApartmentBlock";
        case ObstacleKind::WaterTower:
            return "WaterTower";
    }
    return "Obstacle";
}

}  // namespace

void TurbineSpin::Update() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: at 30 degrees a
    // second, a 60 Hz frame turns it half a degree. The axis is local, so it follows the turbine's
    // heading.
    GetTransform().Rotate(engine::kForward, degreesPerSecond * Platform().GetTime().DeltaTime());
}

void BuildObstacles(engine::Scene& scene, const ObstacleDefinition& d, SitePlan& plan) {
    Scatter chance(d.seed);
    const HeightMap& ground = plan.Ground();
    // Keeps obstacle centres 150 m inside the map's edge: a half extent of 2560 m leaves 2410 m.
    const float half = ground.HalfExtent() - 150.0f;
    engine::GameObject& group = scene.CreateObject("Obstacles");
    int number = 0;
    for (const ObstacleGroup& g : d.groups) {
        // Two shapes per kind, each shared by every copy.
        const std::array<Model, 2> models{MakeModel(g.kind, 0), MakeModel(g.kind, 1)};
        const std::array<engine::SharedMesh, 2> meshes{engine::Share(models[0].mesh),
                                                       engine::Share(models[1].mesh)};
        // Stays null for kinds without a turning part, which is what skips the rotor step below.
        const engine::SharedMesh rotor =
            models[0].rotor.positions.empty() ? nullptr : engine::Share(models[0].rotor);
        int placed = 0;
        // At most 80 tries per wanted copy, so 14 turbines get 1120. A crowded map ends up with
        // fewer obstacles instead of looping forever.
        for (int attempt = 0; attempt < g.count * 80 && placed < g.count; ++attempt) {
            const int variant = chance.Below(2);
            const Model& model = models[static_cast<std::size_t>(variant)];
            Vec2 at;
            if (g.radius > 0.0f) {
                const float angle = chance.Range(0.0f, 2.0f * engine::kPi);
                // The square root spreads sites evenly over the circle's area; without it they
                // would crowd the centre. A draw of 0.25 gives half the radius, which encloses a
                // quarter of the area.
                at = g.centre +
                     Vec2{std::cos(angle), std::sin(angle)} * (g.radius * std::sqrt(chance.Next()));
            } else {
                at = {chance.Range(-half, half), chance.Range(-half, half)};
            }
            if (std::fabs(at.x) > half || std::fabs(at.y) > half) continue;
            if (!plan.IsFree(at, model.radius, d.spacing * 0.5f)) continue;
            // Buildings want level ground; rocks and masts stand anywhere.
            const bool building = g.kind != ObstacleKind::Rock && g.kind != ObstacleKind::RadioMast;
            if (building && ground.Flatness(at.x, at.y) < 0.93f) continue;
            float lowest = 1e9f;
            // Samples six points at half the footprint radius, and then the centre. Standing on
            // the lowest, less half a metre, keeps the downhill side from floating.
            for (int k = 0; k < 6; ++k) {
                const float angle = static_cast<float>(k) * engine::kPi / 3.0f;
                lowest =
                    std::min(lowest, ground.Height(at.x + model.radius * 0.5f * std::cos(angle),
                                                   at.y + model.radius * 0.5f * std::sin(angle)));
            }
            const float base = std::min(lowest, ground.Height(at.x, at.y)) - 0.5f;
            // Needs the base height, so it comes after the ground samples. It also comes before
            // Take, so a rejected site uses up no ground.
            if (!plan.ClearOfLines(at, model.radius, base + model.top, d.corridorMargin)) continue;
            plan.Take(at, model.radius);
            ++placed;
            // Runs on across the groups, so names stay unique: after 14 turbines the first mast is
            // RadioMast15.
            ++number;

            engine::GameObject& obstacle =
                scene.CreateObject(std::string(KindName(g.kind)) + std::to_string(number), &group);
            obstacle.SetTag("Obstacle");
            obstacle.GetTransform().SetPositionAndRotation(
                {at.x, base, at.y}, engine::AngleAxis(chance.Range(0.0f, 360.0f), engine::kUp));
            obstacle.AddComponent<engine::MeshRenderer>().mesh =
                meshes[static_cast<std::size_t>(variant)];
            // Each volume gives two colliders: a solid one of the exact size and a larger trigger
            // around it. The growth is per side, hence doubled in the full size.
            for (const Volume& v : model.volumes) {
                auto& solid = obstacle.AddComponent<engine::BoxCollider>(v.size);
                solid.center = v.centre;
                auto& volume = obstacle.AddComponent<engine::BoxCollider>(
                    v.size + Vec3{2.0f * kObstacleVolumeGrowth});
                volume.center = v.centre;
                volume.isTrigger = true;
            }
            if (rotor) {
                // As a child of the obstacle, the rotor takes the hub position in the model's axes
                // and turns with its heading. Each one draws its own speed, so they do not spin in
                // step.
                engine::GameObject& spinner = scene.CreateObject("Rotor", &obstacle);
                spinner.GetTransform().SetLocalPosition(model.hub);
                spinner.AddComponent<engine::MeshRenderer>().mesh = rotor;
                spinner.AddComponent<TurbineSpin>().degreesPerSecond = chance.Range(25.0f, 45.0f);
            }
        }
    }
}

}  // namespace velkor::content
