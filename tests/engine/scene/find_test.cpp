// Lookups by name and tag see only objects active in the hierarchy, give the earliest created
// first, and stay right as objects are renamed, retagged, cloned, destroyed and reloaded.

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace scene_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Find = SceneTest;

// Every lookup at once, so each case checks that they agree.
struct Seen {
    // Null when nothing matches, otherwise the earliest created match.
    engine::GameObject* byName;
    engine::GameObject* byTag;
    std::vector<engine::GameObject*> allByTag;
    std::vector<engine::GameObject*> allNamed;
};

// FindAllNamed appends to the list it is given, so allNamed starts out empty.
Seen Look(const engine::Scene& scene, const char* name, const char* tag) {
    Seen seen{scene.Find(name), scene.FindWithTag(tag), scene.FindAllWithTag(tag), {}};
    scene.FindAllNamed(name, seen.allNamed);
    return seen;
}

// The three flags are each object's own; visible is expected only where all three are true, since
// one inactive ancestor is enough to hide the target.
struct ActivityCase {
    const char* name;
    bool rootActive, middleActive, targetActive;
    bool visible;
};

class FindActivity : public SceneTest, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(FindActivity, SeesOnlyObjectsActiveInTheHierarchy) {
    const ActivityCase& c = GetParam();
    engine::GameObject& root = scene.CreateObject("Root");
    engine::GameObject& middle = scene.CreateObject("Middle", &root);
    engine::GameObject& target = scene.CreateObject("Target", &middle);
    target.SetTag("Goal");
    // The flags change after the target has its name and tag, so the lookups have to judge
    // activity when asked and not when the object was named or tagged.
    root.SetActive(c.rootActive);
    middle.SetActive(c.middleActive);
    target.SetActive(c.targetActive);

    const Seen seen = Look(scene, "Target", "Goal");
    engine::GameObject* expected = c.visible ? &target : nullptr;
    EXPECT_EQ(seen.byName, expected);
    EXPECT_EQ(seen.byTag, expected);
    // The lists must agree with the single lookups: one entry when visible, none otherwise.
    EXPECT_EQ(seen.allByTag.size(), c.visible ? 1u : 0u);
    EXPECT_EQ(seen.allNamed.size(), c.visible ? 1u : 0u);
    EXPECT_EQ(middle.FindChild("Target"), &target);  // direct children are found regardless

    // Waking the whole chain makes it visible again: activity is not baked into the index.
    root.SetActive(true);
    // Some of these calls set a flag that is already on; they are made regardless so that every
    // case ends with the same active chain.
    middle.SetActive(true);
    target.SetActive(true);
    EXPECT_EQ(scene.Find("Target"), &target);
    EXPECT_EQ(scene.FindWithTag("Goal"), &target);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindActivity,
                         ::testing::Values(ActivityCase{"AllActive", true, true, true, true},
                                           ActivityCase{"InactiveSelf", true, true, false, false},
                                           ActivityCase{"InactiveParent", true, false, true, false},
                                           ActivityCase{"InactiveRoot", false, true, true, false}),
                         CaseName{});

TEST_F(Find, FirstIsTheEarliestCreatedEvenAfterRenamesAndRetags) {
    engine::GameObject& first = scene.CreateObject("Gate");
    engine::GameObject& second = scene.CreateObject("Other");
    engine::GameObject& third = scene.CreateObject("Gate");
    third.SetTag("Ring");
    // Tagged after the third object on purpose. If tagging order decided, the third would lead the
    // list; creation order puts the first one there.
    first.SetTag("Ring");
    EXPECT_EQ(scene.Find("Gate"), &first);

    // Renamed and retagged later, but made in between: it sorts in between.
    second.SetName("Gate");
    // Last to get both the name and the tag, yet expected second in both lists.
    second.SetTag("Ring");
    std::vector<engine::GameObject*> named;
    scene.FindAllNamed("Gate", named);
    EXPECT_THAT(named, ElementsAre(&first, &second, &third));
    EXPECT_THAT(scene.FindAllWithTag("Ring"), ElementsAre(&first, &second, &third));
    // A rename must also drop the old entry, or the object would still answer to "Other".
    EXPECT_EQ(scene.Find("Other"), nullptr);

    first.SetActive(false);
    // The first gate keeps its name but is inactive, so the lookup moves on to the next one
    // instead of giving up.
    EXPECT_EQ(scene.Find("Gate"), &second);
    EXPECT_EQ(scene.FindWithTag("Ring"), &second);

    second.SetName("Renamed");
    third.SetTag("Untagged");
    EXPECT_EQ(scene.Find("Renamed"), &second);
    // The first gate is inactive and the second is now called "Renamed", which leaves the third.
    EXPECT_EQ(scene.Find("Gate"), &third);
    EXPECT_THAT(scene.FindAllWithTag("Ring"), ElementsAre(&second));
    // "Untagged" can be looked up like any other tag. The other two objects carry "Ring", so the
    // third is the single match.
    EXPECT_EQ(scene.FindWithTag("Untagged"), &third);
}

TEST_F(Find, AppendingLookupsKeepWhatWasAlreadyInTheList) {
    engine::GameObject& a = scene.CreateObject("A");
    engine::GameObject& b = scene.CreateObject("B");
    b.SetTag("T");
    // The list starts with an object that matches neither lookup, so a lookup that cleared it
    // first would lose that entry.
    std::vector<engine::GameObject*> out{&a};
    scene.FindAllWithTag("T", out);
    scene.FindAllNamed("B", out);
    // b appears twice because each lookup appends its own match without checking for duplicates.
    EXPECT_THAT(out, ElementsAre(&a, &b, &b));
}

TEST_F(Find, NewObjectsAreUntagged) {
    engine::GameObject& a = scene.CreateObject("A");
    EXPECT_EQ(a.Tag(), "Untagged");
    EXPECT_EQ(scene.FindWithTag("Untagged"), &a);
}

TEST_F(Find, ClonesAreIndexedUnderTheirNamesAndTags) {
    engine::GameObject& drone = scene.CreateObject("Drone");
    drone.SetTag("Player");
    engine::GameObject& rotor = scene.CreateObject("Rotor", &drone);
    rotor.SetTag("Part");

    engine::GameObject& copy = scene.Clone(drone);
    EXPECT_EQ(copy.Name(), "Drone(Clone)");
    EXPECT_EQ(scene.Find("Drone(Clone)"), &copy);
    // Names match as a whole: "Drone" does not find "Drone(Clone)", even though one begins with
    // the other.
    EXPECT_EQ(scene.Find("Drone"), &drone);
    std::vector<engine::GameObject*> named;
    scene.FindAllNamed("Drone", named);
    EXPECT_THAT(named, ElementsAre(&drone));

    std::vector<engine::GameObject*> rotors;
    scene.FindAllNamed("Rotor", rotors);
    // An ASSERT, since both entries are used below.
    ASSERT_EQ(rotors.size(), 2u);
    EXPECT_EQ(rotors[0], &rotor);
    // Both rotors share one name; the copy was made later, so it comes second, and its parent
    // tells the two apart.
    EXPECT_EQ(rotors[1]->Parent(), &copy);
    EXPECT_THAT(scene.FindAllWithTag("Player"), ElementsAre(&drone, &copy));
    EXPECT_THAT(scene.FindAllWithTag("Part"), ElementsAre(&rotor, rotors[1]));
}

TEST_F(Find, DestroyedObjectsAreFoundUntilTheEndOfTheFrame) {
    engine::GameObject& gate = scene.CreateObject("Gate");
    gate.SetTag("Ring");
    engine::GameObject& inner = scene.CreateObject("Inner", &gate);
    scene.Destroy(gate);
    // Pending objects still answer lookups, the child as well as the object that was named in the
    // destroy.
    EXPECT_EQ(scene.Find("Gate"), &gate);
    EXPECT_EQ(scene.Find("Inner"), &inner);
    scene.EndFrame();
    EXPECT_EQ(scene.Find("Gate"), nullptr);
    EXPECT_EQ(scene.Find("Inner"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Ring"), nullptr);
    EXPECT_THAT(scene.FindAllWithTag("Ring"), IsEmpty());

    // A new object under the same name is found, not confused with the old one.
    engine::GameObject& again = scene.CreateObject("Gate");
    EXPECT_EQ(scene.Find("Gate"), &again);
}

TEST_F(Find, ReloadForgetsThePreviousScene) {
    // Each builder is paired with the number that LoadNow takes and fills the scene from scratch
    // when that number is loaded.
    scene.SetBuilders({{1, [](engine::Scene& s) { s.CreateObject("Menu").SetTag("UI"); }},
                       {2, [](engine::Scene& s) { s.CreateObject("Race"); }}});
    ASSERT_TRUE(scene.LoadNow(1));
    engine::GameObject* menu = scene.Find("Menu");
    ASSERT_NE(menu, nullptr);
    // The handle is kept by value because the menu pointer dangles after the next load.
    const engine::ObjectHandle handle = menu->Handle();

    ASSERT_TRUE(scene.LoadNow(2));
    EXPECT_EQ(scene.Find("Menu"), nullptr);
    EXPECT_EQ(scene.FindWithTag("UI"), nullptr);
    // Race may now stand in the slot Menu had; the old handle must not lead to it.
    EXPECT_EQ(scene.Get(handle), nullptr);
    EXPECT_NE(scene.Find("Race"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 1u);

    int visited = 0;
    // The walk over all objects must agree with ObjectCount and pass over anything left from the
    // first scene.
    scene.ForEachObject([&visited](engine::GameObject&) { ++visited; });
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace scene_test
