// The first-run calibration: which level each device gets, what the stages leave in the store,
// the frame-rate windows and their mean, and that sampling allocates nothing.

#include <map>

#include "counting_allocator.h"
#include "game/core/stored_keys.h"
#include "quality_fixture.h"

namespace quality_test {
namespace {

namespace keys = velkor::keys;

// Runs the calibration frame by frame; each frame lasts as long as the device takes at the
// renderer preset being measured. Returns the frames it took (0: it never finished).
int Calibrate(QualityScene& q, const std::map<int, float>& fpsByPreset) {
    GraphicsQuality& quality = q.Quality();
    quality.SetUpQuality();
    for (int frame = 1; frame <= 20000; ++frame) {
        const auto found = fpsByPreset.find(q.renderer.QualityPresetIndex());
        const float fps = found == fpsByPreset.end() ? 1000.0f : found->second;
        quality.CalibrationStep();
        quality.SampleFrameRate(1.0f / fps);
        if (quality.qsChecked) return frame;
    }
    return 0;
}

struct Device {
    const char* name;
    std::map<int, float> fpsByPreset;  // preset 3 Good, 4 Beautiful, 2 Simple, 1 Fast
    int level;                         // what it is given
    int detail;                        // left by the last stage measured
    int bloom;
    int dof;
    bool simpleMeasured;
    bool fastMeasured;
};

TEST(Calibration, EachDeviceGetsTheBestLevelThatKeepsThirtyFrames) {
    const Device devices[] = {
        {"fast everywhere", {{3, 60.0f}, {4, 60.0f}}, 4, 3, 1, 1, false, false},
        {"45 Good, 28 Beautiful", {{3, 45.0f}, {4, 28.0f}}, 3, 3, 1, 1, false, false},
        {"25 Good, 35 Simple", {{3, 25.0f}, {2, 35.0f}}, 2, 1, 0, 0, true, false},
        {"20 Good, 25 Simple, 31 Fast",
         {{3, 20.0f}, {2, 25.0f}, {1, 31.0f}},
         1,
         1,
         0,
         0,
         true,
         true},
        {"slow everywhere", {{3, 12.0f}, {2, 14.0f}, {1, 20.0f}}, 0, 1, 0, 0, true, true},
    };
    for (const Device& d : devices) {
        QualityScene q;
        EXPECT_GT(Calibrate(q, d.fpsByPreset), 0) << d.name;
        const GraphicsQuality& quality = q.Quality();
        EXPECT_EQ(q.store->GetInt(keys::kQsLevel), d.level) << d.name;
        EXPECT_EQ(q.store->GetInt(keys::kQsLevelMax), d.level) << d.name;
        EXPECT_EQ(q.store->GetInt(keys::kQualityTested), 1) << d.name;
        EXPECT_EQ(q.store->GetInt(keys::kDetail), d.detail) << d.name;
        EXPECT_EQ(q.store->GetInt(keys::kBloom), d.bloom) << d.name;
        EXPECT_EQ(q.store->GetInt(keys::kDof), d.dof) << d.name;
        EXPECT_EQ(quality.simpleFps != 0, d.simpleMeasured) << d.name;
        EXPECT_EQ(quality.fastFps != 0, d.fastMeasured) << d.name;
        EXPECT_EQ(quality.beautifulFps != 0, !d.simpleMeasured) << d.name;  // Beautiful or Simple
        EXPECT_FALSE(quality.calculationActive) << d.name;
        // Every stage watched through the on-board front camera; none measured Fantastic.
        for (int code : q.session->codes)
            EXPECT_EQ(code, 5) << d.name;
        EXPECT_NE(q.renderer.QualityPresetIndex(), 5) << d.name;
        q.scene.EndFrame();
        EXPECT_EQ(q.scene.Index(), 0) << d.name << ": the menu is loaded";
    }
}

TEST(Calibration, EachStageMeasuresItsOwnRate) {
    QualityScene q;
    Calibrate(q, {{3, 45.0f}, {4, 28.0f}});
    EXPECT_NEAR(q.Quality().goodFps, 45, 1);
    EXPECT_NEAR(q.Quality().beautifulFps, 28, 1);
}

TEST(Calibration, TheListenerIsMutedWhileItRunsAndNotOnceCalibrated) {
    QualityScene q;
    q.Quality().SetUpQuality();
    q.Quality().CalibrationStep();
    EXPECT_EQ(q.sound.Volume(), 0.0f);
    EXPECT_TRUE(q.Quality().calculationActive) << "the Good stage measures";
    EXPECT_EQ(q.renderer.QualityPresetIndex(), 3);

    QualityScene calibrated;
    calibrated.store->SetInt(keys::kQualityTested, 1);
    calibrated.Quality().SetUpQuality();
    calibrated.Quality().CalibrationStep();
    EXPECT_EQ(calibrated.sound.Volume(), 1.0f);
    EXPECT_FALSE(calibrated.Quality().calculationActive);
}

// --- Sampling ------------------------------------------------------------------------------------

struct MeanCase {
    std::vector<int> samples;
    int mean;
};

TEST(Calibration, TheRateIsTheTruncatedMeanOfTheStagesSamples) {
    std::vector<int> thirtiesAndOne(23, 30);
    thirtiesAndOne.push_back(29);
    const MeanCase cases[] = {
        {std::vector<int>(24, 30), 30},
        {thirtiesAndOne, 29},  // fails the threshold of 30
        {{61, 62}, 61},
        {{}, 0},
    };
    for (const MeanCase& c : cases) {
        QualityScene q;
        GraphicsQuality& quality = q.Quality();
        quality.SetUpQuality();
        for (std::size_t i = 0; i < c.samples.size(); ++i)
            quality.fpsArray[i] = c.samples[i];
        quality.fpsCountsActual = static_cast<int>(c.samples.size());
        EXPECT_EQ(quality.CalculateFps(), c.mean) << c.samples.size();
    }
}

// Windows of 0.125 s in frames of 1/32 s (both exact in binary): four frames fill a window and
// the fifth closes it without being counted, at 32 frames a second.
TEST(Calibration, AWindowIsCountedFramesOverTheirTimeAndItsClosingFrameIsNotCounted) {
    QualityScene q;
    GraphicsQuality& quality = q.Quality();
    quality.SetUpQuality();
    quality.m_refreshTime = 0.125f;
    quality.ActivateFpsCalculation();
    for (int frame = 0; frame < 4; ++frame)
        quality.SampleFrameRate(1.0f / 32.0f);
    EXPECT_EQ(quality.fpsCountsActual, 0);
    EXPECT_EQ(quality.m_frameCounter, 4);
    quality.SampleFrameRate(1.0f / 32.0f);
    EXPECT_EQ(quality.fpsCountsActual, 1);
    EXPECT_EQ(quality.fpsArray[0], 32);
    EXPECT_EQ(quality.m_lastFramerate, 32.0f);
    EXPECT_EQ(quality.m_frameCounter, 0);
    EXPECT_EQ(quality.m_timeCounter, 0.0f);
}

TEST(Calibration, AWindowOfOneFrameASecondOrLessIsNotRecorded) {
    QualityScene q;
    GraphicsQuality& quality = q.Quality();
    quality.SetUpQuality();
    quality.ActivateFpsCalculation();
    quality.SampleFrameRate(2.0f);  // one frame in two seconds
    quality.SampleFrameRate(2.0f);  // closes the window at 0.5 a second
    EXPECT_EQ(quality.fpsCountsActual, 0);
    EXPECT_TRUE(quality.calculationActive) << "sampling goes on";
    EXPECT_EQ(quality.m_frameCounter, 0);
}

TEST(Calibration, AFullTableEndsTheMeasurementAndOddFrameTimesAreNotCounted) {
    QualityScene q;
    GraphicsQuality& quality = q.Quality();
    quality.SetUpQuality();
    quality.ActivateFpsCalculation();
    quality.fpsCountsActual = quality.fpsCounts - 1;
    quality.SampleFrameRate(std::numeric_limits<float>::quiet_NaN());
    quality.SampleFrameRate(-1.0f);
    EXPECT_EQ(quality.m_timeCounter, 0.0f);
    for (int frame = 0; frame < 10; ++frame)
        quality.SampleFrameRate(1.0f / 60.0f);
    EXPECT_FALSE(quality.calculationActive);
    EXPECT_EQ(quality.fpsCountsActual, 0);
}

TEST(Calibration, SamplingAllocatesNothingPerFrame) {
    QualityScene q;
    GraphicsQuality& quality = q.Quality();
    quality.SetUpQuality();
    quality.CalibrationStep();  // the Good stage starts
    ASSERT_TRUE(quality.calculationActive);
    const std::size_t before = velkor_test::AllocationCount();
    for (int frame = 0; frame < 120; ++frame) {  // within the stage: 17 windows at 60 a second
        quality.CalibrationStep();
        quality.SampleFrameRate(1.0f / 60.0f);
    }
    EXPECT_EQ(velkor_test::AllocationCount(), before);
    EXPECT_TRUE(quality.calculationActive);
    EXPECT_GT(quality.fpsCountsActual, 10);
}

}  // namespace
}  // namespace quality_test
