// The scene's lists of components by type: what a list holds after attaching, cloning,
// destroying and loading, and that it keeps the scene order (objects by creation, then each
// object's components by attachment). Every case runs twice: once with the list asked for before
// the scene changes (the scene keeps it up to date, and the view taken then follows), and once
// asked for only afterwards (the list starts from what the scene holds); both must agree.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "scene_fixture.h"

namespace scene_test {
namespace {

using ::testing::ElementsAreArray;

// A subclass is listed with its base type.
class LoudRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

struct Objects {
    engine::Scene& scene;
    Log& log;

    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene.CreateObject(name, parent);
    }
    Recorder& Add(engine::GameObject& object, const std::string& label) {
        return object.AddComponent<Recorder>(log, label);
    }
    engine::GameObject& Named(const std::string& name) { return *scene.Find(name); }
};

struct ListCase {
    std::string name;
    std::function<void(Objects&)> act;    // before the frame ends
    std::vector<std::string> beforeEnd;   // the list then, as "object:label"
    std::vector<std::string> afterFrame;  // after one more whole frame
};

std::vector<std::string> Listed(const engine::ComponentList<Recorder>& list) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < list.Size(); ++i)
        entries.push_back(list[i].Object().Name() + ":" + list[i].label);
    return entries;
}

const ListCase kCases[] = {
    {"CreationOrderOfObjectsThenAttachmentOrder",
     [](Objects& o) {
         engine::GameObject& a = o.Make("A");
         engine::GameObject& b = o.Make("B");
         o.Add(b, "b1");
         o.Add(a, "a1");
         o.Add(b, "b2");
         o.Add(a, "a2");
     },
     {"A:a1", "A:a2", "B:b1", "B:b2"},
     {"A:a1", "A:a2", "B:b1", "B:b2"}},
    {"SubclassesAreListedOtherTypesAreNot",
     [](Objects& o) {
         engine::GameObject& a = o.Make("A");
         a.AddComponent<Pinned>();
         a.AddComponent<LoudRecorder>(o.log, "loud");
         o.Add(a, "plain");
     },
     {"A:loud", "A:plain"},
     {"A:loud", "A:plain"}},
    {"InactiveObjectsAndDisabledComponentsStayListed",
     [](Objects& o) {
         engine::GameObject& parent = o.Make("Parent");
         engine::GameObject& child = o.Make("Child", &parent);
         o.Add(child, "c");
         parent.SetActive(false);
         o.Add(o.Make("D"), "d").SetEnabled(false);
     },
     {"Child:c", "D:d"},
     {"Child:c", "D:d"}},
    {"DestroyedObjectsStayListedUntilTheEndOfTheFrame",
     [](Objects& o) {
         engine::GameObject& a = o.Make("A");
         o.Add(a, "a");
         engine::GameObject& b = o.Make("B");
         o.Add(b, "b");
         o.Add(o.Make("BChild", &b), "bc");
         o.Add(o.Make("C"), "c");
         o.scene.Destroy(b);
     },
     {"A:a", "B:b", "BChild:bc", "C:c"},
     {"A:a", "C:c"}},
    {"DestroyedFromInsideAStep",
     [](Objects& o) {
         o.Add(o.Make("A"), "a").onUpdate = [&o](Recorder&) {
             if (engine::GameObject* b = o.scene.Find("B")) o.scene.Destroy(*b);
         };
         o.Add(o.Make("B"), "b");
     },
     {"A:a", "B:b"},
     {"A:a"}},
    {"ClonesComeAfterEveryOlderObject",
     [](Objects& o) {
         engine::GameObject& a = o.Make("A");
         o.Add(a, "a");
         o.Add(o.Make("AChild", &a), "ac");
         o.Add(o.Make("B"), "b");
         a.AddComponent<Pinned>();
         o.scene.Clone(a);
     },
     {"A:a", "AChild:ac", "B:b", "A(Clone):a", "AChild:ac"},
     {"A:a", "AChild:ac", "B:b", "A(Clone):a", "AChild:ac"}},
    {"AddedDuringASetUpToAnOlderObject",
     [](Objects& o) {
         o.Add(o.Make("A"), "a1");
         o.Add(o.Make("B"), "b").onSetUp = [&o](Recorder&) { o.Add(o.Named("A"), "a2"); };
     },
     {"A:a1", "B:b"},
     {"A:a1", "A:a2", "B:b"}},
};

class TypeList : public SceneTest,
                 public ::testing::WithParamInterface<std::tuple<ListCase, bool>> {};

TEST_P(TypeList, HoldsTheScenesComponentsInSceneOrder) {
    const auto& [c, askFirst] = GetParam();
    Objects objects{scene, log};
    // Objects made first and freed one a frame: the case's objects reuse their slots in reverse,
    // yet the order is the order of creation.
    std::vector<engine::GameObject*> old;
    for (const char* name : {"Old1", "Old2", "Old3"})
        old.push_back(&scene.CreateObject(name));
    for (engine::GameObject* o : old) {
        scene.Destroy(*o);
        RunFrame();
    }

    if (askFirst) {
        const engine::ComponentList<Recorder> early = scene.ComponentsOfType<Recorder>();
        c.act(objects);
        EXPECT_THAT(Listed(early), ElementsAreArray(c.beforeEnd));
        RunFrame();
        EXPECT_THAT(Listed(early), ElementsAreArray(c.afterFrame));
    } else {
        c.act(objects);
        EXPECT_THAT(Listed(scene.ComponentsOfType<Recorder>()), ElementsAreArray(c.beforeEnd));
        RunFrame();
        EXPECT_THAT(Listed(scene.ComponentsOfType<Recorder>()), ElementsAreArray(c.afterFrame));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeList,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<ListCase, bool>>& test) {
                             return std::get<0>(test.param).name +
                                    (std::get<1>(test.param) ? "_Kept" : "_Started");
                         });

// Lists of several types side by side: a type first attached while only another type's list
// existed is still listed once its own list starts.
TEST_F(SceneTest, ListsOfSeveralTypesEachHoldTheirOwn) {
    const engine::ComponentList<Pinned> pinned = scene.ComponentsOfType<Pinned>();
    engine::GameObject& a = scene.CreateObject("A");
    a.AddComponent<Recorder>(log, "a1");
    const engine::ComponentList<Recorder> recorders = scene.ComponentsOfType<Recorder>();
    a.AddComponent<Pinned>();
    a.AddComponent<Recorder>(log, "a2");
    scene.CreateObject("B").AddComponent<LoudRecorder>(log, "b");
    EXPECT_THAT(Listed(recorders), ElementsAreArray({"A:a1", "A:a2", "B:b"}));
    ASSERT_EQ(pinned.Size(), 1u);
    EXPECT_EQ(&pinned[0].Object(), &a);
}

// Loading a scene empties every list; the next scene's components are listed afresh.
TEST_F(SceneTest, LoadingASceneEmptiesTheLists) {
    scene.SetBuilders({
        {1, [this](engine::Scene& s) { s.CreateObject("X").AddComponent<Recorder>(log, "x"); }},
        {2, [this](engine::Scene& s) { s.CreateObject("Y").AddComponent<Recorder>(log, "y"); }},
    });
    ASSERT_TRUE(scene.LoadNow(1));
    const engine::ComponentList<Recorder> list = scene.ComponentsOfType<Recorder>();
    EXPECT_THAT(Listed(list), ElementsAreArray({"X:x"}));
    ASSERT_TRUE(scene.RequestLoad(2));
    RunFrame();
    EXPECT_THAT(Listed(list), ElementsAreArray({"Y:y"}));
    // A tear-down that adds to the dying scene leaves nothing behind either.
    RunFrame();
    list[0].onTearDown = [this](Recorder& r) { r.Object().AddComponent<Recorder>(log, "late"); };
    ASSERT_TRUE(scene.LoadNow(1));
    EXPECT_THAT(Calls(log, "TearDown"), ElementsAreArray({"x", "y"}));
    EXPECT_THAT(Listed(list), ElementsAreArray({"X:x"}));
}

}  // namespace
}  // namespace scene_test
