// A drone on the ground: pressed down hard (the player holding descend after landing) with its
// tilt written every step as the flight model writes it, set down on hillsides, and dropped fast
// onto the terrain. It must stay on top, on small test grids and on a grid the size of a map's
// (129 × 129 samples 40 m apart, hills hundreds of metres high around a levelled apron). Dragged
// along it while tilting into forward flight, it keeps its heading once its yaw spin is the game's.

#include <cmath>
#include <vector>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Quat;
using engine::Vec3;

// Heights of a square grid: flat at `apron` within three cells of its centre, hills of `relief`
// metres elsewhere (zero relief: all flat).
std::vector<float> Heights(int samples, float relief, float apron) {
    std::vector<float> heights(static_cast<std::size_t>(samples * samples));
    const float mid = 0.5f * static_cast<float>(samples - 1);
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x) {
            const float fx = static_cast<float>(x), fz = static_cast<float>(z);
            const float hills =
                relief * (0.5f + 0.3f * std::sin(fx * 0.21f) * std::cos(fz * 0.17f) +
                          0.2f * std::sin((fx + fz) * 0.05f));
            const bool flat =
                relief == 0.0f || (std::abs(fx - mid) <= 3.0f && std::abs(fz - mid) <= 3.0f);
            heights[static_cast<std::size_t>(z * samples + x)] = flat ? apron : hills;
        }
    return heights;
}

// How the tilt is written at each physics step.
enum class Tilt {
    Untouched,  // never written
    Kept,       // the rotation the body has, written back
    Level,      // level, whatever the contacts did: what the flight model does with no command
    LevelHeld,  // level, and the body says so: contacts may not tip it (the drone in flight)
};

// Pushes its body down with an impulse at every physics step and writes its tilt.
class PressDown : public engine::Component {
public:
    PressDown(float impulse, Tilt tilt) : impulse_(impulse), tilt_(tilt) {}
    void PhysicsStep() override {
        auto* body = Object().GetComponent<engine::RigidBody>();
        if (tilt_ == Tilt::Kept) body->SetRotation(body->Rotation());
        if (tilt_ == Tilt::Level || tilt_ == Tilt::LevelHeld)
            body->SetRotation(Quat{1.0f, 0.0f, 0.0f, 0.0f});
        if (tilt_ == Tilt::LevelHeld)
            body->turnsSetByHand = engine::Freeze::RotationX | engine::Freeze::RotationZ;
        body->AddImpulse({0.0f, -impulse_, 0.0f});
    }

private:
    float impulse_;
    Tilt tilt_;
};

// Tilts its body nose down as a drone leans into forward flight, writing the tilt at every
// physics step and keeping the heading the body has, and pushes it forward along that heading.
class TiltIntoFlight : public engine::Component {
public:
    explicit TiltIntoFlight(engine::Freeze spins) : spins_(spins) {}
    void PhysicsStep() override {
        auto* body = Object().GetComponent<engine::RigidBody>();
        const float heading = engine::EulerAngles(body->Rotation()).y;
        pitch_ += (30.0f - pitch_) * 2.0f * Platform().GetTime().PhysicsStep();
        body->SetRotation(engine::Euler(pitch_, heading, 0.0f));
        body->turnsSetByHand = engine::Freeze::RotationX | engine::Freeze::RotationZ;
        body->spinsSetByHand = spins_;
        const Vec3 nose = engine::Rotate(engine::AngleAxis(heading, engine::kUp), engine::kForward);
        body->AddImpulse(nose * (20.0f * Platform().GetTime().PhysicsStep()));
    }

private:
    engine::Freeze spins_;
    float pitch_ = 0.0f;
};

struct Grid {
    int samples;
    float cell;
    float relief;
};
constexpr Grid kSmall{9, 40.0f, 0.0f};
constexpr Grid kFine{21, 1.0f, 0.0f};
constexpr Grid kMap{129, 40.0f, 420.0f};

struct DroneBox {
    Vec3 size;
    float centreY;  // of the box above the body's origin
};
constexpr DroneBox kTall{{1.5f, 0.6f, 1.5f}, -0.05f};   // drone 1
constexpr DroneBox kThin{{0.85f, 0.25f, 0.85f}, 0.0f};  // drone 2
constexpr DroneBox kWide{{2.0f, 0.45f, 1.7f}, 0.0f};    // drone 10
constexpr DroneBox kRaised{{1.5f, 0.6f, 1.5f}, 0.35f};  // a box above its feet

class GroundContact : public PhysicsTest {
protected:
    // The terrain with its apron at height `apron`, centred on the world's origin.
    void Terrain(const Grid& grid, float apron) {
        const float half = 0.5f * grid.cell * static_cast<float>(grid.samples - 1);
        engine::GameObject& terrain = scene.CreateObject("Terrain");
        terrain.GetTransform().SetPosition({-half, 0.0f, -half});
        terrain.AddComponent<engine::HeightFieldCollider>(
            grid.samples, grid.samples, grid.cell, Heights(grid.samples, grid.relief, apron));
    }
    // A drone-like body whose box's bottom stands `gap` above the ground at `ground`, at (x, z).
    engine::RigidBody& Drone(const DroneBox& box, float ground, float gap, float x = 3.3f,
                             float z = -2.7f) {
        const float feet = box.centreY - 0.5f * box.size.y;
        engine::RigidBody& body = BoxBody("Drone", {x, ground - feet + gap, z}, box.size);
        body.Object().GetComponent<engine::BoxCollider>()->center = {0.0f, box.centreY, 0.0f};
        body.drag = 1.4f;
        body.angularDrag = 5.0f;
        return body;
    }
    static float Bottom(const engine::RigidBody& body, const DroneBox& box) {
        return body.Position().y + box.centreY - 0.5f * box.size.y;
    }
};

struct PressCase {
    const char* name;
    Grid grid;
    DroneBox box;
    float impulse;  // per step: 1.23 to 3.63 is the descend force of speed levels 1 to 10
    Tilt tilt;
    float x = 3.3f, z = -2.7f;  // inside one triangle of the 40 m grids
};

// Five seconds of descend held on the ground: the box never sinks more than a few centimetres
// into the ground and ends resting on it, level, where it was set down. On the map's grid a box
// inside one triangle holds with its tilt levelled by hand alone; across triangle edges (a
// diagonal, a fine grid) it holds once the body says its tilt is set by hand.
TEST_F(GroundContact, ADronePressedOntoTheGroundStaysOnIt) {
    const PressCase cases[] = {
        {"small grid, tilt untouched", kSmall, kRaised, 1.5f, Tilt::Untouched},
        {"small grid, tilt kept", kSmall, kRaised, 1.5f, Tilt::Kept},
        {"small grid, levelled", kSmall, kRaised, 1.5f, Tilt::Level},
        {"map grid, drone 1, levelled", kMap, kTall, 3.63f, Tilt::Level},
        {"map grid, drone 10, levelled", kMap, kWide, 2.57f, Tilt::Level},
        {"map grid, raised box, levelled", kMap, kRaised, 3.63f, Tilt::Level},
        {"map grid, drone 2 on a diagonal, held", kMap, kThin, 3.63f, Tilt::LevelHeld, 3.3f,
         -36.9f},
        {"map grid, drone 10 on a grid line, held", kMap, kWide, 3.63f, Tilt::LevelHeld, 0.0f},
        {"map grid, drone 10, hard push, held", kMap, kWide, 10.0f, Tilt::LevelHeld},
        {"fine grid, drone 10, held", kFine, kWide, 3.63f, Tilt::LevelHeld},
        {"fine grid, drone 1, held", kFine, kTall, 3.63f, Tilt::LevelHeld, 0.5f, 0.5f},
    };
    const float apron = 37.25f;
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        Terrain(c.grid, apron);
        engine::RigidBody& body = Drone(c.box, apron, 0.05f, c.x, c.z);
        body.Object().AddComponent<PressDown>(c.impulse, c.tilt);
        float lowest = Bottom(body, c.box);
        for (int frame = 0; frame < 300; ++frame) {
            Frame();
            lowest = std::min(lowest, Bottom(body, c.box));
        }
        EXPECT_GT(lowest, apron - 0.2f);
        EXPECT_NEAR(Bottom(body, c.box), apron, 0.02f);
        EXPECT_GT((body.Rotation() * engine::kUp).y, 0.999f);
        EXPECT_NEAR(body.Position().x, c.x, 0.1f);
        EXPECT_NEAR(body.Position().z, c.z, 0.1f);
        scene.Destroy(*scene.Find("Terrain"));
        scene.Destroy(body.Object());
        Frame();
    }
}

// Tilting into forward flight from the ground, a drone digs the front edge of its box into it and
// drags it along. Its two corners share the push unevenly, so their friction twists the body
// round, unless its yaw spin is the game's alone: then the heading stays put, and a spin the game
// gives it turns it just as far as the same body's twin in the air.
TEST_F(GroundContact, TheGroundCannotTurnABodyWhoseYawSpinIsTheGames) {
    struct SpinCase {
        const char* name;
        DroneBox box;
        engine::Freeze spins;
        float spin;  // radians per second about the vertical, given at the start
    };
    const SpinCase cases[] = {
        {"drone 1, spin free", kTall, engine::Freeze::None, 0.0f},
        {"drone 1, spin the game's", kTall, engine::Freeze::RotationY, 0.0f},
        {"drone 10, spin the game's", kWide, engine::Freeze::RotationY, 0.0f},
        {"drone 1, turning, spin the game's", kTall, engine::Freeze::RotationY, 1.5f},
        {"drone 10, turning, spin the game's", kWide, engine::Freeze::RotationY, -1.5f},
    };
    const float apron = 37.25f;
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        Terrain(kMap, apron);
        // Inside one triangle all the way: crossing the grid's lines is another matter.
        engine::RigidBody& body = Drone(c.box, apron, 0.0f, 3.3f, -20.0f);
        engine::RigidBody& twin = Drone(c.box, apron + 200.0f, 0.0f, 3.3f, -20.0f);
        twin.useGravity = false;
        for (engine::RigidBody* b : {&body, &twin}) {
            b->Object().AddComponent<TiltIntoFlight>(c.spins);
            b->SetAngularVelocity({0.0f, c.spin, 0.0f});
        }
        Frames(60);
        const float heading = engine::EulerAngles(body.Rotation()).y;
        const float inTheAir = engine::EulerAngles(twin.Rotation()).y;
        EXPECT_GT(body.Position().z, -20.0f + 2.0f) << "dragged forward";
        if (c.spins == engine::Freeze::None) {
            EXPECT_GT(std::fabs(std::remainder(heading - inTheAir, 360.0f)), 0.5f)
                << "the friction turns it";
        } else {
            EXPECT_NEAR(std::remainder(heading - inTheAir, 360.0f), 0.0f, 1e-3f);
        }
        scene.Destroy(*scene.Find("Terrain"));
        scene.Destroy(body.Object());
        scene.Destroy(twin.Object());
        Frame();
    }
}

// Set down on a hillside with descend held, a drone whose tilt is held level slides down the
// steeper slopes (their friction cannot hold it) but always stays on top of the ground.
TEST_F(GroundContact, ADronePressedOntoAHillsideStaysOnTop) {
    for (const float slope : {0.1f, 0.3f, 0.6f}) {
        SCOPED_TRACE(slope);
        const int n = 9;
        const float cell = 40.0f;
        std::vector<float> heights(n * n);
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x)
                heights[z * n + x] = slope * cell * (0.7f * x + 0.3f * z);
        engine::GameObject& terrain = scene.CreateObject("Terrain");
        terrain.AddComponent<engine::HeightFieldCollider>(n, n, cell, heights);
        const auto ground = [slope](Vec3 p) { return slope * (0.7f * p.x + 0.3f * p.z); };
        const Vec3 start{243.3f, 0.0f, 197.1f};
        engine::RigidBody& body = Drone(kWide, ground(start), 3.0f, start.x, start.z);
        body.Object().AddComponent<PressDown>(3.63f, Tilt::LevelHeld);
        float lowest = body.Position().y - ground(body.Position());
        for (int frame = 0; frame < 300; ++frame) {
            Frame();
            lowest = std::min(lowest, body.Position().y - ground(body.Position()));
        }
        EXPECT_GT(lowest, 0.5f * kWide.size.y - 0.1f);
        EXPECT_GT((body.Rotation() * engine::kUp).y, 0.999f);
        scene.Destroy(terrain);
        scene.Destroy(body.Object());
        Frame();
    }
}

// Dropped at crash speed onto the apron, with the tilt levelled each step, it lands and stays:
// the continuous sweep catches it also when its box sits above its origin.
TEST_F(GroundContact, ADroneDroppedFastStopsOnTheGround) {
    struct DropCase {
        const char* name;
        DroneBox box;
        float speed;  // downwards, metres per second, from 4 m above the apron
    };
    const DropCase cases[] = {
        {"drone 1 at 60", kTall, 60.0f},
        {"drone 2 at 90", kThin, 90.0f},
        {"raised box at 60", kRaised, 60.0f},
        {"raised box at 120", kRaised, 120.0f},
    };
    const float apron = 37.25f;
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        Terrain(kMap, apron);
        engine::RigidBody& body = Drone(c.box, apron, 4.0f);
        body.SetVelocity({0.0f, -c.speed, 0.0f});
        body.Object().AddComponent<PressDown>(0.0f, Tilt::LevelHeld);
        Frames(120);
        EXPECT_NEAR(Bottom(body, c.box), apron, 0.05f);
        scene.Destroy(*scene.Find("Terrain"));
        scene.Destroy(body.Object());
        Frame();
    }
}

}  // namespace
}  // namespace physics_test
