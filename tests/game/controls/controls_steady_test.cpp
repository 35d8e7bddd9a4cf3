// The controls' frame allocates nothing once running, whatever the input type: fingers moving
// on both sticks, a press kept by a button, axes and keys.

#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "counting_allocator.h"

namespace controls_test {
namespace {

using T = velkor::controls::StickTriangle;

TEST_F(ControlsTest, ASteadyFrameAllocatesNothing) {
    Build();
    engine::CreateButton(scene, *scene.Find("Canvas"), "ButtonCamera",
                         engine::RectDef::At(Vec2{0.5f}, Vec2{0.0f}, Vec2{100.0f}), "");
    Frame();
    input.TouchDown(1, At(T::Up, 0.5f));
    input.TouchDown(2, At(T::LeftRot, 0.5f));
    input.TouchDown(3, Vec2{640, 360});  // on the button
    input.SetAxis("Vertical", 0.6f);
    input.SetKey(engine::Key::W, true);
    Frame();
    input.TouchMove(1, At(T::Up, 0.3f));
    input.TouchMove(2, At(T::TakeOff, 0.3f));
    Frame();  // both knobs move within one frame: the interface's list of changes has its size

    for (const int type : {0, 1, 2}) {
        controls->SetInputType(type, 1);
        for (int frame = 0; frame < 30; ++frame) {
            const float r = 0.2f + 0.02f * static_cast<float>(frame);
            input.TouchMove(1, At(T::Up, r));
            input.TouchMove(2, At(T::TakeOff, r));
            const std::size_t before = velkor_test::AllocationCount();
            controls->Update();
            EXPECT_EQ(velkor_test::AllocationCount(), before)
                << "type " << type << " frame " << frame;
            input.BeginFrame();
        }
    }
    EXPECT_GE(controls->commands.jautrumasIPrieki, 0.0f);  // the last frame (keys) still flew
}

}  // namespace
}  // namespace controls_test
