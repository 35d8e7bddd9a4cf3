// Scenes by index: a load asked for during a frame waits for its end, tears the old scene down,
// then builds the new one.

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace scene_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Loading : public SceneTest {
protected:
    void SetUp() override {
        // Each builder notes that it ran and makes one object with a recorder named after it.
        scene.SetBuilders({{1, [this](engine::Scene& s) { Build(s, "Menu"); }},
                           {2, [this](engine::Scene& s) { Build(s, "Race"); }}});
    }
    void Build(engine::Scene& s, const char* name) {
        log.push_back(std::string{"build "} + name);
        s.CreateObject(name).AddComponent<Recorder>(log, name);
    }
};

TEST_F(Loading, LoadNowBuildsTheSceneAndSetsItsIndex) {
    EXPECT_EQ(scene.Index(), -1);
    EXPECT_TRUE(scene.HasBuilder(1));
    EXPECT_FALSE(scene.HasBuilder(3));
    ASSERT_TRUE(scene.LoadNow(1));
    EXPECT_EQ(scene.Index(), 1);
    EXPECT_NE(scene.Find("Menu"), nullptr);
    RunFrame();
    EXPECT_THAT(log, ElementsAre("build Menu", "Menu.SetUp", "Menu.PhysicsStep", "Menu.Update",
                                 "Menu.LateUpdate"));
}

TEST_F(Loading, RequestDuringAFrameTakesEffectAtItsEnd) {
    ASSERT_TRUE(scene.LoadNow(1));
    engine::GameObject& menu = *scene.Find("Menu");
    const engine::ObjectHandle menuHandle = menu.Handle();
    RunFrame();
    bool accepted = false, stillThere = false;
    menu.GetComponent<Recorder>()->onUpdate = [&](Recorder&) { accepted = scene.RequestLoad(2); };
    menu.GetComponent<Recorder>()->onLateUpdate = [&](Recorder&) {
        stillThere = scene.Find("Menu") == &menu && scene.Index() == 1;
    };
    log.clear();

    RunFrame();
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(stillThere);
    EXPECT_THAT(log, ElementsAre("Menu.PhysicsStep", "Menu.Update", "Menu.LateUpdate",
                                 "Menu.TearDown", "build Race"));
    EXPECT_EQ(scene.Index(), 2);
    EXPECT_EQ(scene.Find("Menu"), nullptr);
    EXPECT_EQ(scene.Get(menuHandle), nullptr);
    EXPECT_NE(scene.Find("Race"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 1u);

    log.clear();
    RunFrame();  // no second load: the request was used up
    EXPECT_THAT(log,
                ElementsAre("Race.SetUp", "Race.PhysicsStep", "Race.Update", "Race.LateUpdate"));
    EXPECT_EQ(scene.Index(), 2);
}

TEST_F(Loading, UnknownIndexIsRefusedAndChangesNothing) {
    ASSERT_TRUE(scene.LoadNow(1));
    engine::GameObject* menu = scene.Find("Menu");
    RunFrame();
    log.clear();

    EXPECT_FALSE(scene.RequestLoad(7));
    EXPECT_FALSE(scene.LoadNow(-1));
    RunFrame();
    EXPECT_EQ(scene.Index(), 1);
    EXPECT_EQ(scene.Find("Menu"), menu);
    EXPECT_THAT(Calls(log, "TearDown"), IsEmpty());

    // A refused request does not cancel an earlier good one.
    ASSERT_TRUE(scene.RequestLoad(2));
    EXPECT_FALSE(scene.RequestLoad(7));
    scene.EndFrame();
    EXPECT_EQ(scene.Index(), 2);
}

TEST_F(Loading, LastRequestOfAFrameWins) {
    ASSERT_TRUE(scene.LoadNow(1));
    const engine::ObjectHandle first = scene.Find("Menu")->Handle();
    ASSERT_TRUE(scene.RequestLoad(2));
    ASSERT_TRUE(scene.RequestLoad(1));
    log.clear();
    scene.EndFrame();
    EXPECT_THAT(log, ElementsAre("build Menu"));  // never set up, so no tear-down
    EXPECT_EQ(scene.Index(), 1);
    EXPECT_EQ(scene.Find("Race"), nullptr);
    ASSERT_NE(scene.Find("Menu"), nullptr);
    EXPECT_EQ(scene.Get(first), nullptr) << "a reload makes a fresh object";
}

TEST_F(Loading, ObjectDestroyedInTheFrameOfALoadIsTornDownOnce) {
    ASSERT_TRUE(scene.LoadNow(1));
    engine::GameObject& extra = scene.CreateObject("Extra");
    extra.AddComponent<Recorder>(log, "Extra");
    RunFrame();
    log.clear();
    scene.Destroy(extra);
    scene.Destroy(*scene.Find("Menu"));
    ASSERT_TRUE(scene.RequestLoad(2));
    scene.EndFrame();
    EXPECT_THAT(log, ElementsAre("Extra.TearDown", "Menu.TearDown", "build Race"));
}

TEST_F(Loading, BuilderMayAskForTheNextLoad) {
    // A splash scene that moves straight on: the request is kept for the end of the next frame.
    scene.SetBuilders({{0, [](engine::Scene& s) { s.RequestLoad(1); }},
                       {1, [this](engine::Scene& s) { Build(s, "Menu"); }}});
    ASSERT_TRUE(scene.LoadNow(0));
    EXPECT_EQ(scene.Index(), 0);
    RunFrame();
    EXPECT_EQ(scene.Index(), 1);
    EXPECT_NE(scene.Find("Menu"), nullptr);
}

}  // namespace
}  // namespace scene_test
