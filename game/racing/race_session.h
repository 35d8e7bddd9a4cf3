#pragma once
// What a gate asks of the player's session. The session component on the player's drone
// implements it; a gate finds it on the drone object as a component
// (GetComponent<RaceSession>()).

namespace velkor::racing {

class RaceSession {
public:
    // --- Track state --------------------------------------------------------------------------
    virtual int GetCurrentCheckPoint() const = 0;              // the next gate to pass, 1 … 21
    virtual int GetCheckpointMax() const = 0;                  // 20
    virtual int GetCurrentTrasa() const = 0;                   // the session's track
    virtual int GetMaxTrasu() const = 0;                       // the last track, 10
    virtual void AktyvuotiCheckpoint(int checkpointNr) = 0;    // gate shown, counted, felt
    virtual void DeaktyvuotiCheckpoint(int checkpointNr) = 0;  // gate's mesh hidden

    // --- The session ----------------------------------------------------------------------------
    // The gate's gold to the session; the next gate becomes the one to pass.
    virtual void AddGold(int gold) = 0;
    virtual void SetPlayerPlace() = 0;  // the place display, after a counted gate
    virtual void StartTimer() = 0;      // the race time runs from 0
    virtual void PauseGame() = 0;
    virtual void SetActiveCamera(int cam) = 0;
    virtual float GetTime() const = 0;  // the race time so far, seconds
    virtual int GetGoldSession() const = 0;

protected:
    RaceSession() = default;
    RaceSession(const RaceSession&) = default;
    RaceSession& operator=(const RaceSession&) = default;
    ~RaceSession() = default;
};

}  // namespace velkor::racing
