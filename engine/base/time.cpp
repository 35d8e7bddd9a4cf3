#include "engine/base/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Time::DeltaTime() const {
    return inPhysicsStep_ ? physicsStep_ : deltaTime_;
}
float Time::SmoothDeltaTime() const {
    return smoothDeltaTime_;
}
float Time::SinceStart() const {
    return static_cast<float>(sinceStart_);
}
float Time::PhysicsStep() const {
    return physicsStep_;
}
std::int64_t Time::FrameCount() const {
    return frameCount_;
}
bool Time::InPhysicsStep() const {
    return inPhysicsStep_;
}

void Time::SetPhysicsStep(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) physicsStep_ = seconds;
}

int Time::BeginFrame(float seconds) {
    if (!std::isfinite(seconds)) seconds = 0.0f;
    deltaTime_ = std::clamp(seconds, 0.0f, kMaxFrameTime);
    // The first frame seeds the smoothed time so a fixed frame time is reproduced exactly.
    smoothDeltaTime_ = frameCount_ == 0
                           ? deltaTime_
                           : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * kSmoothing;
    sinceStart_ += deltaTime_;
    ++frameCount_;

    physicsDebt_ += deltaTime_;
    // A tiny tolerance keeps a frame of exactly one step from being counted as 0.9999 steps.
    const double step = physicsStep_;
    int due = static_cast<int>(std::floor(physicsDebt_ / step + 1e-6));
    if (due > kMaxPhysicsStepsPerFrame) {
        due = kMaxPhysicsStepsPerFrame;
        physicsDebt_ = 0.0;
    } else {
        physicsDebt_ = std::max(0.0, physicsDebt_ - due * step);
    }
    return due;
}

void Time::BeginPhysicsStep() {
    inPhysicsStep_ = true;
}
void Time::EndPhysicsStep() {
    inPhysicsStep_ = false;
}

}  // namespace engine
