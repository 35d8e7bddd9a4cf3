#pragma once
// The session's track, a part of the session component: which track the session flies and which
// gate is next, and the racing subsystem's track operations (RaceTrack) on that track.
//
//   Race set-up    DeaktyvuotiVisasTrasasIsskyrusCurrent (only this track's gates and course)
//   Free flight    DeaktyvuotiVisusCheckpoint (no gate anywhere), ShowArrow(false)
//   Gates          AktyvuotiCheckpoint, DeaktyvuotiCheckpoint, GetCheckpointPos, FindGate
//   Progress       SetCheckpointStats ("passed/20", the bar and the path arrow),
//   ShowCheckpointStats Clearing up    DeaktyvuotiVisasTrasas,
//   DeaktyvuotiVisusNusileidimusIsskyrusCurrent,
//                  DeaktyvuotiVisusNusileidimus (offered; neither game mode uses them)
//
// Lithuanian names are the game's own: Trasa is a track, Taikinys a gate, Nusileidimas a landing
// pad.

#include "engine/base/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/shared_types.h"
#include "game/racing/race_track.h"

namespace velkor::flight {

class SessionTrack {
public:
    void Bind(engine::Scene& scene) { track_.Bind(scene); }

    // --- Race set-up and free flight ------------------------------------------------------------
    // Only this track's gates and course; gate 1 as the scene has it. The race has 20 gates.
    void DeaktyvuotiVisasTrasasIsskyrusCurrent();
    void DeaktyvuotiVisusCheckpoint() { track_.DeaktyvuotiVisusCheckpoint(); }
    void ShowArrow(bool show) { track_.ShowArrow(show); }

    // --- Gates of this track --------------------------------------------------------------------
    void AktyvuotiCheckpoint(int checkpointNr) {
        track_.AktyvuotiCheckpoint(currentTrasa, checkpointNr);
    }
    void DeaktyvuotiCheckpoint(int checkpointNr) {
        track_.DeaktyvuotiCheckpoint(currentTrasa, checkpointNr);
    }
    engine::Vec3 GetCheckpointPos(int checkpointNr) const {
        return track_.GetCheckpointPos(currentTrasa, checkpointNr);
    }
    engine::GameObject* FindGate(int checkpointNr) const {
        return track_.FindGate(currentTrasa, checkpointNr);
    }

    // --- Progress -------------------------------------------------------------------------------
    // The progress display at the next gate, and the path arrow pointing at it.
    void SetCheckpointStats();
    void ShowCheckpointStats(bool show) { track_.ShowCheckpointStats(show); }

    // --- Clearing up ----------------------------------------------------------------------------
    void DeaktyvuotiVisasTrasas() { track_.DeaktyvuotiVisasTrasas(); }
    void DeaktyvuotiVisusNusileidimusIsskyrusCurrent() {
        track_.DeaktyvuotiVisusNusileidimusIsskyrusCurrent(currentTrasa);
    }
    void DeaktyvuotiVisusNusileidimus() { track_.DeaktyvuotiVisusNusileidimus(); }

    // --- Fields ---------------------------------------------------------------------------------
    int currentTrasa = 0;       // the session's track, velkor_currentLvlType0_MapA
    int currentCheckpoint = 1;  // the next gate to pass, 1 … 21
    int maxCheckpoint = 0;      // 20 once a race is set up
    int maxTrasu = kLastTrack;  // the last track

private:
    racing::RaceTrack track_;
};

}  // namespace velkor::flight
