#pragma once
// The game's clock. The main loop advances it once per frame (by the measured frame time in a
// window, by a fixed frame time in headless runs) and marks the physics steps it runs.

#include <cstdint>

namespace engine {

class Time {
public:
    // --- What components read --------------------------------------------------------------
    float DeltaTime() const;        // last frame's length; inside a physics step, the step length
    float SmoothDeltaTime() const;  // frame time smoothed over recent frames
    float SinceStart() const;       // seconds since the game started (frozen during a frame)
    float PhysicsStep() const;      // length of one physics step, 1/60 s unless set
    std::int64_t FrameCount() const;
    bool InPhysicsStep() const;

    // --- What the loop drives --------------------------------------------------------------
    void SetPhysicsStep(float seconds);  // ignored unless positive and finite
    // Starts a frame that lasted `seconds` (clamped to [0, kMaxFrameTime]) and returns how many
    // physics steps are due, at most kMaxPhysicsStepsPerFrame; time owed beyond that is dropped
    // so a long stall never snowballs.
    int BeginFrame(float seconds);
    void BeginPhysicsStep();
    void EndPhysicsStep();

    static constexpr float kMaxFrameTime = 1.0f / 3.0f;
    static constexpr int kMaxPhysicsStepsPerFrame = 8;
    static constexpr float kSmoothing = 0.2f;  // weight of the newest frame in the smoothed time

private:
    float deltaTime_ = 0.0f;
    float smoothDeltaTime_ = 0.0f;
    double sinceStart_ = 0.0;
    float physicsStep_ = 1.0f / 60.0f;
    double physicsDebt_ = 0.0;
    std::int64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace engine
