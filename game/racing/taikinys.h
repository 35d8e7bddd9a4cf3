#pragma once
// The gate behaviour, on every gate of every track (Taikinys: target). Only the player's drone
// counts, and only at the next gate in order: that gate pays its gold, shows the place, sounds,
// starts the race time at gate 1 and shows the following gate; the last gate ends the race,
// hands the result to the completion panel and stores the track progress.
//
//   SetUp           finds the session and the race sounds, the gate's gold and its number
//   OnTriggerEnter  the gate entered
//   StoreTrackProgress  after a finished race: the next track current, unlocked when new

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/storage/settings_store.h"

namespace velkor::racing {

class RaceSession;

// Track b finished: unless it is the last track, track b + 1 becomes the current one, the
// unlocked maximum rises to it, and the unlock is announced when b was the highest unlocked
// track; the store is saved. Returns whether anything was stored.
bool StoreTrackProgress(engine::SettingsStore& store, int finishedTrack, int lastTrack);

class Taikinys final : public engine::Component {
public:
    void SetUp() override;
    void OnTriggerEnter(engine::Collider& other) override;

    int goldRewardCheckpointTrasa1 = 5;  // gold for a gate in a race
    int goldRewardActual = 0;            // this gate's gold: the race's, or 0 in free flight
    int checkpointNo = 0;                // this gate's number, from its name

    engine::ObjectRef player;      // the player's drone ("drone" + the stored drone)
    engine::ObjectRef droneMngmt;  // "GameManager": the race sounds and the completion panel

private:
    void Prepare();
    void FinishRace(RaceSession& session);
    bool prepared_ = false;
};

}  // namespace velkor::racing
