#pragma once
// The session's graphics quality, a part of the player's session: the quality and detail levels
// applied to the scene, the effect switches of the two flight cameras' volumes, the tree
// replacement, and the first-run calibration that measures the frame rate at a few levels and
// keeps the best one that stays at optimalFps or above.
//
//   Set-up      Bind (the scene, the session, the two volumes, the session's draw distance
//               that the detail levels set: maxDistance), SetUpQuality (the sample table;
//               the stored level and detail once calibrated), ReplaceEgles
//   Levels      SetQsFastest … SetQsFantastic (renderer preset, detail, stored effects, the
//               on-board front camera), SetQsCustom; they do not store velkor_qsLevel
//   Detail      SetQsDetailVeryLow … SetQsDetailHigh, SetQsDetail(0 … 3); they store nothing
//   Effects     EnableAmbientOcclusion … EnableGrain (on, "main" or "2")
//   Calibration CalibrationStep (the frame's stage control), SampleFrameRate (the frame's
//               sampling), ActivateFpsCalculation, DeactivateFpsCalculation, CalculateFps,
//               SetQsAfterCalculation, SetQuality (stores the result, saves, loads the menu)
//
// The calibration runs in stages: Good, then Beautiful if Good reached optimalFps, else Simple,
// then Fast if Simple fell short. Each stage measures 24 windows of at least m_refreshTime.
// While it runs the listener is muted. Sampling allocates nothing: the table is made at set-up.

#include <string_view>
#include <vector>

#include "engine/render/post_process.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "game/quality/quality_levels.h"
#include "game/quality/quality_session.h"

namespace velkor::quality {

class GraphicsQuality {
public:
    // --- Set-up ---------------------------------------------------------------------------------
    void Bind(engine::Scene& scene, QualitySession& session,
              engine::Ref<engine::PostProcessVolume> mainVolume,
              engine::Ref<engine::PostProcessVolume> cam2Volume, float& maxDistance);
    // The stage flags cleared and the sample table made; once calibrated, the stored level and
    // detail applied and qsChecked set. Returns whether the calibration has run.
    bool SetUpQuality();
    void ReplaceEgles();

    // --- Levels ---------------------------------------------------------------------------------
    void SetQsFastest() { SetQsLevel(0); }
    void SetQsFast() { SetQsLevel(1); }
    void SetQsSimple() { SetQsLevel(2); }
    void SetQsGood() { SetQsLevel(3); }
    void SetQsBeautiful() { SetQsLevel(4); }
    void SetQsFantastic() { SetQsLevel(5); }
    void SetQsLevel(int level);  // 0 … 5; other values change nothing
    // velkor_qsLevel 6; the renderer and detail by the stored detail.
    void SetQsCustom();

    // --- Detail ---------------------------------------------------------------------------------
    void SetQsDetailVeryLow() { SetQsDetail(0); }
    void SetQsDetailLow() { SetQsDetail(1); }
    void SetQsDetailMedium() { SetQsDetail(2); }
    void SetQsDetailHigh() { SetQsDetail(3); }
    void SetQsDetail(int detail);  // 0 … 3; other values change nothing

    // --- Effects of a flight camera's volume: cam "main" (chase) or "2" (on-board) --------------
    void EnableAmbientOcclusion(bool enable, std::string_view cam);
    void EnableBloom(bool enable, std::string_view cam);
    void EnableDepthOfField(bool enable, std::string_view cam);
    void EnableMotionBlur(bool enable, std::string_view cam);
    void EnableGrain(bool enable, std::string_view cam);

    // --- Calibration ----------------------------------------------------------------------------
    void CalibrationStep();                 // the frame's step 1
    void SampleFrameRate(float frameTime);  // the frame's step 2, seconds
    void ActivateFpsCalculation();
    void DeactivateFpsCalculation();
    int CalculateFps() const;  // the truncated mean of this stage's samples; 0 without any
    void SetQsAfterCalculation();
    void SetQuality();

    // --- Fields ---------------------------------------------------------------------------------
    bool qsChecked = false;  // the quality question is settled for this session
    bool qsGoodChecked = false;
    bool qsBeautifulChecked = false;
    bool qsSimpleChecked = false;
    bool qsFastChecked = false;
    bool qsFastestChecked = false;
    bool calculationActive = false;  // a stage measures
    int fpsCounts = 25;              // sample slots per stage
    int fpsCountsActual = 0;         // samples taken in this stage
    std::vector<int> fpsArray;       // frames per second, truncated; made at set-up
    int m_frameCounter = 0;          // frames of the current window
    float m_timeCounter = 0.0f;      // seconds of the current window
    float m_lastFramerate = 0.0f;    // the last closed window's rate
    float m_refreshTime = 0.1f;      // window length, seconds
    int optimalFps = 30;             // the rate a level must keep
    int goodFps = 0;                 // each stage's rate; 0 until measured
    int beautifulFps = 0;
    int simpleFps = 0;
    int fastFps = 0;
    engine::AmbientOcclusionSettings ao;  // the effect last switched, as switched
    engine::BloomSettings bloom;
    engine::DepthOfFieldSettings dof;
    engine::MotionBlurSettings mBlur;
    engine::GrainSettings grain;

    static constexpr int kOnBoardFrontCamera = 5;

private:
    engine::SettingsStore* Store() const;
    void SetPlatformLevel(int level) const;
    void StartStage(void (GraphicsQuality::*level)());
    bool StageHasResult() const { return fpsCountsActual == fpsCounts - 1; }
    int TakeStageResult();
    engine::PostProcessProfile* Profile(std::string_view cam) const;

    engine::Scene* scene_ = nullptr;
    QualitySession* session_ = nullptr;
    engine::Ref<engine::PostProcessVolume> volumeMainCamera_;
    engine::Ref<engine::PostProcessVolume> volumeCam2_;
    float* maxDistance_ = nullptr;  // the flight camera's draw distance, the session's field
    std::vector<engine::GameObject*> found_;  // scratch of the detail switches
};

}  // namespace velkor::quality
