// When the scene calls each step of a component: set-ups before steps and in scene order, the
// order of the steps within a frame, and tear-downs.

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace scene_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Lifecycle = SceneTest;

// Pins down when the scene calls a component's SetUp, PhysicsStep, Update, LateUpdate and
// TearDown. Recorder components write each call to the shared log as "label.step", so a test
// builds objects, runs a frame or single steps and compares the log with the expected sequence.
// Set-ups that are due run ahead of a step, and components that are disabled or inactive in the
// hierarchy wait until they are woken. Further cases change the scene from inside a set-up, update
// or tear-down, and the last ones empty or destroy the whole scene.
TEST_F(Lifecycle, SetUpsRunOnceThenEachFrameRunsPhysicsThenUpdatesThenLateUpdates) {
    engine::GameObject& a = scene.CreateObject("A");
    engine::GameObject& b = scene.CreateObject("B");
    a.AddComponent<Recorder>(log, "A");
    b.AddComponent<Recorder>(log, "B");

    // The argument is the number of physics steps in the frame: two here, followed by a single
    // update and a single late update.
    RunFrame(2);
    EXPECT_THAT(
        log, ElementsAre("A.SetUp", "B.SetUp", "A.PhysicsStep", "B.PhysicsStep", "A.PhysicsStep",
                         "B.PhysicsStep", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
    log.clear();
    RunFrame(1);
    // The set-ups have run in the earlier frame and do not come back.
    EXPECT_THAT(log, ElementsAre("A.PhysicsStep", "B.PhysicsStep", "A.Update", "B.Update",
                                 "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(Lifecycle, EveryStepRunsSetUpsThatAreDueFirst) {
    // The loop may skip RunSetUps; a step must still never reach a component before its set-up.
    scene.CreateObject("A").AddComponent<Recorder>(log, "A");
    // RunUpdate is called on its own, without RunSetUps before it, and must still run the set-up
    // that is due.
    scene.RunUpdate();
    EXPECT_THAT(log, ElementsAre("A.SetUp", "A.Update"));
}

struct SetUpOrderCase {
    const char* name;
    struct Attach {
        int object;  // index into the objects, which are created first, in order
        const char* label;
        // Lower goes first; 0 is the ordinary order.
        int order;
    };
    std::vector<Attach> attaches;  // in attach order
    std::vector<std::string> expected;
};

class SetUpOrder : public SceneTest, public ::testing::WithParamInterface<SetUpOrderCase> {};

// Three keys decide, each used only when the one before it ties: the declared order, then the
// creation order of the objects, then the attach order on the same object.
TEST_P(SetUpOrder, FollowsDeclaredOrderThenObjectCreationThenAttachOrder) {
    std::vector<engine::GameObject*> objects;
    // All objects exist before anything is attached, so creation order and attach order can
    // differ.
    for (int i = 0; i < 3; ++i)
        objects.push_back(&scene.CreateObject("O" + std::to_string(i)));
    for (const auto& attach : GetParam().attaches)
        objects[attach.object]->AddComponent<Recorder>(log, attach.label, attach.order);

    scene.RunSetUps();
    EXPECT_EQ(Calls(log, "SetUp"), GetParam().expected);
}

// In the first case "c" is attached first but sits on the last object, so it goes last, while "a1"
// and "a2" share object 0 and keep their attach order. In the second, -100 lifts "assembler" from
// the third object to the front, but "c" on that same object stays at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetUpOrder,
    ::testing::Values(SetUpOrderCase{"ObjectCreationBeatsAttachOrder",
                                     {{2, "c", 0}, {0, "a1", 0}, {1, "b", 0}, {0, "a2", 0}},
                                     {"a1", "a2", "b", "c"}},
                      SetUpOrderCase{
                          "AssemblerOnALaterObjectGoesFirst",
                          {{0, "a", 0}, {1, "b", 0}, {2, "assembler", -100}, {2, "c", 0}},
                          {"assembler", "a", "b", "c"}},
                      SetUpOrderCase{"HigherOrderGoesLast",
                                     {{0, "late", 5}, {1, "b", 0}, {2, "early", -1}},
                                     {"early", "b", "late"}}),
    CaseName{});

// An input reader declares an early update order so that what it hands on is used in the same
// frame, wherever its object stands; the order is Update's alone.
struct UpdateOrderCase {
    const char* name;
    struct Attach {
        int object;  // index into the objects, which are created first, in order
        const char* label;
        // Lower updates first. It has no effect on the physics steps or the late updates.
        int updateOrder;
    };
    std::vector<Attach> attaches;  // in attach order
    std::vector<std::string> updates;
};

class UpdateOrder : public SceneTest, public ::testing::WithParamInterface<UpdateOrderCase> {};

// Unlike set-ups, updates with equal orders follow the attach order alone; which object was
// created first plays no part.
TEST_P(UpdateOrder, FollowsDeclaredOrderThenAttachOrderForUpdatesOnly) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 3; ++i)
        objects.push_back(&scene.CreateObject("O" + std::to_string(i)));
    std::vector<std::string> attached;
    for (const auto& attach : GetParam().attaches) {
        // The set-up order is held at 0 so that the update order is the single thing that varies.
        objects[attach.object]->AddComponent<Recorder>(log, attach.label, 0, attach.updateOrder);
        attached.push_back(attach.label);
    }

    // Run for two frames, because the order has to hold in later frames too and not just in the
    // one where the components are set up.
    for (int frame = 0; frame < 2; ++frame) {
        log.clear();
        RunFrame();
        EXPECT_EQ(Calls(log, "Update"), GetParam().updates) << "frame " << frame;
        // Both of these steps keep the plain attach order, whatever update orders were declared.
        EXPECT_EQ(Calls(log, "PhysicsStep"), attached);
        EXPECT_EQ(Calls(log, "LateUpdate"), attached);
    }
}

// The last case shows the tie rule: "early1" on object 2 and "early2" on object 0 both have -1,
// and "early1" goes first because it was attached first. "late" is attached before everything
// else, but its 5 puts it last.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateOrder,
    ::testing::Values(
        UpdateOrderCase{
            "AllOrdinaryKeepAttachOrder", {{0, "a", 0}, {1, "b", 0}, {2, "c", 0}}, {"a", "b", "c"}},
        UpdateOrderCase{"ReaderAttachedLastUpdatesFirst",
                        {{0, "session", 0}, {1, "b", 0}, {2, "reader", -100}, {2, "c", 0}},
                        {"reader", "session", "b", "c"}},
        UpdateOrderCase{"EqualOrdersByAttachAndHigherLast",
                        {{0, "late", 5}, {1, "b", 0}, {2, "early1", -1}, {0, "early2", -1}},
                        {"early1", "early2", "b", "late"}}),
    CaseName{});

// A component added while the updates run waits for its set-up; the walk under way still steps
// every other component exactly once, and the newcomer takes its declared place from the next
// frame on.
TEST_F(Lifecycle, AnEarlyComponentAddedDuringUpdateTakesItsPlaceFromTheNextFrame) {
    auto& adder = scene.CreateObject("A").AddComponent<Recorder>(log, "A");
    scene.CreateObject("B").AddComponent<Recorder>(log, "B");
    adder.onUpdate = [this](Recorder& self) {
        // The counter makes the addition happen in the first update only. With -100 the newcomer
        // belongs ahead of A, the component being stepped; inserting it there at once would shift
        // the rest, and A could be stepped twice.
        if (self.value++ == 0) self.Object().AddComponent<Recorder>(log, "Reader", 0, -100);
    };

    RunFrame();
    EXPECT_THAT(Calls(log, "Update"), ElementsAre("A", "B"));
    log.clear();
    RunFrame();
    // Reader was attached last but now leads, through its declared order.
    EXPECT_THAT(Calls(log, "Update"), ElementsAre("Reader", "A", "B"));
}

TEST_F(Lifecycle, ComponentAddedDuringASetUpIsSetUpInTheSamePass) {
    engine::GameObject& a = scene.CreateObject("A");
    engine::GameObject& b = scene.CreateObject("B");
    auto& first = a.AddComponent<Recorder>(log, "A");
    b.AddComponent<Recorder>(log, "B");
    // The set-up pass grows while it is running, so the pass must go on until nothing more is due.
    first.onSetUp = [this](Recorder& self) { self.Object().AddComponent<Recorder>(log, "Added"); };

    scene.RunSetUps();
    // Added comes after B although its object was created before B's: what joins a running pass is
    // set up after those already waiting in it.
    EXPECT_THAT(log, ElementsAre("A.SetUp", "B.SetUp", "Added.SetUp"));
    log.clear();
    scene.RunPhysicsStep();
    // This test leaves open where Added falls among the physics steps; it only requires one step
    // from each of the three.
    EXPECT_THAT(log, UnorderedElementsAre("A.PhysicsStep", "Added.PhysicsStep", "B.PhysicsStep"));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateWaitsForItsSetUpBeforeAnyStep) {
    engine::GameObject& a = scene.CreateObject("A");
    auto& adder = a.AddComponent<Recorder>(log, "A");
    adder.onUpdate = [this](Recorder& self) {
        // Pinned serves as a marker that the addition has been made. Without it, every update
        // would add another component.
        if (!self.Object().GetComponent<Pinned>()) {
            self.Object().AddComponent<Pinned>();
            self.Object().AddComponent<Recorder>(log, "Added");
        }
    };

    RunFrame();
    // Added arrives during the update, so it gets no update in this frame. Its set-up runs before
    // the late updates and lets it take part in them.
    EXPECT_THAT(log, ElementsAre("A.SetUp", "A.PhysicsStep", "A.Update", "Added.SetUp",
                                 "A.LateUpdate", "Added.LateUpdate"));
    log.clear();
    RunFrame();
    // From the second frame on it takes part in every step, after A.
    EXPECT_THAT(log, ElementsAre("A.PhysicsStep", "Added.PhysicsStep", "A.Update", "Added.Update",
                                 "A.LateUpdate", "Added.LateUpdate"));
}

// Each case sets one of the three flags, so each reason for sleeping is tested by itself.
struct DormantCase {
    const char* name;
    bool disabled;        // the component itself
    bool inactiveSelf;    // its object
    bool inactiveParent;  // its object's parent
};

class Dormant : public SceneTest, public ::testing::WithParamInterface<DormantCase> {};

TEST_P(Dormant, GetsNoCallsUntilWokenThenSetsUpFirst) {
    const DormantCase& c = GetParam();
    engine::GameObject& parent = scene.CreateObject("Parent");
    engine::GameObject& object = scene.CreateObject("Object", &parent);
    auto& sleeper = object.AddComponent<Recorder>(log, "Z");
    // All three flags are applied before the first frame, so the sleeper has had no chance to be
    // set up.
    sleeper.SetEnabled(!c.disabled);
    object.SetActive(!c.inactiveSelf);
    parent.SetActive(!c.inactiveParent);

    RunFrame();
    RunFrame();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(sleeper.HasSetUp());

    // All three are switched on whatever the case. Two of the calls change nothing, and they must
    // not lead to a second set-up.
    sleeper.SetEnabled(true);
    object.SetActive(true);
    parent.SetActive(true);
    RunFrame();
    EXPECT_THAT(log, ElementsAre("Z.SetUp", "Z.PhysicsStep", "Z.Update", "Z.LateUpdate"));
}

TEST_P(Dormant, WokenDuringUpdateSetsUpBeforeTheLateUpdate) {
    const DormantCase& c = GetParam();
    auto& waker = scene.CreateObject("Waker").AddComponent<Recorder>(log, "W");
    engine::GameObject& parent = scene.CreateObject("Parent");
    engine::GameObject& object = scene.CreateObject("Object", &parent);
    auto& sleeper = object.AddComponent<Recorder>(log, "Z");
    sleeper.SetEnabled(!c.disabled);
    object.SetActive(!c.inactiveSelf);
    parent.SetActive(!c.inactiveParent);
    // The waker was attached first, so the update walk has yet to pass the sleeper's place when
    // the sleeper wakes. It must still not be updated there, since its set-up has not run.
    waker.onUpdate = [&](Recorder&) {
        sleeper.SetEnabled(true);
        object.SetActive(true);
        parent.SetActive(true);
    };

    RunFrame();
    // Z has no physics step and no update in this frame; it is set up between the updates and the
    // late updates.
    EXPECT_THAT(log, ElementsAre("W.SetUp", "W.PhysicsStep", "W.Update", "Z.SetUp", "W.LateUpdate",
                                 "Z.LateUpdate"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Dormant,
                         ::testing::Values(DormantCase{"DisabledComponent", true, false, false},
                                           DormantCase{"InactiveObject", false, true, false},
                                           DormantCase{"InactiveParent", false, false, true}),
                         CaseName{});

TEST_F(Lifecycle, ObjectHiddenByAnEarlierSetUpWaitsForItsOwnSetUp) {
    // A menu's set-up commonly hides its panels; the hidden panels must not set up yet.
    engine::GameObject& menu = scene.CreateObject("Menu");
    engine::GameObject& panel = scene.CreateObject("Panel");
    engine::GameObject& other = scene.CreateObject("Other");
    auto& controller = menu.AddComponent<Recorder>(log, "Menu");
    auto& panelPart = panel.AddComponent<Recorder>(log, "Panel");
    auto& otherPart = other.AddComponent<Recorder>(log, "Other");
    // Menu's object was created first, so its set-up runs first, when Panel and Other are already
    // due in the same pass. Whether a component may be set up has to be judged just before its own
    // turn, not once for the whole pass.
    controller.onSetUp = [&](Recorder&) {
        panel.SetActive(false);
        otherPart.SetEnabled(false);
    };

    RunFrame();
    EXPECT_THAT(log,
                ElementsAre("Menu.SetUp", "Menu.PhysicsStep", "Menu.Update", "Menu.LateUpdate"));
    EXPECT_FALSE(panelPart.HasSetUp());
    EXPECT_FALSE(otherPart.HasSetUp());

    log.clear();
    // One is woken through its object and the other through the component itself; both become due
    // again and are set up in creation order.
    panel.SetActive(true);
    otherPart.SetEnabled(true);
    scene.RunSetUps();
    EXPECT_THAT(log, ElementsAre("Panel.SetUp", "Other.SetUp"));
}

TEST_F(Lifecycle, ObjectMovedOutFromUnderAnInactiveParentSetsUp) {
    engine::GameObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    engine::GameObject& object = scene.CreateObject("Object", &hidden);
    object.AddComponent<Recorder>(log, "O");
    RunFrame();
    // Confirms that the inactive parent held the set-up back, so that the calls below come from
    // the move.
    ASSERT_THAT(log, IsEmpty());

    // The object becomes a root. Its own flag was on all along and no SetActive is called, so the
    // change of parent must itself make the waiting set-up due.
    object.SetParent(nullptr);
    RunFrame();
    EXPECT_THAT(log, ElementsAre("O.SetUp", "O.PhysicsStep", "O.Update", "O.LateUpdate"));
}

TEST_F(Lifecycle, DisabledAfterSetUpStopsStepsAndReenablingDoesNotSetUpAgain) {
    auto& part = scene.CreateObject("A").AddComponent<Recorder>(log, "A");
    RunFrame();
    // Disabling after the set-up pauses the steps but keeps the component set up, which is why
    // enabling it again gives steps without a new SetUp.
    part.SetEnabled(false);
    log.clear();
    RunFrame();
    EXPECT_THAT(log, IsEmpty());
    part.SetEnabled(true);
    RunFrame();
    EXPECT_THAT(log, ElementsAre("A.PhysicsStep", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, DestroyTearsDownOnlyComponentsThatWereSetUp) {
    engine::GameObject& a = scene.CreateObject("A");
    a.AddComponent<Recorder>(log, "Live");
    // Disabled before the first frame, so it never gets a set-up, and therefore no tear-down
    // either.
    a.AddComponent<Recorder>(log, "Off").SetEnabled(false);
    RunFrame();

    log.clear();
    scene.Destroy(a);
    scene.EndFrame();
    EXPECT_THAT(log, ElementsAre("Live.TearDown"));
    RunFrame();
    // The log was not cleared in between, so this also shows that the next frame does not tear
    // anything down again.
    EXPECT_THAT(log, ElementsAre("Live.TearDown"));
}

TEST_F(Lifecycle, ReloadTearsDownEveryRemainingComponentInCreationOrder) {
    // The builder adds nothing; the load serves just to empty the scene.
    scene.SetBuilders({{1, [](engine::Scene&) {}}});
    engine::GameObject& first = scene.CreateObject("First");
    first.AddComponent<Recorder>(log, "First");
    scene.CreateObject("Second").AddComponent<Recorder>(log, "Second");
    RunFrame();
    // Frees the first slot, which the third object then takes.
    scene.Destroy(first);
    RunFrame();
    // The third object reuses the first one's slot but was made after the second.
    scene.CreateObject("Third").AddComponent<Recorder>(log, "Third");
    RunFrame();

    log.clear();
    ASSERT_TRUE(scene.LoadNow(1));
    // Walking the slots in order would tear down Third first. The expected order is by creation,
    // so Second comes first.
    EXPECT_THAT(log, ElementsAre("Second.TearDown", "Third.TearDown"));
}

TEST_F(Lifecycle, TearDownMayAddObjectsAndComponentsWhileTheSceneIsEmptied) {
    // Say, a part that leaves debris behind: what it makes belongs to the scene being emptied.
    scene.SetBuilders({{1, [](engine::Scene& s) { s.CreateObject("Fresh"); }}});
    engine::GameObject& object = scene.CreateObject("Messy");
    auto& messy = object.AddComponent<Recorder>(log, "Messy");
    object.AddComponent<Recorder>(log, "Tidy");
    scene.CreateObject("Other").AddComponent<Recorder>(log, "Other");
    // Runs while the scene is being emptied, and adds both new objects and new components on the
    // very object being torn down.
    messy.onTearDown = [this](Recorder& self) {
        // Eight rounds make the lists grow well past their size at the start, so a walk that held
        // iterators into a growing vector would be likely to break.
        for (int i = 0; i < 8; ++i) {
            scene.CreateObject("Debris").AddComponent<Recorder>(log, "Debris");
            self.Object().AddComponent<Recorder>(log, "Extra");
        }
    };
    RunFrame();
    log.clear();
    ASSERT_TRUE(scene.LoadNow(1));
    // Debris and Extra were never set up, so they disappear without a tear-down, and Tidy, on the
    // same object, still gets its own.
    EXPECT_THAT(log, ElementsAre("Messy.TearDown", "Tidy.TearDown", "Other.TearDown"));
    EXPECT_EQ(scene.Find("Debris"), nullptr);
    // Only the builder's Fresh is left: nothing made during the emptying may leak into the new
    // scene.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    log.clear();
    RunFrame();
    // Fresh has no components, so any call logged here would come from the old scene.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Lifecycle, DestroyingTheSceneTearsDownEveryComponentOnce) {
    {
        // The scene lives only in this block, so its destructor runs at the closing brace, while
        // the log it writes to belongs to the fixture and outlives it.
        engine::Scene local{services};
        local.CreateObject("A").AddComponent<Recorder>(log, "A");
        engine::GameObject& b = local.CreateObject("B");
        b.AddComponent<Recorder>(log, "B");
        // Disabled from the start, so it has no set-up and must not show up among the tear-downs.
        local.CreateObject("Never").AddComponent<Recorder>(log, "Never").SetEnabled(false);
        local.RunSetUps();
        local.Destroy(b);  // pending when the scene goes: torn down once, not twice
        // Cleared as the last act in the block, so the log afterwards holds just what the
        // destructor did.
        log.clear();
    }
    EXPECT_THAT(log, ElementsAre("A.TearDown", "B.TearDown"));
}

}  // namespace
}  // namespace scene_test
