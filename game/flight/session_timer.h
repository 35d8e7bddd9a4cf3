#pragma once
// The race timer of a session, a part of the session component: it runs from gate 1, stops for
// a pause and runs on after it, so the race time leaves out every paused second. Times are the
// platform's seconds since start, handed in by the session.
//
//   Start    the race time runs from 0 (gate 1)
//   Stop     once started and while running: the time stops, keeping what it had
//   Resume   once started and while stopped: the time runs on
//   Time     the race time before the last start or resume (what the finish reads)
//   Shown    the race time now, for the timer text while it runs

namespace velkor::flight {

class SessionTimer {
public:
    void Start(float now);
    // Stopping a stopped timer adds nothing: a pause over a pause must not count the paused time
    // twice.
    void Stop(float now);
    // Resuming a running timer would drop the time since it last started.
    void Resume(float now);
    float Time() const { return timerTimeActual; }
    float Shown(float now) const { return timerTimeActual + (now - timerInitTime); }

    bool timerStarted = false;     // the race time runs now
    bool timerActive = false;      // the race timer was started in this session
    float timerInitTime = 0.0f;    // when the timer last started or resumed
    float timerTimeActual = 0.0f;  // race time before timerInitTime
};

}  // namespace velkor::flight
