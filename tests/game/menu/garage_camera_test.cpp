// The garage camera slides a step (speed × frame time) at a time towards the drone in view and
// stops when the next step would reach it: a little short, never snapped on, and the next slide
// starts from where it stopped.

#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace menu_test {
namespace {

class GarageCamera : public LaterStart {
protected:
    GarageCamera() {
        stage.store->SetInt(keys::kCurrentDrone, 3);
        Start();
        controls().OnClickDrone();
    }
    // Frames until the slide ends (at most `limit`); returns how many ran.
    int SlideToTheEnd(float seconds = MenuStage::kFrame, int limit = 1000) {
        int frames = 0;
        while (manager().droneCameraActive && frames < limit) {
            stage.Frame(seconds);
            ++frames;
        }
        return frames;
    }
};

TEST_F(GarageCamera, FromDroneThreeToFourItStopsLessThanAStepShortOfTwentyFour) {
    ASSERT_FLOAT_EQ(stage.CameraX(), 18.0f);
    controls().OnClickRightDrone();
    EXPECT_TRUE(manager().droneCameraActive);
    EXPECT_TRUE(manager().droneCameraMoveRight);
    EXPECT_FLOAT_EQ(manager().droneCameraPosXTarget, 24.0f);
    const int frames = SlideToTheEnd();
    const float step = 6.0f * MenuStage::kFrame;
    EXPECT_NEAR(frames, 60, 2);  // about a second at 6 units a second
    EXPECT_LT(stage.CameraX(), 24.0f);
    EXPECT_GE(stage.CameraX(), 24.0f - step);
    const engine::Vec3 at = stage.Object("Main Camera").GetTransform().Position();
    EXPECT_FLOAT_EQ(at.y, 1.19f);  // along its own x axis only
    EXPECT_FLOAT_EQ(at.z, -2.15f);

    // It stays there: the ended slide does not creep on, and is not snapped onto 24.
    const float stopped = stage.CameraX();
    stage.Frames(30);
    EXPECT_FLOAT_EQ(stage.CameraX(), stopped);

    // The next slide starts from there.
    controls().OnClickRightDrone();
    stage.Frame();
    EXPECT_NEAR(stage.CameraX(), stopped + step, 1e-4f);
    SlideToTheEnd();
    EXPECT_LT(stage.CameraX(), 30.0f);
    EXPECT_GE(stage.CameraX(), 30.0f - step);
}

TEST_F(GarageCamera, LeftItStopsShortOfTheTargetFromAbove) {
    controls().OnClickLeftDrone();
    EXPECT_FALSE(manager().droneCameraMoveRight);
    EXPECT_FLOAT_EQ(manager().droneCameraPosXTarget, 12.0f);
    SlideToTheEnd();
    EXPECT_GT(stage.CameraX(), 12.0f);
    EXPECT_LE(stage.CameraX(), 12.0f + 6.0f * MenuStage::kFrame);
}

// Whatever the frame times, it never passes the target.
TEST_F(GarageCamera, UnevenFramesNeverOvershoot) {
    const float frames[] = {0.05f, 0.001f, 0.3f, 0.02f, 0.2f, 0.0f, 0.33f};
    controls().OnClickRightDrone();
    for (int i = 0; manager().droneCameraActive && i < 500; ++i) {
        stage.Frame(frames[i % 7]);
        EXPECT_LT(stage.CameraX(), 24.0f);
    }
    EXPECT_FALSE(manager().droneCameraActive);
    EXPECT_GT(stage.CameraX(), 22.0f);  // it got there, a big step short at most
}

// Browsing on before the slide ends turns it towards the new drone.
TEST_F(GarageCamera, BrowsingDuringASlideRetargetsIt) {
    controls().OnClickRightDrone();
    stage.Frames(20);
    controls().OnClickRightDrone();
    EXPECT_FLOAT_EQ(manager().droneCameraPosXTarget, 30.0f);
    SlideToTheEnd();
    EXPECT_GT(stage.CameraX(), 29.8f);
    EXPECT_LT(stage.CameraX(), 30.0f);
}

}  // namespace
}  // namespace menu_test
