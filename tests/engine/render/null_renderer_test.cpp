/*
 * Renders small hand-built scenes and checks what the null renderer records for a frame: the
 * camera chosen, the mesh renderers left after culling, and the data each item and the frame
 * carry. A test fills the fixture's scene, then calls Frame() or Drawn(); both render the scene
 * again, so a change made between two calls shows in the later result. Frame() hands back a
 * reference into the renderer, so a frame's values are checked before the next render. Mesh
 * renderers and cameras are told apart by address, which is why tests keep the references that the
 * helpers return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/render/renderer.h"
#include "render_scene_fixture.h"

namespace {

using engine::Vec3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class NullRendererTest : public render_test::RenderSceneTest {
protected:
    // Each call renders once and so also raises FrameCount(), which the draw list test relies on.
    const engine::FrameDraws& Frame() {
        renderer.Render(scene, kWidth, kHeight);
        return renderer.LastFrame();
    }
    // The renderers drawn this frame, in no particular order.
    std::set<const engine::MeshRenderer*> Drawn() {
        // A set drops repeats as well as order: a renderer listed twice would look the same here
        // as one listed once. Tests that care about the number check items.size().
        std::set<const engine::MeshRenderer*> drawn;
        for (const engine::DrawItem& item : Frame().items)
            drawn.insert(item.renderer);
        return drawn;
    }

    engine::NullRenderer renderer;
};

TEST_F(NullRendererTest, TheEnabledCameraOfHighestDepthRenders) {
    engine::Camera& low = AddCamera("low", {0, 0, 0});
    engine::Camera& high = AddCamera("high", {0, 0, 0});
    engine::Camera& highest = AddCamera("highest but off", {0, 0, 0});
    engine::Camera& hidden = AddCamera("highest but hidden", {0, 0, 0});
    low.depth = -1;
    high.depth = 5;
    highest.depth = 9;
    hidden.depth = 10;
    // Depths 9 and 10 are now out of the running, one through its component and one through its
    // object, so 5 beats -1.
    highest.SetEnabled(false);
    hidden.Object().SetActive(false);
    EXPECT_EQ(Frame().camera, &high);

    highest.SetEnabled(true);
    EXPECT_EQ(Frame().camera, &highest);
    // With depths 5, 9 and 10 all off, the camera at -1 draws: a negative depth is a rank like any
    // other and does not switch a camera off.
    high.Object().SetActive(false);
    highest.SetEnabled(false);
    EXPECT_EQ(Frame().camera, &low);
}

TEST_F(NullRendererTest, EqualDepthGoesToTheEarlierCamera) {
    // Neither depth is set, so both cameras keep the default and the order of creation alone
    // decides.
    engine::Camera& first = AddCamera("first", {0, 0, 0});
    AddCamera("second", {0, 0, 0});
    EXPECT_EQ(Frame().camera, &first);
}

TEST_F(NullRendererTest, WithoutACameraNothingIsDrawn) {
    AddMesh("box", {0, 0, 5}, cube);
    engine::Camera& camera = AddCamera("camera", {0, 0, 0});
    camera.SetEnabled(false);
    const engine::FrameDraws& frame = Frame();
    EXPECT_EQ(frame.camera, nullptr);
    EXPECT_TRUE(frame.items.empty());
}

TEST_F(NullRendererTest, AGameRunWithoutAWindowKeepsOnlyTheFrameSize) {
    AddMesh("box", {0, 0, 5}, cube);
    AddCamera("camera", {0, 0, 0});
    // With listing off the frame is still counted and its size kept, but no camera is recorded
    // even though the scene has an active one with a box straight ahead of it.
    engine::NullRenderer headless(/*listDraws=*/false);
    headless.Render(scene, 320, 200);
    EXPECT_EQ(headless.LastFrame().width, 320);
    EXPECT_EQ(headless.LastFrame().height, 200);
    EXPECT_EQ(headless.LastFrame().camera, nullptr);
    EXPECT_TRUE(headless.LastFrame().items.empty());
    EXPECT_EQ(headless.FrameCount(), 1u);
    EXPECT_EQ(Frame().items.size(), 1u);  // the listing renderer sees the same box
}

TEST_F(NullRendererTest, OnlyEnabledRenderersWithAMeshOnActiveObjectsAreDrawn) {
    AddCamera("camera", {0, 0, 0});
    // Every mesh here stands at the same visible spot, so a missing one was left out for its state
    // and not by culling.
    engine::MeshRenderer& shown = AddMesh("shown", {0, 0, 5}, cube);
    engine::MeshRenderer& disabled = AddMesh("disabled", {0, 0, 5}, cube);
    disabled.SetEnabled(false);
    engine::MeshRenderer& inactive = AddMesh("inactive", {0, 0, 5}, cube);
    inactive.Object().SetActive(false);
    // The child is never switched off itself; it drops out because its parent is inactive.
    engine::GameObject& hiddenParent = scene.CreateObject("hidden parent");
    hiddenParent.SetActive(false);
    AddMesh("under a hidden parent", {0, 0, 5}, cube, {}, &hiddenParent);
    // A null mesh and a mesh with no content are both skipped without an error.
    AddMesh("no mesh", {0, 0, 5}, nullptr);
    AddMesh("empty mesh", {0, 0, 5}, engine::Share(engine::Mesh{}));
    EXPECT_EQ(Drawn(), (std::set<const engine::MeshRenderer*>{&shown}));

    inactive.Object().SetActive(true);
    disabled.SetEnabled(true);
    EXPECT_EQ(Drawn(), (std::set<const engine::MeshRenderer*>{&shown, &inactive, &disabled}));
}

// Culling on the CPU: what lies wholly outside the view frustum is left out of the list,
// including what lies beyond the far clipping distance.
TEST_F(NullRendererTest, OnlyWhatTheFrustumTouchesIsListed) {
    engine::Camera& camera = AddCamera("camera", {0, 10, 0}, {0, 90, 0});  // looking along +x
    camera.farClip = 300.0f;
    camera.fieldOfView = 60.0f;
    struct Case {
        const char* name;
        Vec3 position;
        bool drawn;
    };
    // The box reaches 0.5 from its centre. With a 60 degree vertical view, the upper edge at
    // distance 50 is 50 * tan(30°), about 28.87, above the camera. The "edge of the view" box has
    // its centre 0.4 higher than that, so a test of centres alone would drop it, yet its underside
    // is 0.1 inside the view.
    const Case cases[] = {
        {"ahead", {50, 10, 0}, true},
        {"just inside far", {299, 10, 0}, true},
        {"beyond far", {310, 10, 0}, false},
        {"behind", {-20, 10, 0}, false},
        {"far to the left", {20, 10, 80}, false},
        {"far above", {20, 80, 0}, false},
        {"edge of the view", {50, 10 + 50 * std::tan(glm::radians(30.0f)) + 0.4f, 0}, true},
        {"nearer than near", {0.1f, 10, 0}, true},  // the unit box reaches into the frustum
    };
    // Filled in the order of the cases, so that index i names the same object in both lists below.
    std::vector<engine::MeshRenderer*> renderers;
    for (const Case& c : cases)
        renderers.push_back(&AddMesh(c.name, c.position, cube));
    const std::set<const engine::MeshRenderer*> drawn = Drawn();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(drawn.contains(renderers[i]), cases[i].drawn) << cases[i].name;
}

// A large object whose centre lies beyond the far distance but that reaches into the view is
// drawn (the GPU clips the rest); scale counts.
TEST_F(NullRendererTest, BigObjectsReachingIntoTheViewAreListed) {
    engine::Camera& camera = AddCamera("camera", {0, 0, 0});
    camera.farClip = 100.0f;
    // Scaled by 100, the box runs from z = 80 to z = 180 and crosses the far distance of 100. The
    // unscaled one at the same place starts at 129.5 and is culled.
    engine::MeshRenderer& ground = AddMesh("ground", {0, 0, 130}, cube);
    ground.Object().GetTransform().SetLocalScale({100, 1, 100});
    AddMesh("small", {0, 0, 130}, cube);
    EXPECT_EQ(Drawn(), (std::set<const engine::MeshRenderer*>{&ground}));
}

TEST_F(NullRendererTest, ItemsCarryPlacementAndMaterialColour) {
    // The camera stands back at z = -10 so that the two boxes at the origin are in front of it and
    // all three are listed.
    AddCamera("camera", {0, 0, -10});
    auto material = std::make_shared<const engine::Material>(
        engine::Material{.baseColor = {0.1f, 0.2f, 0.3f, 1},
                         .accentColor = {0.9f, 0.8f, 0.7f, 1},
                         .glossiness = 0.6f});
    engine::MeshRenderer& body = AddMesh("body", {1, 2, 3}, cube, material);
    body.Object().GetTransform().SetLocalScale({2, 2, 2});
    engine::MeshRenderer& trim = AddMesh("trim", {0, 0, 0}, cube, material);
    trim.slot = engine::MaterialSlot::Accent;
    AddMesh("plain", {0, 0, 0}, cube);

    const engine::FrameDraws& frame = Frame();
    ASSERT_EQ(frame.items.size(), 3u);
    for (const engine::DrawItem& item : frame.items) {
        EXPECT_EQ(item.mesh, cube.get());
        if (item.renderer == &body) {
            EXPECT_EQ(item.tint, material->baseColor);
            EXPECT_FLOAT_EQ(item.glossiness, 0.6f);
            // The box corner at 0.5 is scaled by 2 and then moved by (1, 2, 3): 0.5 * 2 + 1 = 2,
            // and likewise 3 and 4. Moving before scaling would give 3, 5 and 7.
            const engine::Vec4 corner = item.model * engine::Vec4(0.5f, 0.5f, 0.5f, 1.0f);
            EXPECT_NEAR(corner.x, 2.0f, 1e-5f);
            EXPECT_NEAR(corner.y, 3.0f, 1e-5f);
            EXPECT_NEAR(corner.z, 4.0f, 1e-5f);
        } else if (item.renderer == &trim) {
            EXPECT_EQ(item.tint, material->accentColor);
        } else {
            EXPECT_EQ(item.tint, engine::Color{});  // no material: white
        }
    }
    EXPECT_NEAR(frame.cameraPosition.z, -10.0f, 1e-5f);
}

// Copies of one mesh sit together in the list, so a backend draws them in one go.
TEST_F(NullRendererTest, ItemsAreGroupedByMesh) {
    AddCamera("camera", {0, 0, -20});
    const engine::SharedMesh ball = engine::Share(engine::MakeSphere());
    // Every third object is a ball, so the meshes alternate in creation order and a list left in
    // that order would change mesh many times.
    for (int i = 0; i < 12; ++i)
        AddMesh("thing", {static_cast<float>(i % 4) - 2, 0, static_cast<float>(i)},
                i % 3 == 0 ? ball : cube);
    const engine::FrameDraws& frame = Frame();
    ASSERT_EQ(frame.items.size(), 12u);
    int changes = 0;
    // Counts the neighbours whose meshes differ. Two meshes in two unbroken runs, 4 balls and 8
    // boxes, meet exactly once.
    for (std::size_t i = 1; i < frame.items.size(); ++i)
        changes += frame.items[i].mesh != frame.items[i - 1].mesh;
    EXPECT_EQ(changes, 1);
}

TEST_F(NullRendererTest, SettingsComeFromTheFirstActiveRenderSettings) {
    AddCamera("camera", {0, 0, 0});
    EXPECT_FALSE(Frame().settings.fog.enabled);  // none in the scene: the defaults

    // Created first but inactive, so it has to be passed over; its fog end of 111 would show up
    // below if it were used.
    auto& hidden = scene.CreateObject("hidden").AddComponent<engine::RenderSettings>();
    hidden.settings.fog.enabled = true;
    hidden.settings.fog.end = 111;
    hidden.Object().SetActive(false);
    auto& shown = scene.CreateObject("shown").AddComponent<engine::RenderSettings>();
    shown.settings.fog.enabled = true;
    shown.settings.fog.start = 20;
    shown.settings.fog.end = 80;
    shown.settings.ambient = {0.5f, 0.5f, 0.5f, 1};

    const engine::SceneSettings& settings = Frame().settings;
    EXPECT_TRUE(settings.fog.enabled);
    EXPECT_FLOAT_EQ(settings.fog.start, 20);
    EXPECT_FLOAT_EQ(settings.fog.end, 80);
    EXPECT_EQ(settings.ambient, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

// The list keeps its storage: a steady frame does not reallocate it.
TEST_F(NullRendererTest, TheDrawListIsReused) {
    AddCamera("camera", {0, 0, -20});
    for (int i = 0; i < 50; ++i)
        AddMesh("box", {0, 0, static_cast<float>(i)}, cube);
    // The first frame gives the list its storage. The five after it must return the same address,
    // which makes six frames in all.
    const engine::DrawItem* storage = Frame().items.data();
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(Frame().items.data(), storage);
    EXPECT_EQ(renderer.FrameCount(), 6u);
}

}  // namespace
