#pragma once
// The online game service as the menu reaches it: sign-in and the eight achievements. The
// leaderboard component on "Internal" implements it; the menu finds it there as a component
// (GetComponent<GameServices>()). Reports are fire-and-forget: nothing waits for their outcome,
// and a report made while signed out is dropped.
//
//   Sign-in         IsAuthenticated (signed in now), LogIn (starts the sign-in)
//   Achievements    OnAchievementUnlockedNovice … OnAchievementUnlockedRacingMaster
//   NullGameServices  no game service: never signed in, and every call does nothing

#include "engine/scene/component.h"

namespace velkor::services {

class GameServices {
public:
    // --- Sign-in --------------------------------------------------------------------------------
    virtual bool IsAuthenticated() const = 0;
    virtual void LogIn() = 0;

    // --- Achievements (reported complete) -------------------------------------------------------
    virtual void OnAchievementUnlockedNovice() = 0;
    virtual void OnAchievementUnlockedApprentice() = 0;
    virtual void OnAchievementUnlockedModerate() = 0;
    virtual void OnAchievementUnlockedExpert() = 0;
    virtual void OnAchievementUnlockedMaster() = 0;
    virtual void OnAchievementUnlockedRacingApprentice() = 0;
    virtual void OnAchievementUnlockedRacingModerate() = 0;
    virtual void OnAchievementUnlockedRacingMaster() = 0;

protected:
    GameServices() = default;
    GameServices(const GameServices&) = default;
    GameServices& operator=(const GameServices&) = default;
    ~GameServices() = default;
};

class NullGameServices final : public engine::Component, public GameServices {
public:
    bool IsAuthenticated() const override { return false; }
    void LogIn() override {}
    void OnAchievementUnlockedNovice() override {}
    void OnAchievementUnlockedApprentice() override {}
    void OnAchievementUnlockedModerate() override {}
    void OnAchievementUnlockedExpert() override {}
    void OnAchievementUnlockedMaster() override {}
    void OnAchievementUnlockedRacingApprentice() override {}
    void OnAchievementUnlockedRacingModerate() override {}
    void OnAchievementUnlockedRacingMaster() override {}
};

}  // namespace velkor::services
