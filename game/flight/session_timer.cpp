/*
 * Keeps the race time as a banked total plus the stretch since the last start.
 */
#include "game/flight/session_timer.h"

namespace velkor::flight {

void SessionTimer::Start(float now) {
    timerStarted = true;
    timerActive = true;
    timerInitTime = now;
    timerTimeActual = 0.0f;
}

void SessionTimer::Stop(float now) {
    if (!timerActive || !timerStarted) return;
    timerStarted = false;
    // Started at 10, stopped at 14, resumed at 20, stopped at 25: 4 + 5 = 9.
    timerTimeActual += now - timerInitTime;
}

void SessionTimer::Resume(float now) {
    if (!timerActive || timerStarted) return;
    timerInitTime = now;
    timerStarted = true;
}

}  // namespace velkor::flight
