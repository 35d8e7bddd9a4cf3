// The 2D pass between two frames of the real 3D renderer: the interface lands over the scene,
// and the next 3D frame comes out the same as if no interface had been drawn (no scissor,
// blending or depth state left behind that the 3D pass does not set itself).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_generators.h"
#include "engine/render/mesh_renderer.h"
#include "ui_gl_fixture.h"

namespace ui_gl_test {
namespace {

using engine::RectDef;
using engine::Vec2;

class OverScene : public GlUiTest {
protected:
    std::unique_ptr<engine::GlRenderer> scene3d;

    void SetUp() override {
        GlUiTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::string error;
        scene3d = engine::GlRenderer::Create(error);
        ASSERT_NE(scene3d, nullptr) << error;
        engine::GameObject& eye = scene.CreateObject("camera");
        eye.GetTransform().SetPosition({0, 0, -6});
        eye.AddComponent<engine::Camera>().clearColor = {0.1f, 0.2f, 0.3f, 1.0f};
        scene.CreateObject("box").AddComponent<engine::MeshRenderer>(
            engine::Share(engine::MakeBox()),
            std::make_shared<const engine::Material>(
                engine::Material{.baseColor = {0.9f, 0.5f, 0.2f, 1}}));
    }
    std::vector<std::uint8_t> Render3d() {
        scene3d->Render(scene, kWidth, kHeight);
        std::vector<std::uint8_t> rgba;
        scene3d->ReadPixels(kWidth, kHeight, rgba);
        return rgba;
    }
};

TEST_F(OverScene, InterfaceOverTheSceneLeavesTheNextFrameAlone) {
    REQUIRE_UI_FONTS();
    const std::vector<std::uint8_t> alone = Render3d();

    // Over the box's middle: a half-white block cut by a mask, so that the last scissor the
    // pass sets is a small one (as a scroll view's last item leaves it).
    engine::GameObject& c = engine::CreateCanvas(scene, "Canvas").Object();
    engine::CreateScrollView(scene, c, "List",
                             RectDef::At(Vec2{0, 0}, Vec2{20, 20}, Vec2{200, 150}), 400.0f);
    engine::RectTransform& mask =
        engine::CreateRect(scene, c, "Mask", RectDef::At(Vec2{0.5f}, Vec2{0}, Vec2{100, 100}));
    mask.Object().AddComponent<engine::RectMask>();
    engine::CreateImage(scene, mask.Object(), "Veil", RectDef::Fill(-50.0f), "",
                        engine::Color{1, 1, 1, 0.5f});
    frameLoop.systems = {.ui = &ui,
                         .renderer = scene3d.get(),
                         .uiRenderer = renderer.get(),
                         .screenWidth = kWidth,
                         .screenHeight = kHeight};
    frameLoop.Run(1.0f / 60.0f);
    const Pixels& f = Read();
    const std::uint8_t* under = &alone[(static_cast<std::size_t>(360) * kWidth + 640) * 4];
    ASSERT_FALSE(Near(Rgb{under[0], under[1], under[2]}, Rgb{26, 51, 77}, 4)) << "the box is there";
    const Rgb veiled{(under[0] + 255) / 2, (under[1] + 255) / 2, (under[2] + 255) / 2};
    EXPECT_PRED3(Near, f.At(640, 360), veiled, 3) << Show(f.At(640, 360));
    // Past the mask (but inside the veil's own rect) the scene shows as it was.
    const std::uint8_t* below = &alone[(static_cast<std::size_t>(300) * kWidth + 640) * 4];
    EXPECT_EQ(f.At(640, 300), (Rgb{below[0], below[1], below[2]}));

    // The next 3D frame, with no interface: the same picture as before any was drawn.
    const std::vector<std::uint8_t> after = Render3d();
    ASSERT_EQ(after.size(), alone.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
        differing += after[i] != alone[i];
    EXPECT_EQ(differing, 0u);
}

}  // namespace
}  // namespace ui_gl_test
