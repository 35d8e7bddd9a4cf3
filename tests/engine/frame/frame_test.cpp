// The frame seen from inside: the components' steps, a button's handler, the sound backend and
// the renderer write into one log, which shows the order of "The frame" in docs/architecture.md.

#include "engine/frame/frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;
constexpr float kStep = 1.0f / 60.0f;

// Writes each step it gets as "<label> <step>"; its Update also says whether W went down.
class Probe : public Component {
public:
    Probe(Log& log, std::string label) : log_(&log), label_(std::move(label)) {}
    void SetUp() override { Write("SetUp"); }
    void PhysicsStep() override {
        Write("PhysicsStep");
        if (onPhysicsStep) onPhysicsStep();
    }
    void Update() override {
        const Input* input = Platform().GetInput();
        Write(input && input->KeyWentDown(Key::W) ? "Update W" : "Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnTriggerEnter(Collider& other) override {
        Write(Platform().GetTime().InPhysicsStep() ? "Trigger " + other.Object().Name()
                                                   : "trigger outside the step");
    }
    void TearDown() override { Write("TearDown"); }

    std::function<void()> onPhysicsStep, onUpdate;

private:
    void Write(const std::string& step) { log_->push_back(label_ + " " + step); }
    Log* log_;
    std::string label_;
};

// The sound backend and the renderer, writing down when the frame reaches them.
class SoundLog final : public SoundSystem {
public:
    explicit SoundLog(Log& log) : log_(&log) {}
    const char* BackendName() const override { return "log"; }

protected:
    void StartVoice(int, const SharedClip&, const VoiceState&) override {}
    void FollowVoice(int, const VoiceState&) override {}
    void StopVoice(int) override {}
    void PlaceListener(const ListenerState&) override { log_->push_back("sound"); }

private:
    Log* log_;
};

class RenderLog final : public Renderer {
public:
    explicit RenderLog(Log& log) : log_(&log) {}
    void Render(const Scene&, int width, int height) override {
        log_->push_back("render " + std::to_string(width) + "x" + std::to_string(height));
    }

private:
    Log* log_;
};

class FrameTest : public ::testing::Test {
protected:
    FrameTest() { services.SetInput(&input); }

    Log log;
    Time time;
    Random random{5};
    std::unique_ptr<SettingsStore> store = SettingsStore::InMemory();
    Services services{time, random, *store};
    Scene scene{services};
    UiResources resources;
    UiSystem ui{scene, resources};
    Input input;
    SoundLog sound{log};
    RenderLog renderer{log};
};

// A button released this frame runs its handler before anything of the scene: a component it
// adds is set up before the frame's physics steps. Sound and drawing come after the end of the
// frame, which has destroyed what was destroyed (it is not stepped again) and built the scene
// asked for; the input is aged last, so the steps saw W go down.
TEST_F(FrameTest, TheInterfaceFirstThenTheSceneThenSoundAndDrawing) {
    scene.SetBuilders({{1, [this](Scene& s) {
                            log.push_back("B built");
                            s.CreateObject("B").AddComponent<Probe>(log, "B");
                        }}});
    Canvas& canvas = CreateCanvas(scene, "Canvas");
    CreateButton(scene, canvas.Object(), "Go", RectDef::At({0.5f, 0.5f}, {0, 0}, {200, 80}), "",
                 [this] {
                     log.push_back("click");
                     Probe& late = scene.CreateObject("A").AddComponent<Probe>(log, "A");
                     late.onUpdate = [this, &late] {
                         scene.Destroy(late.Object());
                         scene.RequestLoad(1);
                     };
                 });
    FrameLoop loop(scene, {.input = &input,
                           .ui = &ui,
                           .sound = &sound,
                           .renderer = &renderer,
                           .screenWidth = 800,
                           .screenHeight = 600});
    input.TouchDown(0, {400.0f, 300.0f});
    loop.Run(kStep);
    log.clear();

    input.TouchUp(0, {400.0f, 300.0f});
    input.SetKey(Key::W, true);
    loop.Run(2 * kStep);
    EXPECT_EQ(log, (Log{"click", "A SetUp", "A PhysicsStep", "A PhysicsStep", "A Update W",
                        "A TearDown", "B built", "sound", "render 800x600"}));
    EXPECT_FALSE(input.KeyWentDown(Key::W));
    EXPECT_TRUE(input.KeyHeld(Key::W));
}

// Each fixed step: the components' physics steps, one world step, then the notifications of the
// overlaps it began, after the step and before the next.
TEST_F(FrameTest, EachFixedStepRunsTheComponentsThenTheWorldThenTheNotifications) {
    PhysicsWorld world{scene};
    GameObject& gate = scene.CreateObject("Gate");
    gate.AddComponent<BoxCollider>(Vec3{2.0f}).isTrigger = true;
    GameObject& rival = scene.CreateObject("Rival");
    rival.GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
    rival.AddComponent<BoxCollider>();
    rival.AddComponent<RigidBody>().isKinematic = true;
    Probe& probe = rival.AddComponent<Probe>(log, "rival");
    probe.onPhysicsStep = [&rival] { rival.GetTransform().SetPosition({0.0f, 0.0f, 0.0f}); };
    GameObject& drone = scene.CreateObject("Drone");
    drone.GetTransform().SetPosition({50.0f, 100.0f, 0.0f});
    RigidBody& falling = drone.AddComponent<RigidBody>();

    FrameLoop loop(scene, {.physics = &world});
    loop.Run(3 * kStep);
    EXPECT_EQ(log,
              (Log{"rival SetUp", "rival PhysicsStep", "rival Trigger Gate", "rival PhysicsStep",
                   "rival PhysicsStep", "rival Update", "rival LateUpdate"}));
    // Three world steps of 1/60 s each, as the free fall's closed form says.
    EXPECT_NEAR(falling.Velocity().y, -9.81f * 3 * kStep, 1e-4f);
    EXPECT_NEAR(falling.Position().y, 100.0f - 9.81f * kStep * kStep * 6, 1e-4f);
}

}  // namespace
}  // namespace engine
