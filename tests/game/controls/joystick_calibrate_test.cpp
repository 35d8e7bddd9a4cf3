// The controller calibration: which axis each step takes, what a run stores, when it stores
// nothing, the release pause, the prompts and the pictures, and a waiting frame that allocates
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calibrate_fixture.h"
#include "counting_allocator.h"
#include "vec_expect.h"

namespace controls_test {
namespace {

using velkor::controls::JoystickCalibrate;
using velkor_test::ExpectVecNear;
constexpr const char* kNotFound = JoystickCalibrate::kNotFound;

// The steps run in a set order: left horizontal, left vertical, right horizontal, right vertical.
// Each push ends the step that is waiting, so the order of the four pushes decides which axis gets
// which role.
TEST_F(CalibrateTest, TheExampleControllerStoresItsFourAxesUnderTheirKeys) {
    calibrate->StartCalibration();
    Push("Horizontal");
    // A negative push counts as much as a positive one. Only the axis name is kept, so the sign of
    // the push does not reach the store.
    Push("Vertical", -0.9f);
    Push("joystick3rdAxis");
    Push("joystick4thAxis", -0.5f);

    // The fourth find ends the run by itself, with no closing call.
    EXPECT_FALSE(calibrate->Running());
    EXPECT_EQ(Stored(keys::kAxisVerticalName), "Vertical");
    EXPECT_EQ(Stored(keys::kAxisHorizontalName), "Horizontal");
    // The third step's axis goes under the Y key and the fourth's under the X key. The sticks swap
    // them back when they load, so mouseXName ends up with the horizontal axis. Changing only one
    // side of this swap would exchange the right stick's two directions.
    EXPECT_EQ(Stored(keys::kMouseXName), "joystick4thAxis");
    EXPECT_EQ(Stored(keys::kMouseYName), "joystick3rdAxis");
    // The sticks took them at once, the right stick's crosswise, and label them.
    EXPECT_EQ(controls->axisVerticalName, "Vertical");
    EXPECT_EQ(controls->axisHorizontalName, "Horizontal");
    EXPECT_EQ(controls->mouseXName, "joystick3rdAxis");
    EXPECT_EQ(controls->mouseYName, "joystick4thAxis");
    EXPECT_EQ(Label("JoystickRightHorizontalText").GetText(), "joystick3rdAxis");
    EXPECT_EQ(Label("JoystickRightVerticalText").GetText(), "joystick4thAxis");
    // The calibration's own labels show each step's find.
    EXPECT_EQ(Text(calibrate->joystickLeftHorizontalText), "Horizontal");
    EXPECT_EQ(Text(calibrate->joystickLeftVerticalText), "Vertical");
    EXPECT_EQ(Text(calibrate->joystickRightHorizontalText), "joystick3rdAxis");
    EXPECT_EQ(Text(calibrate->joystickRightVerticalText), "joystick4thAxis");
}

// The limit itself counts as a push: 0.19 gives -1 and 0.2 gives 3. The result is the axis's
// number in scan order, not the number in its name, so joystick4thAxis answers 3.
TEST_F(CalibrateTest, AnAxisCountsOnlyBeyondTheDeadValueEitherWay) {
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] = {{0.0f, -1}, {0.19f, -1}, {-0.19f, -1}, {0.2f, 3},
                          {-0.2f, 3}, {1.0f, 3},   {-1.0f, 3}};
    for (const Case& c : cases) {
        input.SetAxis("joystick4thAxis", c.value);
        EXPECT_EQ(calibrate->GetActiveAxis(), c.expected) << "value " << c.value;
    }
}

TEST_F(CalibrateTest, OfTwoAxesMovingAtOnceTheEarlierInScanOrderWins) {
    struct Case {
        const char* first;
        const char* second;
        const char* winner;
    };
    // Scan order is not the axes' numbering: the 6th comes before the 4th and the 3rd.
    const Case cases[] = {
        {"joystick6thAxis", "Horizontal", "Horizontal"},
        {"joystick3rdAxis", "joystick6thAxis", "joystick6thAxis"},
        {"joystick10thAxis", "joystick9thAxis", "joystick9thAxis"},
    };
    for (const Case& c : cases) {
        // In each row the winner is the axis that is set second and pushed negative, so neither
        // the order of setting nor the larger signed value can explain the win.
        input.SetAxis(c.first, 0.7f);
        input.SetAxis(c.second, -0.7f);
        // A new start arms step one again and frees the axis reserved in the previous row. Without
        // it the next find would go to a later step.
        calibrate->StartCalibration();
        Frame();
        EXPECT_EQ(calibrate->joystickLeftHorizontal, c.winner) << c.first << " + " << c.second;
        // Both axes go back to rest, otherwise Horizontal from the first row would still be held
        // and win the second row too.
        input.SetAxis(c.first, 0.0f);
        input.SetAxis(c.second, 0.0f);
    }
}

TEST_F(CalibrateTest, AnAxisTakenByAnEarlierStepIsNeverReportedAgain) {
    input.SetAxis("Horizontal", 1.0f);  // held through the whole run
    calibrate->StartCalibration();
    Frame();
    EXPECT_EQ(calibrate->joystickLeftHorizontal, "Horizontal");
    EXPECT_EQ(calibrate->reservedAxisFirst, 1);
    // Horizontal still reads 1.0 here, but it is reserved, so the scan passes over it and reports
    // no axis at all.
    EXPECT_EQ(calibrate->GetActiveAxis(), -1);

    Seconds(5.1f);  // step 2 sees nothing else move
    EXPECT_EQ(calibrate->joystickLeftVertical, kNotFound);
    // A step that found nothing reserves nothing. Its slot stays at -1 and blocks no axis for the
    // steps that follow.
    EXPECT_EQ(calibrate->reservedAxisSecond, -1);
    Push("joystick6thAxis");
    EXPECT_EQ(calibrate->joystickRightHorizontal, "joystick6thAxis");
    input.SetAxis("joystick6thAxis", 1.0f);
    Frame();  // steps 1 and 3 hold theirs, step 4 still waits
    EXPECT_TRUE(calibrate->joystickCheckRightVertical);
    Push("joystick8thAxis");
    EXPECT_EQ(calibrate->joystickRightVertical, "joystick8thAxis");
}

TEST_F(CalibrateTest, AStepThatTimesOutIsNotFoundAndLeavesItsKey) {
    // A value stored beforehand tells a key left alone from one overwritten with the not-found
    // text.
    store->SetString(keys::kAxisVerticalName, "joystick9thAxis");
    calibrate->StartCalibration();
    Push("Horizontal");
    // 4.9 s and then 0.2 s more put the two checks on either side of the step's 5 s limit.
    Seconds(4.9f);
    EXPECT_TRUE(calibrate->joystickCheckLeftVertical) << "still waiting before 5 s";
    Seconds(0.2f);
    EXPECT_FALSE(calibrate->joystickCheckLeftVertical);
    // A time-out hands over to the next step just as a find does; it does not end the run.
    EXPECT_TRUE(calibrate->joystickCheckRightHorizontal);
    EXPECT_EQ(Text(calibrate->joystickLeftVerticalText), kNotFound);
    Push("joystick4thAxis");
    Push("joystick6thAxis");

    // The run still stores its other three finds, because its last step found an axis. Only the
    // key of the missed step keeps its old value.
    EXPECT_EQ(Stored(keys::kAxisVerticalName), "joystick9thAxis");
    EXPECT_EQ(Stored(keys::kAxisHorizontalName), "Horizontal");
    EXPECT_EQ(Stored(keys::kMouseYName), "joystick4thAxis");
    EXPECT_EQ(Stored(keys::kMouseXName), "joystick6thAxis");
}

// The store is written only when the fourth step finds an axis. A time-out there drops the three
// earlier finds as well, unlike a time-out in step 2, which costs only its own key.
TEST_F(CalibrateTest, WhenTheLastStepTimesOutNothingOfTheRunIsStored) {
    store->SetString(keys::kAxisHorizontalName, "joystick7thAxis");
    calibrate->StartCalibration();
    Push("Horizontal");
    Push("Vertical");
    Push("joystick3rdAxis");
    Seconds(5.1f);

    EXPECT_FALSE(calibrate->Running());
    EXPECT_EQ(Text(calibrate->joystickRightVerticalText), kNotFound);
    // The player sees the same closing prompt as after a run that stored its axes.
    EXPECT_EQ(Text(calibrate->instructionText), calibrate->prompts.completeMessage);
    EXPECT_EQ(Stored(keys::kAxisHorizontalName), "joystick7thAxis");
    for (const auto key : {keys::kAxisVerticalName, keys::kMouseXName, keys::kMouseYName})
        EXPECT_FALSE(store->HasKey(key)) << key;
    // A reload from the store would have brought in joystick7thAxis here.
    EXPECT_EQ(controls->axisHorizontalName, "Horizontal") << "the sticks were not reloaded";
}

TEST_F(CalibrateTest, EachStepShowsItsPromptAndPointsThePictures) {
    // The rest positions are copied before the start, because starting already moves the left
    // picture.
    const Vec3 left0 = calibrate->controllerLeftPosInit;
    const Vec3 right0 = calibrate->controllerRightPosInit;
    ExpectVecNear(left0, Vec3{-200, 10, 0}, 1e-3f, "left recorded");
    ExpectVecNear(right0, Vec3{200, 10, 0}, 1e-3f, "right recorded");
    const auto& p = calibrate->prompts;
    struct Moment {
        const char* push;  // what ends the previous step (none for the start)
        std::string prompt;
        Vec3 left, right;
    };
    // Each offset is added to the rest position, not to the last one. The left picture rests at
    // (-200, 10), goes to (-250, 10) in step 1, to (-200, -40) in step 2, and is back at rest from
    // step 3 on.
    const Vec3 toLeft{-50, 0, 0}, down{0, -50, 0};
    const std::vector<Moment> stages = {
        {nullptr, p.calibrateMessage1Text, left0 + toLeft, right0},
        {"Horizontal", p.calibrateMessage2Text, left0 + down, right0},
        {"Vertical", p.calibrateMessage3Text, left0, right0 + toLeft},
        {"joystick4thAxis", p.calibrateMessage4Text, left0, right0 + down},
        {"joystick6thAxis", p.completeMessage, left0, right0},
    };
    calibrate->StartCalibration();
    for (const Moment& s : stages) {
        // The first row has no push, so it checks what StartCalibration shows at once, before a
        // frame has run.
        if (s.push) Push(s.push);
        const std::string what = s.push ? s.push : "start";
        EXPECT_EQ(Text(calibrate->instructionText), s.prompt) << what;
        ExpectVecNear(Local(calibrate->controllerLeftImage), s.left, 1e-3f,
                      what + ", left picture");
        ExpectVecNear(Local(calibrate->controllerRightImage), s.right, 1e-3f,
                      what + ", right picture");
    }
    // The loop compares the label with the same prompt fields, so it would pass with any wording.
    // These two lines pin the default texts themselves.
    EXPECT_EQ(p.calibrateMessage1Text, "Move left stick to the left(left)");
    EXPECT_EQ(p.releaseMessage, "Release stick");
}

TEST_F(CalibrateTest, TheReleasePauseSuspendsTheStepsButNotTheirClock) {
    calibrate->StartCalibration();
    // The pause replaces the step's prompt at once, and the step stays armed underneath it.
    calibrate->WaitForIdle();
    EXPECT_EQ(Text(calibrate->instructionText), calibrate->prompts.releaseMessage);
    input.SetAxis("Horizontal", 1.0f);  // the stick still pushed from before
    Seconds(2.9f);
    EXPECT_TRUE(calibrate->waitingForIdle);
    EXPECT_TRUE(calibrate->joystickCheckLeftHorizontal) << "nothing taken during the pause";
    // 2.9 s and 0.2 s straddle the end of the pause, which lasts about 3 s.
    Seconds(0.2f);
    EXPECT_FALSE(calibrate->waitingForIdle);
    // The steps resume one frame after the pause has ended, so the held axis is taken only now.
    Frame();
    EXPECT_EQ(calibrate->joystickLeftHorizontal, "Horizontal");
    input.SetAxis("Horizontal", 0.0f);

    // A pause that outlasts the step: the step's 5 s ran out meanwhile, so it ends at once.
    Seconds(2.5f);
    // The 2.5 s already waited and a pause of about 3 s together pass the step's 5 s.
    calibrate->WaitForIdle();
    Seconds(2.9f);
    // Single frames stop the loop right on the frame that ends the pause. The cap of 30 makes a
    // pause that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 30 && calibrate->waitingForIdle; ++frame)
        Frame();
    EXPECT_FALSE(calibrate->waitingForIdle);
    EXPECT_TRUE(calibrate->joystickCheckLeftVertical)
        << "the frame that ends the pause ends it only";
    Frame();
    EXPECT_EQ(calibrate->joystickLeftVertical, kNotFound);
}

TEST_F(CalibrateTest, ARestartArmsOnlyStepOneAndClearsTheReservedAxes) {
    calibrate->StartCalibration();
    Push("Horizontal");
    Push("Vertical");
    // The restart comes while step 3 waits, with two axes reserved and the right picture moved, so
    // there is something to undo in each of the checks below.
    calibrate->StartCalibration();
    EXPECT_TRUE(calibrate->joystickCheckLeftHorizontal);
    EXPECT_FALSE(calibrate->joystickCheckLeftVertical || calibrate->joystickCheckRightHorizontal ||
                 calibrate->joystickCheckRightVertical);
    EXPECT_EQ(calibrate->reservedAxisFirst, -1);
    EXPECT_EQ(calibrate->reservedAxisSecond, -1);
    ExpectVecNear(Local(calibrate->controllerRightImage), calibrate->controllerRightPosInit, 1e-3f,
                  "right picture back");
    EXPECT_EQ(calibrate->joystickLeftVertical, "Vertical") << "an earlier run's find stays";
    // Vertical was reserved by step 2 of the broken-off run, so step one could not take it if the
    // restart kept the old reservations.
    Push("Vertical");
    EXPECT_EQ(calibrate->joystickLeftHorizontal, "Vertical") << "free again after the restart";
}

TEST_F(CalibrateTest, AStoppedRunStoresNothing) {
    calibrate->StartCalibration();
    Push("Horizontal");
    Push("Vertical");
    Push("joystick4thAxis");
    // The run stops one step short of storing, with three finds in hand.
    calibrate->StopCalibration();
    EXPECT_FALSE(calibrate->Running());
    // Neither a fourth axis nor the passing of the step's time may finish a run that was stopped.
    Push("joystick6thAxis");
    Seconds(5.1f);
    for (const auto key :
         {keys::kAxisVerticalName, keys::kAxisHorizontalName, keys::kMouseXName, keys::kMouseYName})
        EXPECT_FALSE(store->HasKey(key)) << key;
    ExpectVecNear(Local(calibrate->controllerRightImage), calibrate->controllerRightPosInit, 1e-3f,
                  "right picture back");
}

TEST_F(CalibrateTest, AWaitingFrameAllocatesNothing) {
    calibrate->StartCalibration();
    input.SetAxis("joystick9thAxis", 0.1f);  // read, but inside the dead value
    // One frame runs before counting starts, so anything allocated once at the beginning is left
    // out.
    Frame();
    for (int frame = 0; frame < 30; ++frame) {
        const std::size_t before = velkor_test::AllocationCount();
        // Update is called directly, which keeps the allocations of the rest of a frame out of the
        // count.
        calibrate->Update();
        EXPECT_EQ(velkor_test::AllocationCount(), before) << "frame " << frame;
    }
    // Step one is still armed, so the counted frames all took the waiting path and none of them a
    // find or a time-out.
    EXPECT_TRUE(calibrate->joystickCheckLeftHorizontal);
}

}  // namespace
}  // namespace controls_test
