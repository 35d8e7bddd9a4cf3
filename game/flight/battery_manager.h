#pragma once
// The drone's battery in a session: five segments of equal length, the length by the player's
// drone's battery level. Each spent segment steps the indicator down one picture; when the last
// one is spent the drone fails with an empty battery. On "GameManager".
//
// Time counts only while the battery runs: from StartTimer, between PauseTime and ResumeTime a
// segment keeps the time it had spent.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/flight/session_interface.h"

namespace velkor::flight {

class BatteryManager : public engine::Component {
public:
    // --- Steps ----------------------------------------------------------------------------------
    // Reads the player's drone number and battery level and finds the player's session on
    // "drone" + n (the assembler has put it there before this runs).
    void SetUp() override;
    void Update() override;  // spends segments; empty: the session's DroneCrash, type 1

    // --- Operations -----------------------------------------------------------------------------
    void StartTimer();  // a fresh count of the current segment
    void PauseTime();   // stops the count; the segment keeps what it has spent
    void ResumeTime();  // continues the count
    void ResetTimer();  // a full battery, counting from now
    // The indicator shows the picture for `padalu` remaining segments (1 … 5); other values
    // change nothing.
    void UpdateBatteryImage(int padalu);

    // The indicator picture now on show: 1 … 5, or 0 while it is the scene's own (full) picture.
    int ShownSprite() const { return shownSprite_; }
    float SpentInSegment() const;  // seconds of the current segment spent so far

    // --- Fields ---------------------------------------------------------------------------------
    // Sprite names of the indicator for 1 … 5 remaining segments [configured with the scene].
    std::string batteryI, batteryII, batteryIII, batteryIV, batteryV;
    int batteryPadalu = 5;     // "battery segments": segments left
    float batteryTime = 0.0f;  // seconds of one segment
    float initTime = 0.0f;     // platform time the current count started or continued
    float timeOffset = 0.0f;   // seconds of the segment spent before initTime
    bool batteryCounterEnabled = false;
    int currentDrone = 0;  // the player's drone number

    static constexpr int kSegments = 5;
    static constexpr std::string_view kIndicatorTag = "BatteryStatus";  // its Image shows them

private:
    float Now() const;
    void CrashPlayer();

    engine::ObjectRef playerObject_;   // "drone" + currentDrone
    CrashReceiver* player_ = nullptr;  // its session; used only while playerObject_ lives
    int shownSprite_ = 0;
};

}  // namespace velkor::flight
