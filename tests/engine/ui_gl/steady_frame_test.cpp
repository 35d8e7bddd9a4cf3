// A steady interface frame costs the 2D pass nothing: with the draw list unchanged, drawing it
// again sends nothing to the GPU and allocates nothing. This binary counts every operator new.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "counting_allocator.h"
#include "ui_gl_fixture.h"

// Under AddressSanitizer: Mesa's shader compiler (LLVM, loaded with the GL driver) keeps its own
// binding of operator new, so a block it makes there can come back through the counting delete.
// The sanitizer would call that a new/free mismatch; it is our counter's doing, not a fault.
extern "C" const char* __asan_default_options() {
    return "alloc_dealloc_mismatch=0";
}

namespace ui_gl_test {
namespace {

using engine::RectDef;
using engine::Vec2;

class SteadyFrame : public GlUiTest {
protected:
    void Build() {
        engine::GameObject& c = engine::CreateCanvas(scene, "Canvas").Object();
        engine::CreateImage(scene, c, "Panel", RectDef::Fill(40.0f), "panel",
                            engine::Color{0.1f, 0.1f, 0.15f, 0.9f}, engine::ImageType::Sliced);
        engine::CreateButton(scene, c, "Play", RectDef::At(Vec2{0.5f}, Vec2{0, 100}, Vec2{300, 80}),
                             "Play Играть プレイ");
        engine::CreateSlider(scene, c, "Slider", RectDef::At(Vec2{0.5f}, Vec2{0}, Vec2{400, 40}), 0,
                             1, 0.3f);
        engine::ScrollRect& list = engine::CreateScrollView(
            scene, c, "List", RectDef::At(Vec2{0.5f}, Vec2{0, -180}, Vec2{400, 200}), 600.0f);
        for (int i = 0; i < 6; ++i)
            engine::CreateButton(scene, list.Content()->Object(), "Item",
                                 RectDef{Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1},
                                         Vec2{0, -90.0f * static_cast<float>(i)}, Vec2{-10, 80}},
                                 "Item");
    }
    // The game's frame with the interface drawn, over a cleared window for want of a 3D pass.
    void DrawFrame() {
        frameLoop.systems.screenWidth = kWidth;
        frameLoop.systems.screenHeight = kHeight;
        frameLoop.systems.uiRenderer = renderer.get();
        Clear({0, 0, 0, 1});
        frameLoop.Run(1.0f / 60.0f);
    }
};

TEST_F(SteadyFrame, UploadsAndAllocatesNothing) {
    REQUIRE_UI_FONTS();
    Build();
    for (int i = 0; i < 3; ++i)
        DrawFrame();
    const engine::GlUiRenderer::Stats warm = renderer->LastStats();
    ASSERT_GT(warm.drawCalls, 0);
    ASSERT_GT(warm.quads, 20);

    const std::size_t before = velkor_test::AllocationCount();
    for (int i = 0; i < 20; ++i)
        DrawFrame();
    EXPECT_EQ(velkor_test::AllocationCount() - before, 0u);
    const engine::GlUiRenderer::Stats& steady = renderer->LastStats();
    EXPECT_EQ(steady.atlasUploads, warm.atlasUploads);
    EXPECT_EQ(steady.vertexUploads, warm.vertexUploads);
    EXPECT_EQ(steady.bufferGrowths, warm.bufferGrowths);
    EXPECT_EQ(steady.drawCalls, warm.drawCalls);
    EXPECT_EQ(steady.quads, warm.quads);
}

// An open drop-down list cut to the screen (the options panel's quality list): standing open it
// costs nothing, and once a drag each way has grown the work lists and drawn every option, a
// drag that scrolls it frame by frame allocates nothing either.
TEST_F(SteadyFrame, AnOpenListScrollingByADragAllocatesNothing) {
    REQUIRE_UI_FONTS();
    engine::GameObject& c = engine::CreateCanvas(scene, "Canvas").Object();
    engine::Dropdown& quality = engine::CreateDropdown(
        scene, c, "GraphicGraphicsDropdown", RectDef::At(Vec2{0.5f}, Vec2{0, 80}, Vec2{400, 88}),
        {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic", "Custom", "Eight", "Nine",
         "Ten"});
    DrawFrame();
    quality.Show();
    DrawFrame();
    Vec2 corners[4];
    quality.ListObject()->GetComponent<engine::RectTransform>()->GetScreenCorners(corners);
    const float x = (corners[0].x + corners[2].x) * 0.5f;
    const float low = corners[0].y + 30.0f, high = corners[2].y - 30.0f;
    ASSERT_GT(high - low, 100.0f);
    const auto drag = [&](float from, float to) {
        Down(Vec2{x, from});
        for (int i = 1; i <= 10; ++i) {
            Move(Vec2{x, from + (to - from) * static_cast<float>(i) / 10.0f});
            DrawFrame();
        }
        Up(Vec2{x, to});
        DrawFrame();
    };
    for (int i = 0; i < 3; ++i) {  // to the end and back: every option drawn, the lists grown
        drag(low, high);
        drag(low, high);
        drag(high, low);
        drag(high, low);
    }
    ASSERT_TRUE(quality.IsExpanded());

    std::size_t before = velkor_test::AllocationCount();
    for (int i = 0; i < 20; ++i)
        DrawFrame();
    EXPECT_EQ(velkor_test::AllocationCount() - before, 0u) << "standing open";
    const auto* scroll = quality.ListObject()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const float top = scroll->VerticalNormalizedPosition();
    before = velkor_test::AllocationCount();
    drag(low, high);
    EXPECT_EQ(velkor_test::AllocationCount() - before, 0u) << "scrolling";
    EXPECT_LT(scroll->VerticalNormalizedPosition(), top) << "the drag scrolled it";
    EXPECT_TRUE(quality.IsExpanded());
}

// The keys' selection and its frame: standing, a frame costs nothing, and once each button has
// been framed, moving the selection back and forth allocates nothing either.
TEST_F(SteadyFrame, TheKeysSelectionAllocatesNothing) {
    REQUIRE_UI_FONTS();
    engine::Canvas& c = engine::CreateCanvas(scene, "Panel");
    c.SetNavigable(true);
    for (int i = 0; i < 3; ++i)
        engine::CreateButton(scene, c.Object(), "Choice",
                             RectDef::At(Vec2{0.5f}, Vec2{-300.0f + 300.0f * i, 0}, Vec2{240, 96}),
                             "Choice");
    // An arrow key tapped between two frames: one step of the selection.
    engine::Input input;
    frameLoop.systems.input = &input;
    const auto frame = [&](std::optional<engine::Key> tapped) {
        if (tapped) {
            input.SetKey(*tapped, true);
            input.SetKey(*tapped, false);
        }
        DrawFrame();
    };
    using engine::Key;
    const Key sweep[] = {Key::Right, Key::Right, Key::Left, Key::Left};
    for (int i = 0; i < 3; ++i)
        for (const Key key : sweep)
            frame(key);
    ASSERT_TRUE(ui.SelectionHighlighted());

    frame(std::nullopt);
    const engine::GlUiRenderer::Stats warm = renderer->LastStats();
    std::size_t before = velkor_test::AllocationCount();
    for (int i = 0; i < 20; ++i)
        frame(std::nullopt);
    EXPECT_EQ(velkor_test::AllocationCount() - before, 0u) << "standing";
    EXPECT_EQ(renderer->LastStats().vertexUploads, warm.vertexUploads) << "nothing sent again";
    before = velkor_test::AllocationCount();
    for (const Key key : sweep)
        frame(key);
    EXPECT_EQ(velkor_test::AllocationCount() - before, 0u) << "moving";
}

// The counter itself works: a plain new is seen.
TEST(SteadyFrameCounter, SeesAllocations) {
    static std::uint8_t* volatile kept = nullptr;  // volatile: the pair must not be optimised out
    const std::size_t before = velkor_test::AllocationCount();
    kept = new std::uint8_t[64];
    delete[] kept;
    EXPECT_GT(velkor_test::AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace ui_gl_test
