// A steady menu frame allocates nothing: idle on the main menu or in the garage, and while the
// garage camera slides.

#include <gtest/gtest.h>

#include "counting_allocator.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

TEST_F(LaterStart, ASteadyMenuFrameAllocatesNothing) {
    Start();
    stage.Frames(30);
    std::size_t before = velkor_test::AllocationCount();
    stage.Frames(300);
    EXPECT_EQ(velkor_test::AllocationCount() - before, 0u) << "main menu";

    controls().OnClickDrone();
    stage.Frames(5);
    before = velkor_test::AllocationCount();
    stage.Frames(300);
    EXPECT_EQ(velkor_test::AllocationCount() - before, 0u) << "garage";

    controls().OnClickRightDrone();
    ASSERT_TRUE(manager().droneCameraActive);
    before = velkor_test::AllocationCount();
    stage.Frames(30);
    EXPECT_EQ(velkor_test::AllocationCount() - before, 0u) << "sliding";
    EXPECT_TRUE(manager().droneCameraActive);
    EXPECT_GT(stage.CameraX(), 6.0f);  // it did slide
}

}  // namespace
}  // namespace menu_test
