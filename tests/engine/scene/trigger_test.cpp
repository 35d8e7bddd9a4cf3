// Trigger notifications reach only the enabled, set-up components of an active receiver.

#include <string>
#include <vector>

#include "scene_fixture.h"

// The scene only passes colliders through; physics defines the real one, which this test binary
// does not link, so a stand-in gives the handlers something to receive.
namespace engine {
class Collider {};
}  // namespace engine

namespace scene_test {
namespace {

using ::testing::ElementsAre;
using Triggers = SceneTest;

struct TriggerCase {
    const char* name;
    bool disabled, notSetUp, inactiveSelf, inactiveParent, destroyPending;
    bool delivered;
};

class Trigger : public SceneTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(Trigger, ReachesOnlyLiveSetUpComponents) {
    const TriggerCase& c = GetParam();
    engine::GameObject& parent = scene.CreateObject("Parent");
    engine::GameObject& gate = scene.CreateObject("Gate", &parent);
    gate.AddComponent<Recorder>(log, "Always");
    scene.CreateObject("Child", &gate).AddComponent<Recorder>(log, "Child");
    RunFrame();
    auto& subject = gate.AddComponent<Recorder>(log, "Subject");
    if (!c.notSetUp) scene.RunSetUps();
    subject.SetEnabled(!c.disabled);
    gate.SetActive(!c.inactiveSelf);
    parent.SetActive(!c.inactiveParent);
    if (c.destroyPending) scene.Destroy(gate);

    engine::Collider other;
    log.clear();
    scene.DeliverTrigger(gate, other);
    std::vector<std::string> expected;
    const bool receiverLive = !c.inactiveSelf && !c.inactiveParent && !c.destroyPending;
    if (receiverLive) expected.push_back("Always");
    if (c.delivered) expected.push_back("Subject");
    EXPECT_EQ(Calls(log, "Trigger"), expected);  // never the child's
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Trigger,
    ::testing::Values(TriggerCase{"Live", false, false, false, false, false, true},
                      TriggerCase{"Disabled", true, false, false, false, false, false},
                      TriggerCase{"NotSetUpYet", false, true, false, false, false, false},
                      TriggerCase{"InactiveReceiver", false, false, true, false, false, false},
                      TriggerCase{"InactiveParent", false, false, false, true, false, false},
                      TriggerCase{"DestroyPending", false, false, false, false, true, false}),
    CaseName{});

TEST_F(Triggers, HandlerMayAddComponentsAndDestroyItsOwnObject) {
    engine::GameObject& gate = scene.CreateObject("Gate");
    auto& first = gate.AddComponent<Recorder>(log, "First");
    gate.AddComponent<Recorder>(log, "Second");
    first.onTrigger = [this](Recorder& self) {
        for (int i = 0; i < 8; ++i)
            self.Object().AddComponent<Recorder>(log, "Added");
        scene.Destroy(self.Object());
    };
    RunFrame();
    engine::Collider other;
    log.clear();
    scene.DeliverTrigger(gate, other);
    // The rest of a dying object hears nothing more, as with its steps.
    EXPECT_THAT(Calls(log, "Trigger"), ElementsAre("First"));
    scene.EndFrame();
    EXPECT_EQ(scene.Find("Gate"), nullptr);
}

}  // namespace
}  // namespace scene_test
