#include "game/flight/battery_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/ui/image.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/flight_parameters.h"

namespace velkor::flight {

void BatteryManager::SetUp() {
    const engine::SettingsStore& store = Platform().Store();
    currentDrone = store.GetInt(keys::kCurrentDrone);
    playerObject_ = GetScene().Find(DroneObjectName(currentDrone));
    player_ = playerObject_ ? playerObject_->GetComponent<CrashReceiver>() : nullptr;
    batteryTime = BatterySegmentSeconds(store.GetInt(keys::DroneBattery(currentDrone)));
}

float BatteryManager::Now() const {
    return Platform().GetTime().SinceStart();
}

float BatteryManager::SpentInSegment() const {
    return timeOffset + (batteryCounterEnabled ? Now() - initTime : 0.0f);
}

void BatteryManager::Update() {
    if (!batteryCounterEnabled) return;
    if (batteryPadalu <= 0) {
        // Already empty (a resume after the failure): nothing is left to spend.
        batteryCounterEnabled = false;
        return;
    }
    if (!(timeOffset + (Now() - initTime) > batteryTime)) return;
    --batteryPadalu;
    UpdateBatteryImage(batteryPadalu);
    initTime = Now();
    timeOffset = 0.0f;
    if (batteryPadalu == 0) {
        batteryCounterEnabled = false;  // the crash pauses the session, which would stop it too
        CrashPlayer();
    }
}

void BatteryManager::CrashPlayer() {
    engine::GameObject* drone = playerObject_.Get();
    if (!drone) return;
    // The session is normally in place by this set-up; look again in case it came later.
    if (!player_) player_ = drone->GetComponent<CrashReceiver>();
    if (player_) player_->DroneCrash(static_cast<int>(CrashType::BatteryEmpty), "");
}

void BatteryManager::StartTimer() {
    initTime = Now();
    timeOffset = 0.0f;
    batteryCounterEnabled = true;
}

void BatteryManager::PauseTime() {
    if (batteryCounterEnabled) timeOffset += Now() - initTime;
    batteryCounterEnabled = false;
}

void BatteryManager::ResumeTime() {
    // Resuming a count that runs would throw away what the segment has spent since initTime.
    if (batteryCounterEnabled) return;
    initTime = Now();
    batteryCounterEnabled = true;
}

void BatteryManager::ResetTimer() {
    initTime = Now();
    timeOffset = 0.0f;
    batteryCounterEnabled = true;
    batteryPadalu = kSegments;
    UpdateBatteryImage(kSegments);
}

void BatteryManager::UpdateBatteryImage(int padalu) {
    if (padalu < 1 || padalu > kSegments) return;
    shownSprite_ = padalu;
    const std::string* sprites[] = {&batteryI, &batteryII, &batteryIII, &batteryIV, &batteryV};
    engine::GameObject* indicator = GetScene().FindWithTag(kIndicatorTag);
    if (auto* image = indicator ? indicator->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(*sprites[padalu - 1]);
}

}  // namespace velkor::flight
