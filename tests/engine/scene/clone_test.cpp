// Clones copy the whole subtree (transforms, tags, active flags, copyable components) and get
// their own set-ups; uncopyable components stay behind.

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace scene_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Clone = SceneTest;

// Builds small hierarchies in the fixture's scene, clones them with Scene::Clone and compares the
// copy with the original object by object. Without further arguments the copy lands beside the
// original; other cases pass a parent, or a world position and rotation. Where components matter,
// Recorder components write their calls to the shared log, so a case clones, runs a frame and
// reads from the log which copies were set up and stepped. The parameterized case clones an object
// into its own subtree, and the last test clones from inside an update.
TEST_F(Clone, CopiesTheSubtreeWithLocalPlacementTagsAndActiveFlags) {
    engine::GameObject& track = scene.CreateObject("Track");
    track.GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    engine::GameObject& drone = scene.CreateObject("Drone", &track);
    drone.SetTag("Player");
    drone.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    drone.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    drone.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    engine::GameObject& rotor = scene.CreateObject("Rotor", &drone);
    rotor.SetTag("Part");
    // Only the rotor is switched off, while the blade below it keeps its own flag on. The copy has
    // to carry each object's own flag: copying the state in the hierarchy instead would turn the
    // blade's copy off and fail the check further down.
    rotor.SetActive(false);
    rotor.GetTransform().SetLocalPosition({0.5f, 0.0f, 0.5f});
    engine::GameObject& blade = scene.CreateObject("Blade", &rotor);
    blade.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});

    engine::GameObject& copy = scene.Clone(drone);
    EXPECT_EQ(copy.Name(), "Drone(Clone)");
    EXPECT_EQ(copy.Tag(), "Player");
    EXPECT_EQ(copy.Parent(), &track);
    // With no parent argument the copy joins the original's parent, after the children already
    // there.
    EXPECT_THAT(Kids(track), ElementsAre(&drone, &copy));
    EXPECT_NE(copy.Handle(), drone.Handle());
    ExpectNear(copy.GetTransform().LocalPosition(), {1.0f, 2.0f, 3.0f});
    // Track stands at x = 5 without rotation or scale, so the drone's local (1, 2, 3) is (6, 2, 3)
    // in the world. The same parent and the same local values must give the copy that same place.
    ExpectNear(copy.GetTransform().Position(), drone.GetTransform().Position());
    ExpectSameRotation(copy.GetTransform().LocalRotation(), drone.GetTransform().LocalRotation());
    ExpectNear(copy.GetTransform().LocalScale(), {2.0f, 2.0f, 2.0f});

    // An ASSERT, because the next line indexes the first child and would read past the end of an
    // empty list.
    ASSERT_EQ(copy.Children().size(), 1u);
    engine::GameObject& rotorCopy = *copy.Children()[0];
    EXPECT_NE(&rotorCopy, &rotor);
    // Just the root of the copy gets the "(Clone)" suffix; descendants keep their names.
    EXPECT_EQ(rotorCopy.Name(), "Rotor");
    EXPECT_EQ(rotorCopy.Tag(), "Part");
    EXPECT_FALSE(rotorCopy.ActiveSelf());
    ExpectNear(rotorCopy.GetTransform().LocalPosition(), {0.5f, 0.0f, 0.5f});
    ASSERT_EQ(rotorCopy.Children().size(), 1u);
    engine::GameObject& bladeCopy = *rotorCopy.Children()[0];
    EXPECT_EQ(bladeCopy.Name(), "Blade");
    EXPECT_TRUE(bladeCopy.ActiveSelf());
    // A world rotation takes in the whole chain, here the drone's 30 degrees about y and the
    // blade's 45 about z, so a rotation lost at either level shows up.
    ExpectSameRotation(bladeCopy.GetTransform().Rotation(), blade.GetTransform().Rotation());

    // The original is untouched.
    EXPECT_THAT(Kids(drone), ElementsAre(&rotor));
    EXPECT_EQ(drone.Name(), "Drone");
}

TEST_F(Clone, CopiesCopyableComponentsWhichSetUpAfresh) {
    engine::GameObject& drone = scene.CreateObject("Drone");
    auto& motor = drone.AddComponent<Recorder>(log, "Motor");
    // A Recorder starts with value 0, so 42 in the copy proves it was copied and not built anew.
    motor.value = 42;
    // The uncopyable component sits between the two Recorders, so leaving it behind must not
    // disturb the order of the others.
    drone.AddComponent<Pinned>();
    auto& spare = drone.AddComponent<Recorder>(log, "Spare");
    spare.SetEnabled(false);
    RunFrame();
    // The original must have had its set-up before the clone; otherwise the later check that the
    // copy has not would prove nothing.
    ASSERT_TRUE(motor.HasSetUp());

    engine::GameObject& copy = scene.Clone(drone);
    EXPECT_EQ(copy.GetComponent<Pinned>(), nullptr);
    std::vector<Recorder*> copied;
    copy.GetComponents(copied);
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copy.Components().size(), 2u);
    Recorder& motorCopy = *copied[0];
    Recorder& spareCopy = *copied[1];
    EXPECT_EQ(motorCopy.value, 42);
    // The links back to the object must point at the copy. Carried over as they were, they would
    // make the copied motor act on the original drone.
    EXPECT_EQ(&motorCopy.Object(), &copy);
    EXPECT_EQ(&motorCopy.GetTransform(), &copy.GetTransform());
    EXPECT_NE(motorCopy.Id(), motor.Id());
    EXPECT_FALSE(motorCopy.HasSetUp());
    EXPECT_FALSE(spareCopy.Enabled());
    EXPECT_EQ(&spareCopy.Object(), &copy);

    // The copies bring the originals' labels along, so without new ones the log could not tell
    // Motor from its copy.
    motorCopy.label = "MotorCopy";
    spareCopy.label = "SpareCopy";
    log.clear();
    RunFrame();
    // Motor had its set-up in the first frame and gets no second one; SpareCopy was copied
    // disabled and stays out of both lists.
    EXPECT_THAT(Calls(log, "SetUp"), ElementsAre("MotorCopy"));
    EXPECT_THAT(Calls(log, "Update"), ElementsAre("Motor", "MotorCopy"));

    // Destroying the copy leaves the original running.
    scene.Destroy(copy);
    log.clear();
    RunFrame();
    // SpareCopy was never set up, so it gets no tear-down either. MotorCopy was already pending
    // when the frame began and therefore has no update in it.
    EXPECT_THAT(Calls(log, "TearDown"), ElementsAre("MotorCopy"));
    EXPECT_THAT(Calls(log, "Update"), ElementsAre("Motor"));
    EXPECT_EQ(&motor.Object(), &drone);
}

TEST_F(Clone, InactiveOriginalGivesAnInactiveCopyThatWaitsForItsSetUp) {
    engine::GameObject& drone = scene.CreateObject("Drone");
    drone.AddComponent<Recorder>(log, "Motor");
    drone.SetActive(false);
    engine::GameObject& copy = scene.Clone(drone);
    RunFrame();
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_THAT(log, IsEmpty());
    copy.SetActive(true);
    // The original is still inactive, so the "Motor" calls below come from the copy alone, which
    // carries the same label.
    RunFrame();
    EXPECT_THAT(
        log, ElementsAre("Motor.SetUp", "Motor.PhysicsStep", "Motor.Update", "Motor.LateUpdate"));
}

TEST_F(Clone, GoesUnderTheGivenParent) {
    engine::GameObject& drone = scene.CreateObject("Drone");
    engine::GameObject& hangar = scene.CreateObject("Hangar");
    engine::GameObject& copy = scene.Clone(drone, &hangar);
    EXPECT_EQ(copy.Parent(), &hangar);
    EXPECT_THAT(Kids(hangar), ElementsAre(&copy));
    EXPECT_EQ(drone.Parent(), nullptr);
}

TEST_F(Clone, AtAPlaceAndRotationLandsThereInTheWorld) {
    engine::GameObject& track = scene.CreateObject("Track");
    track.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    track.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    // The parent is moved, turned and scaled so that a world place stored as a local one would be
    // caught: under the scale of 2, a local y of 4 would end up at 8 in the world.
    track.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    engine::GameObject& drone = scene.CreateObject("Drone", &track);
    drone.GetTransform().SetLocalPosition({1.0f, 1.0f, 1.0f});

    const engine::Vec3 place{-3.0f, 4.0f, 7.0f};
    const engine::Quat turn = engine::Euler(10.0f, 200.0f, 30.0f);
    engine::GameObject& copy = scene.Clone(drone, place, turn);
    ExpectNear(copy.GetTransform().Position(), place);
    ExpectSameRotation(copy.GetTransform().Rotation(), turn);
    ExpectNear(drone.GetTransform().LocalPosition(), {1.0f, 1.0f, 1.0f});
}

// Chooses which object of the original's own subtree the copy is put under.
struct UnderItselfCase {
    const char* name;
    bool underChild;  // false: under the original itself
};

class CloneUnderItself : public SceneTest, public ::testing::WithParamInterface<UnderItselfCase> {};

TEST_P(CloneUnderItself, CopiesTheSubtreeAsItWasOnce) {
    engine::GameObject& drone = scene.CreateObject("Drone");
    engine::GameObject& rotor = scene.CreateObject("Rotor", &drone);
    scene.CreateObject("Blade", &rotor);
    // In both cases the copy becomes a descendant of the object being copied. A walk that read the
    // live child lists while adding to them could reach the copy and start copying it too.
    engine::GameObject& parent = GetParam().underChild ? rotor : drone;

    engine::GameObject& copy = scene.Clone(drone, &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    // Three originals and three copies. With the rotor as parent the tree is Drone > Rotor >
    // (Blade, copy > Rotor > Blade).
    EXPECT_EQ(scene.ObjectCount(), 6u);
    ASSERT_EQ(copy.Children().size(), 1u);
    EXPECT_EQ(copy.Children()[0]->Name(), "Rotor");
    ASSERT_EQ(copy.Children()[0]->Children().size(), 1u);
    EXPECT_EQ(copy.Children()[0]->Children()[0]->Name(), "Blade");
    EXPECT_THAT(Kids(*copy.Children()[0]->Children()[0]), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CloneUnderItself,
                         ::testing::Values(UnderItselfCase{"UnderTheOriginal", false},
                                           UnderItselfCase{"UnderItsChild", true}),
                         CaseName{});

TEST_F(Clone, MadeDuringUpdateSetsUpBeforeItsFirstStep) {
    engine::GameObject& prefab = scene.CreateObject("Spark");
    // The prefab itself stays inactive, so every "Spark" entry in the log belongs to the clone,
    // which is switched on by hand after copying.
    prefab.SetActive(false);
    prefab.AddComponent<Recorder>(log, "Spark");
    auto& spawner = scene.CreateObject("Spawner").AddComponent<Recorder>(log, "Spawner");
    spawner.onUpdate = [&](Recorder&) {
        // Find sees the clone once it is active, which keeps a further update from making another.
        if (scene.Find("Spark(Clone)")) return;
        scene.Clone(prefab).SetActive(true);
    };
    RunFrame();
    // The clone appears while updates are running, so it gets neither the physics step nor the
    // update of this frame. Its set-up comes just ahead of the late updates, which it then joins.
    EXPECT_THAT(log, ElementsAre("Spawner.SetUp", "Spawner.PhysicsStep", "Spawner.Update",
                                 "Spark.SetUp", "Spawner.LateUpdate", "Spark.LateUpdate"));
}

}  // namespace
}  // namespace scene_test
