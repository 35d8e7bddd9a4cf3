/*
 * Applies quality levels to the bound scene, switches effects on two camera volumes, and finds a
 * level for the machine by measuring frame rates. Bind comes first, since the scene and the store
 * are reached through it, then SetUpQuality, which makes the sample table. Each frame
 * CalibrationStep starts or ends a stage and SampleFrameRate fills the table; they hand over
 * through calculationActive, fpsCountsActual and fpsArray. A finished run goes through SetQuality,
 * which stores the level and asks for the menu scene.
 */
#include "game/quality/graphics_quality.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/services.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/quality/scene_detail.h"

namespace velkor::quality {
namespace {

// The custom level's renderer preset and detail by the stored detail.
struct CustomMix {
    int platformLevel;
    int detail;
};
// Indexed by the stored detail, so the row order matters: detail 2 gives preset 5.
constexpr CustomMix kCustomMixes[kDetailLevelCount] = {{1, 0}, {3, 1}, {5, 2}, {5, 3}};

}  // namespace

// --- Set-up --------------------------------------------------------------------------------------

void GraphicsQuality::Bind(engine::Scene& scene, QualitySession& session,
                           engine::Ref<engine::PostProcessVolume> mainVolume,
                           engine::Ref<engine::PostProcessVolume> cam2Volume, float& maxDistance) {
    // Only addresses are kept, so the scene, the session and the draw distance must outlive their
    // use here.
    maxDistance_ = &maxDistance;
    scene_ = &scene;
    session_ = &session;
    volumeMainCamera_ = mainVolume;
    volumeCam2_ = cam2Volume;
}

engine::SettingsStore* GraphicsQuality::Store() const {
    return scene_ ? &scene_->Platform().Store() : nullptr;
}

bool GraphicsQuality::SetUpQuality() {
    qsGoodChecked = qsBeautifulChecked = qsSimpleChecked = qsFastChecked = qsFastestChecked = false;
    // A negative count cast without the test would ask for a huge table.
    fpsArray.assign(fpsCounts > 0 ? static_cast<std::size_t>(fpsCounts) : 0, 0);
    const engine::SettingsStore* store = Store();
    if (!store || store->GetInt(keys::kQualityTested) != 1) return false;
    const int level = store->GetInt(keys::kQsLevel);
    // The preset comes from the level's row, the detail from its own stored key. A level outside
    // 0–5 applies nothing, yet qsChecked is still set.
    if (IsQualityLevel(level)) {
        SetPlatformLevel(kQualityLevels[static_cast<std::size_t>(level)].platformLevel);
        SetQsDetail(store->GetInt(keys::kDetail));
    }
    qsChecked = true;
    return true;
}

void GraphicsQuality::ReplaceEgles() {
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // arguments.
    if (scene_) quality::ReplaceEgles(*scene_, scene_->Platform().GetRandom());
}

// --- Levels --------------------------------------------------------------------------------------

void GraphicsQuality::SetPlatformLevel(int level) const {
    if (!scene_) return;
    if (engine::Renderer* renderer = scene_->Platform().Graphics())
        renderer->SetQualityPreset(level);
}

void GraphicsQuality::SetQsLevel(int level) {
    if (!IsQualityLevel(level)) return;
    const QualityLevel& row = kQualityLevels[static_cast<std::size_t>(level)];
    SetPlatformLevel(row.platformLevel);
    SetQsDetail(row.detail);
    if (engine::SettingsStore* store = Store()) StoreLevelSettings(*store, row);
    if (session_) session_->SetActiveCamera(kOnBoardFrontCamera);
}

void GraphicsQuality::SetQsCustom() {
    engine::SettingsStore* store = Store();
    if (!store) return;
    store->SetInt(keys::kQsLevel, kCustomQuality);
    const int detail = store->GetInt(keys::kDetail);
    // With a stored detail out of range, level 6 is stored but preset and detail stay as they
    // were.
    if (IsDetailLevel(detail)) {
        const CustomMix& mix = kCustomMixes[detail];
        SetPlatformLevel(mix.platformLevel);
        SetQsDetail(mix.detail);
    }
    if (session_) session_->SetActiveCamera(kOnBoardFrontCamera);
}

// --- Detail --------------------------------------------------------------------------------------

void GraphicsQuality::SetQsDetail(int detail) {
    if (!IsDetailLevel(detail) || !scene_) return;
    const DetailLevel& level = kDetailLevels[static_cast<std::size_t>(detail)];
    ApplyDetail(*scene_, level, found_);
    // Writes straight into the session's field that Bind was given: detail 2 puts 700 there.
    if (maxDistance_) *maxDistance_ = level.maxDistance;
}

// --- Effects -------------------------------------------------------------------------------------

engine::PostProcessProfile* GraphicsQuality::Profile(std::string_view cam) const {
    // Any other name gives null, as does an empty reference, and the Enable methods then do
    // nothing.
    engine::PostProcessVolume* volume = cam == "main" ? volumeMainCamera_.Get()
                                        : cam == "2"  ? volumeCam2_.Get()
                                                      : nullptr;
    return volume ? &volume->profile : nullptr;
}

void GraphicsQuality::EnableAmbientOcclusion(bool enable, std::string_view cam) {
    if (engine::PostProcessProfile* profile = Profile(cam)) {
        // The profile is switched first so that the copy below carries the new flag; the other
        // effects follow the same order.
        profile->ambientOcclusion.enabled = enable;
        ao = profile->ambientOcclusion;
    }
}

void GraphicsQuality::EnableBloom(bool enable, std::string_view cam) {
    if (engine::PostProcessProfile* profile = Profile(cam)) {
        profile->bloom.enabled = enable;
        bloom = profile->bloom;
    }
}

void GraphicsQuality::EnableDepthOfField(bool enable, std::string_view cam) {
    if (engine::PostProcessProfile* profile = Profile(cam)) {
        profile->depthOfField.enabled = enable;
        dof = profile->depthOfField;
    }
}

void GraphicsQuality::EnableMotionBlur(bool enable, std::string_view cam) {
    if (engine::PostProcessProfile* profile = Profile(cam)) {
        profile->motionBlur.enabled = enable;
        mBlur = profile->motionBlur;
    }
}

void GraphicsQuality::EnableGrain(bool enable, std::string_view cam) {
    if (engine::PostProcessProfile* profile = Profile(cam)) {
        profile->grain.enabled = enable;
        grain = profile->grain;
    }
}

// --- Calibration ---------------------------------------------------------------------------------

void GraphicsQuality::StartStage(void (GraphicsQuality::*level)()) {
    (this->*level)();
    // Starts only once the level is applied, so the samples belong to it.
    ActivateFpsCalculation();
}

int GraphicsQuality::TakeStageResult() {
    // The mean has to be taken first: stopping zeroes fpsCountsActual, and CalculateFps would then
    // return 0.
    const int rate = CalculateFps();
    DeactivateFpsCalculation();
    return rate;
}

// A stage spans many calls: one starts it, later ones wait for its samples. The tests follow one
// another without else, so the call that ends a stage can start the next, as taking the result
// clears calculationActive. Good at 24 marks Beautiful as checked and starts Simple in that same
// call; Good at 45 starts Beautiful.
void GraphicsQuality::CalibrationStep() {
    const engine::SettingsStore* store = Store();
    if (qsChecked || !store || store->GetInt(keys::kQualityTested) == 1) return;
    if (engine::SoundSystem* sound = scene_->Platform().Sound()) sound->SetVolume(0.0f);

    if (!qsGoodChecked) {
        if (!calculationActive) {
            StartStage(&GraphicsQuality::SetQsGood);
        } else if (StageHasResult()) {
            goodFps = TakeStageResult();
            qsGoodChecked = true;
            if (goodFps < optimalFps) qsBeautifulChecked = true;  // Beautiful cannot do better
        }
    }
    if (!qsBeautifulChecked && qsGoodChecked) {
        if (!calculationActive) {
            StartStage(&GraphicsQuality::SetQsBeautiful);
        } else if (StageHasResult()) {
            beautifulFps = TakeStageResult();
            // Good already held optimalFps, so the lower levels need no stage. Good at 41 and
            // Beautiful at 22 end as level 3.
            qsBeautifulChecked = qsSimpleChecked = qsFastChecked = qsFastestChecked = true;
            SetQuality();
            return;
        }
    }
    if (!qsSimpleChecked && qsGoodChecked && qsBeautifulChecked) {
        if (!calculationActive) {
            StartStage(&GraphicsQuality::SetQsSimple);
        } else if (StageHasResult()) {
            simpleFps = TakeStageResult();
            qsSimpleChecked = true;
            if (simpleFps >= optimalFps) {
                qsFastestChecked = qsFastChecked = true;
                SetQuality();
                return;
            }
        }
    }
    if (!qsFastChecked && qsSimpleChecked && qsGoodChecked && qsBeautifulChecked) {
        if (!calculationActive) {
            StartStage(&GraphicsQuality::SetQsFast);
        } else if (StageHasResult()) {
            fastFps = TakeStageResult();
            qsFastChecked = true;
            // Fastest is not measured: if Fast falls short too, level 0 is what remains.
            SetQuality();
        }
    }
}

// With frames of 0.03 s, four make 0.12 s and fill a window; the fifth call closes it and records
// 4 ÷ 0.12 = 33.3 as 33.
void GraphicsQuality::SampleFrameRate(float frameTime) {
    if (!calculationActive) return;
    if (m_timeCounter < m_refreshTime) {
        ++m_frameCounter;
        if (std::isfinite(frameTime) && frameTime > 0.0f) m_timeCounter += frameTime;
        return;
    }
    // The window is complete; the frame that closes it is counted in none.
    const float rate =
        m_timeCounter > 0.0f ? static_cast<float>(m_frameCounter) / m_timeCounter : 0.0f;
    m_lastFramerate = rate;
    // A window at 1 or below is no sample, so a long hitch is left out: one frame of 2 s gives
    // 0.5.
    if (rate > 1.0f) {
        ++fpsCountsActual;
        const auto slot = static_cast<std::size_t>(fpsCountsActual - 1);
        // With fpsCounts at 25, samples 1 to 24 go into slots 0 to 23. A 25th would stop the
        // measurement and zero the count, so CalibrationStep has to take the result at 24.
        if (fpsCountsActual < fpsCounts && slot < fpsArray.size())
            fpsArray[slot] = static_cast<int>(rate);
        else
            DeactivateFpsCalculation();
    }
    m_frameCounter = 0;
    m_timeCounter = 0.0f;
}

void GraphicsQuality::ActivateFpsCalculation() {
    calculationActive = true;
    fpsCountsActual = 0;
}

void GraphicsQuality::DeactivateFpsCalculation() {
    calculationActive = false;
    fpsCountsActual = 0;
}

int GraphicsQuality::CalculateFps() const {
    // Slots past the count may still hold an earlier stage's rates.
    const int samples = std::min(fpsCountsActual, static_cast<int>(fpsArray.size()));
    if (samples <= 0) return 0;
    long long sum = 0;
    for (int i = 0; i < samples; ++i)
        sum += fpsArray[static_cast<std::size_t>(i)];
    return static_cast<int>(sum / samples);
}

void GraphicsQuality::SetQsAfterCalculation() {
    // The best level that held the rate wins. A skipped stage keeps rate 0 and cannot match while
    // optimalFps is positive: Good 24 and Simple 35 give 2.
    const int level = beautifulFps >= optimalFps ? 4
                      : goodFps >= optimalFps    ? 3
                      : simpleFps >= optimalFps  ? 2
                      : fastFps >= optimalFps    ? 1
                                                 : 0;
    if (engine::SettingsStore* store = Store()) {
        store->SetInt(keys::kQsLevel, level);
        store->SetInt(keys::kQsLevelMax, level);
    }
}

void GraphicsQuality::SetQuality() {
    DeactivateFpsCalculation();
    qsChecked = true;
    SetQsAfterCalculation();
    engine::SettingsStore* store = Store();
    // A null store also means a null scene_, so this guards the load request too.
    if (!store) return;
    store->SetInt(keys::kQualityTested, 1);
    store->Save();
    scene_->RequestLoad(velkor::kMenuScene);
}

}  // namespace velkor::quality
