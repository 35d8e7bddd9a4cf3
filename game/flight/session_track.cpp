/*
 * Applies the stored track and gate numbers to RaceTrack; set-up fills in maxCheckpoint, which
 * SetCheckpointStats later passes on as the total.
 */
#include "game/flight/session_track.h"

namespace velkor::flight {

void SessionTrack::DeaktyvuotiVisasTrasasIsskyrusCurrent() {
    track_.DeaktyvuotiVisasTrasasIsskyrusCurrent(currentTrasa);
    maxCheckpoint = kLastGate;
}

void SessionTrack::SetCheckpointStats() {
    track_.SetCheckpointStats(currentCheckpoint, maxCheckpoint);
    track_.AimArrow(currentTrasa, currentCheckpoint);
}

}  // namespace velkor::flight
