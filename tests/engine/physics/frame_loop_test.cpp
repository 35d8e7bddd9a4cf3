// The application runs the world in its frame: per fixed step the components' physics steps,
// one world step, then the trigger notifications, all before the frame's Update.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/physics/physics.h"

namespace {

using engine::Vec3;

// Moves a kinematic body into a trigger at its first physics step and writes down what it sees.
class Probe : public engine::Component {
public:
    explicit Probe(std::vector<std::string>& log) : log_(&log) {}
    void PhysicsStep() override {
        log_->push_back("physics step");
        GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    }
    void OnTriggerEnter(engine::Collider& other) override {
        log_->push_back(Platform().GetTime().InPhysicsStep() ? "trigger " + other.Object().Name()
                                                             : "trigger outside the step");
    }
    void Update() override { log_->push_back("update"); }

private:
    std::vector<std::string>* log_;
};

TEST(FrameLoop, EachFixedStepRunsTheComponentsThenTheWorldThenTheNotifications) {
    engine::LaunchOptions options;
    options.headless = true;
    engine::Application app(options, engine::SettingsStore::InMemory());
    EXPECT_EQ(app.Platform().Physics(), &app.Physics());
    std::vector<std::string> log;
    engine::RigidBody* falling = nullptr;
    app.GetScene().SetBuilders({{0, [&](engine::Scene& s) {
                                     engine::GameObject& gate = s.CreateObject("Gate");
                                     gate.AddComponent<engine::BoxCollider>(Vec3{2.0f}).isTrigger =
                                         true;
                                     engine::GameObject& rival = s.CreateObject("Rival");
                                     rival.GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
                                     rival.AddComponent<engine::BoxCollider>();
                                     rival.AddComponent<engine::RigidBody>().isKinematic = true;
                                     rival.AddComponent<Probe>(log);
                                     engine::GameObject& drone = s.CreateObject("Drone");
                                     drone.GetTransform().SetPosition({50.0f, 100.0f, 0.0f});
                                     falling = &drone.AddComponent<engine::RigidBody>();
                                 }}});
    ASSERT_TRUE(app.GetScene().LoadNow(0));

    app.RunFrame(3.0f / 60.0f);  // three fixed steps in one frame
    EXPECT_EQ(log, (std::vector<std::string>{"physics step", "trigger Gate", "physics step",
                                             "physics step", "update"}));
    // Three world steps of 1/60 s each, as the free fall's closed form says.
    const float h = 1.0f / 60.0f;
    EXPECT_NEAR(falling->Velocity().y, -9.81f * 3 * h, 1e-4f);
    EXPECT_NEAR(falling->Position().y, 100.0f - 9.81f * h * h * 6, 1e-4f);
}

}  // namespace
