// Destroys wait for the end of the frame, take the children along, and leave every kept
// reference (handle, ObjectRef, Ref<T>) resolving to nothing. Run these under AddressSanitizer.

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace scene_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Destroy = SceneTest;

// Checks that Scene::Destroy only marks an object and its descendants as pending, which stops
// their steps, and that EndFrame does the real work: tear-downs, unlinking from the parent, and
// release. Most tests run a frame first, because a component that was never set up logs no
// tear-down. They then destroy, finish the frame with EndFrame or a whole RunFrame, and look at
// the log, the lookups and the object count. Other cases repeat requests, move objects in and out
// of dying parents, destroy from within a tear-down and reuse freed slots.
TEST_F(Destroy, DuringUpdateTheObjectLivesOutTheFrameButIsNoLongerStepped) {
    engine::GameObject& doomed = scene.CreateObject("Doomed");
    engine::GameObject& part = scene.CreateObject("Part", &doomed);
    auto& killer = doomed.AddComponent<Recorder>(log, "Killer");
    auto& later = doomed.AddComponent<Recorder>(log, "Later");
    part.AddComponent<Recorder>(log, "Part");
    auto& watcher = scene.CreateObject("Watcher").AddComponent<Recorder>(log, "Watcher");
    RunFrame();

    // Handles and references are taken while the objects live; after EndFrame, doomed, part and
    // later refer to released objects and must not be touched.
    const engine::ObjectHandle handle = doomed.Handle();
    const engine::ObjectHandle partHandle = part.Handle();
    const engine::ObjectRef ref{&doomed};
    const engine::Ref<Recorder> componentRef{&later};
    // Killer destroys its own object in the middle of the update walk. Later, on the same object,
    // and Part, on the child, come after it in that walk and must be skipped.
    killer.onUpdate = [this](Recorder& self) { scene.Destroy(self.Object()); };
    // Filled in during the late update, when the objects are pending but not yet released, and
    // checked once the steps are over.
    bool seenAlive = false;
    watcher.onLateUpdate = [&](Recorder&) {
        seenAlive = scene.Find("Doomed") == &doomed && scene.Find("Part") == &part &&
                    doomed.IsDestroyPending() && part.IsDestroyPending() && ref.Get() == &doomed;
    };
    log.clear();
    // The frame's steps one by one, to see what the end of the frame does on its own.
    scene.RunSetUps();
    scene.RunPhysicsStep();
    scene.RunUpdate();
    scene.RunLateUpdate();
    EXPECT_TRUE(seenAlive);
    // The physics step came before the destroy, so all four components are in it. After
    // Killer.Update nothing of the doomed family is stepped, and Watcher alone goes on.
    EXPECT_THAT(log, ElementsAre("Killer.PhysicsStep", "Later.PhysicsStep", "Part.PhysicsStep",
                                 "Watcher.PhysicsStep", "Killer.Update", "Watcher.Update",
                                 "Watcher.LateUpdate"));

    log.clear();
    scene.EndFrame();
    // Which of the three is torn down first is left open; each must appear exactly once.
    EXPECT_THAT(log, UnorderedElementsAre("Killer.TearDown", "Later.TearDown", "Part.TearDown"));
    EXPECT_EQ(scene.Find("Doomed"), nullptr);
    EXPECT_EQ(scene.Find("Part"), nullptr);
    EXPECT_EQ(scene.Get(handle), nullptr);
    EXPECT_EQ(scene.Get(partHandle), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(componentRef);
    // Watcher's object is the one left.
    EXPECT_EQ(scene.ObjectCount(), 1u);

    log.clear();
    RunFrame();
    EXPECT_THAT(log, ElementsAre("Watcher.PhysicsStep", "Watcher.Update", "Watcher.LateUpdate"));
}

TEST_F(Destroy, RemovesTheObjectFromItsParentsChildren) {
    engine::GameObject& parent = scene.CreateObject("Parent");
    engine::GameObject& keep = scene.CreateObject("Keep", &parent);
    engine::GameObject& gone = scene.CreateObject("Gone", &parent);
    scene.Destroy(gone);
    // The child list still holds both: unlinking waits for EndFrame, so code walking the children
    // during the frame doesn't see the list change under it.
    EXPECT_EQ(parent.Children().size(), 2u);
    scene.EndFrame();
    EXPECT_THAT(Kids(parent), ElementsAre(&keep));
    EXPECT_EQ(parent.FindChild("Gone"), nullptr);
}

// Names to destroy, one after another, within a single frame.
struct FamilyCase {
    const char* name;
    std::vector<const char*> destroyOrder;
};

class DestroyFamily : public SceneTest, public ::testing::WithParamInterface<FamilyCase> {};

// The requests overlap: destroying Parent already takes Child and Grandchild along, so naming one
// of them as well, or naming Parent twice, must add nothing.
TEST_P(DestroyFamily, ParentAndChildInOneFrameAreEachTornDownOnceAndReleased) {
    engine::GameObject& root = scene.CreateObject("Root");
    engine::GameObject& parent = scene.CreateObject("Parent", &root);
    engine::GameObject& child = scene.CreateObject("Child", &parent);
    engine::GameObject& grandchild = scene.CreateObject("Grandchild", &child);
    for (engine::GameObject* o : {&root, &parent, &child, &grandchild})
        o->AddComponent<Recorder>(log, o->Name());
    RunFrame();

    log.clear();
    // Each name is looked up again just before its destroy. This works for repeated names because
    // Find still returns pending objects until the frame ends; a null result would be dereferenced
    // here.
    for (const char* name : GetParam().destroyOrder)
        scene.Destroy(*scene.Find(name));
    RunFrame();
    // Grandchild is named in just one of the cases, yet it goes in all of them, through its
    // ancestors.
    EXPECT_THAT(Calls(log, "TearDown"), UnorderedElementsAre("Parent", "Child", "Grandchild"));
    EXPECT_THAT(Kids(root), IsEmpty());
    EXPECT_EQ(scene.ObjectCount(), 1u);
    for (const char* name : {"Parent", "Child", "Grandchild"})
        EXPECT_EQ(scene.Find(name), nullptr) << name;

    log.clear();
    RunFrame();
    // Root lost its whole subtree and must still be stepped as usual.
    EXPECT_THAT(log, ElementsAre("Root.PhysicsStep", "Root.Update", "Root.LateUpdate"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyFamily,
    ::testing::Values(FamilyCase{"ParentFirst", {"Parent", "Child"}},
                      FamilyCase{"ChildFirst", {"Child", "Parent"}},
                      FamilyCase{"GrandchildThenParent", {"Grandchild", "Parent"}},
                      FamilyCase{"Twice", {"Parent", "Parent", "Child", "Child"}}),
    CaseName{});

TEST_F(Destroy, TearDownThatDestroysOtherObjectsTakesThemInTheSameEndFrame) {
    engine::GameObject& owner = scene.CreateObject("Owner");
    engine::GameObject& sibling = scene.CreateObject("Sibling", &owner);
    engine::GameObject& effect = scene.CreateObject("Effect");
    auto& cleaner = owner.AddComponent<Recorder>(log, "Owner");
    sibling.AddComponent<Recorder>(log, "Sibling");
    effect.AddComponent<Recorder>(log, "Effect");
    // Destroys an unrelated object, one already dying, and its own object again.
    cleaner.onTearDown = [&](Recorder& self) {
        // Effect was not pending when EndFrame started, so EndFrame has to pick up work added
        // while it runs. The two requests after it name objects already on their way out and must
        // not cause a second tear-down.
        scene.Destroy(effect);
        scene.Destroy(sibling);
        scene.Destroy(self.Object());
    };
    RunFrame();

    log.clear();
    scene.Destroy(owner);
    scene.EndFrame();
    EXPECT_THAT(Calls(log, "TearDown"), UnorderedElementsAre("Owner", "Sibling", "Effect"));
    // A request left for the next frame would keep Effect alive and give a count of 1.
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(scene.Find("Effect"), nullptr);
}

TEST_F(Destroy, ObjectsGivenToADyingParentGoWithIt) {
    engine::GameObject& parent = scene.CreateObject("Parent");
    engine::GameObject& mover = scene.CreateObject("Mover");
    mover.AddComponent<Recorder>(log, "Mover");
    scene.CreateObject("Watcher").AddComponent<Recorder>(log, "Watcher");
    RunFrame();

    scene.Destroy(parent);
    // Made or moved under the parent after the call, in the same frame.
    scene.CreateObject("Late", &parent).AddComponent<Recorder>(log, "Late");
    // Moving under a pending parent makes the mover pending at once, as the next line checks, not
    // just at the end of the frame.
    mover.SetParent(&parent);
    EXPECT_TRUE(mover.IsDestroyPending());
    log.clear();
    RunFrame();
    // Late was pending before any set-up pass reached it, so it has no tear-down to run. Mover had
    // its set-up in the first frame and does.
    EXPECT_THAT(Calls(log, "TearDown"), ElementsAre("Mover"));
    EXPECT_EQ(scene.Find("Late"), nullptr);
    EXPECT_EQ(scene.Find("Mover"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 1u);

    log.clear();
    RunFrame();  // nothing of the dying family may still be stepped
    EXPECT_THAT(log, ElementsAre("Watcher.PhysicsStep", "Watcher.Update", "Watcher.LateUpdate"));
}

TEST_F(Destroy, ChildMovedOutFromUnderADyingParentIsStillDestroyed) {
    // Once pending, an object stays pending: it has already stopped being stepped.
    engine::GameObject& parent = scene.CreateObject("Parent");
    engine::GameObject& child = scene.CreateObject("Child", &parent);
    engine::GameObject& keeper = scene.CreateObject("Keeper");
    child.AddComponent<Recorder>(log, "Child");
    RunFrame();

    scene.Destroy(parent);
    // The child became pending together with its parent, and the move does not rescue it. It must
    // then be released from Keeper's child list, not from that of the parent it left.
    child.SetParent(&keeper);
    log.clear();
    scene.EndFrame();
    EXPECT_THAT(log, ElementsAre("Child.TearDown"));
    EXPECT_EQ(scene.Find("Child"), nullptr);
    // A released child left in this list would be a dangling pointer.
    EXPECT_THAT(Kids(keeper), IsEmpty());
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST_F(Destroy, ChildMovedInAndOutOfADyingParentIsReleasedOnce) {
    engine::GameObject& parent = scene.CreateObject("Parent");
    engine::GameObject& child = scene.CreateObject("Child", &parent);
    engine::GameObject& keeper = scene.CreateObject("Keeper");
    scene.Destroy(parent);
    // Three moves out, in and out again, with the child pending throughout. Entering the dying
    // parent a second time must not queue it for a second release.
    child.SetParent(&keeper);
    child.SetParent(&parent);
    child.SetParent(&keeper);
    scene.EndFrame();
    // Keeper alone remains.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    EXPECT_THAT(Kids(keeper), IsEmpty());
}

TEST_F(Destroy, ReusedSlotDoesNotRevealTheNewObjectToOldReferences) {
    std::vector<engine::ObjectHandle> old;
    std::vector<engine::ObjectRef> oldRefs;
    // Three objects a round; the check below compares each old slot index with each new one, so
    // the order in which slots are handed out again doesn't matter.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& o = scene.CreateObject("Old");
        old.push_back(o.Handle());
        oldRefs.emplace_back(&o);
        scene.Destroy(o);
    }
    scene.EndFrame();

    std::vector<engine::GameObject*> fresh;
    for (int i = 0; i < 3; ++i)
        fresh.push_back(&scene.CreateObject("New"));
    bool reused = false;
    for (std::size_t i = 0; i < old.size(); ++i) {
        // The old handle may carry the index of a slot that now holds a new object. Matching by
        // index alone would return that stranger.
        EXPECT_EQ(scene.Get(old[i]), nullptr);
        EXPECT_FALSE(oldRefs[i]);
        for (engine::GameObject* o : fresh)
            reused |= o->Handle().index == old[i].index;
    }
    // Guards the test itself: if no slot were reused, the checks above would pass without testing
    // anything.
    EXPECT_TRUE(reused) << "the slots were not reused, so this test shows nothing";
    for (engine::GameObject* o : fresh)
        EXPECT_EQ(scene.Get(o->Handle()), o);
}

TEST_F(Destroy, NullHandlesAndRefsResolveToNothing) {
    scene.CreateObject("Anything");
    // One object exists here, so a default handle must not be mistaken for a handle to the first
    // slot.
    EXPECT_EQ(scene.Get(engine::ObjectHandle{}), nullptr);
    EXPECT_TRUE(engine::ObjectHandle{}.IsNull());
    EXPECT_FALSE(engine::ObjectRef{});
    EXPECT_FALSE(engine::Ref<Recorder>{});
    // An index far beyond the single object created has to give null, not a read outside the
    // storage.
    EXPECT_EQ(scene.Get(engine::ObjectHandle{1000, 1}), nullptr);
}

}  // namespace
}  // namespace scene_test
