#pragma once
// The track operations of the player's session: which gates and drawn courses are switched on,
// where a gate stands, the race-progress display and the path arrow. The session owns one and
// forwards its track operations to it with the session's track and gate numbers.
//
//   Race set-up     DeaktyvuotiVisasTrasasIsskyrusCurrent (only the session's track stays)
//   Free flight     DeaktyvuotiVisusCheckpoint (no gate anywhere), ShowArrow(false)
//   Gates           AktyvuotiCheckpoint, DeaktyvuotiCheckpoint, GetCheckpointPos, FindGate
//   Progress        SetCheckpointStats, ShowCheckpointStats, AimArrow
//   Clearing up     DeaktyvuotiVisasTrasas, DeaktyvuotiVisusNusileidimusIsskyrusCurrent,
//                   DeaktyvuotiVisusNusileidimus (offered; neither game mode uses them)
//
// Every gate, line and display part is looked up when it is needed, so the operations work on
// whatever the scene holds: a missing part is left out, never a crash.

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace velkor::racing {

inline constexpr std::string_view kGateTag = "Taikinys";
inline constexpr std::string_view kLineTag = "trackLine";
inline constexpr std::string_view kTrackTag = "Trasa";
inline constexpr std::string_view kPadTag = "Nusileidimas";
inline constexpr std::string_view kArrowTag = "Arrow";
inline constexpr std::string_view kTimerTag = "Timer";
// The race-progress display.
inline constexpr std::string_view kProgressTextTag = "CheckPCurrText";
inline constexpr std::string_view kProgressFillTag = "CheckPCurrImage";
inline constexpr std::string_view kProgressPanel = "CheckpointsStats";
inline constexpr std::string_view kProgressIcon = "ImageCheckpointCurrent";
inline constexpr std::string_view kPlacePanel = "PlayerPlace";
inline constexpr std::string_view kPlaceText = "TextPlayerPlace";

class RaceTrack {
public:
    void Bind(engine::Scene& scene) { scene_ = &scene; }

    // Gates of other tracks are destroyed; of this one, every gate but 1 is hidden with its
    // trigger volume on (the rivals count it) and its gate behaviour off; gate 1 is left as it
    // is. Only this track's drawn course shows.
    void DeaktyvuotiVisasTrasasIsskyrusCurrent(int currentTrasa);
    // Free flight: every gate object off, every drawn course hidden.
    void DeaktyvuotiVisusCheckpoint();
    // Gate checkpointNr of the track: mesh, trigger volume and gate behaviour on.
    void AktyvuotiCheckpoint(int trasa, int checkpointNr);
    // … its mesh hidden.
    void DeaktyvuotiCheckpoint(int trasa, int checkpointNr);
    // Where the gate stands; the origin when the scene has no such gate.
    engine::Vec3 GetCheckpointPos(int trasa, int checkpointNr) const;
    engine::GameObject* FindGate(int trasa, int checkpointNr) const;

    // "passed/max" in the progress text; the bar filled to currentCheckpoint / max.
    void SetCheckpointStats(int currentCheckpoint, int maxCheckpoint);
    // On: the progress text, its panel and icon, the place panel. Off: the progress text and the
    // place panel, and the place text emptied.
    void ShowCheckpointStats(bool show);
    // The path arrow points at the next gate, or rests once the last is passed.
    void AimArrow(int trasa, int nextCheckpoint);
    void ShowArrow(bool show);  // the arrow's mesh

    void DeaktyvuotiVisasTrasas();  // every track container destroyed, every course hidden
    void DeaktyvuotiVisusNusileidimusIsskyrusCurrent(int currentTrasa);
    void DeaktyvuotiVisusNusileidimus();

private:
    void ShowLines(int onlyTrack);  // 0: none
    engine::Scene* scene_ = nullptr;
};

}  // namespace velkor::racing
