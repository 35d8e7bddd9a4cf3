#pragma once
// What the session asks of the player's input: the controls stop turning touches, axes and keys
// into flight commands while the session is paused, crashed or counting down, and start again
// when it resumes. The controls component on "GameManager" implements it; the session finds it
// there as a component (GetComponent<ControlsSwitch>()).

namespace velkor::flight {

class ControlsSwitch {
public:
    virtual void EnableControls() = 0;
    virtual void DisableControls() = 0;

protected:
    ControlsSwitch() = default;
    ControlsSwitch(const ControlsSwitch&) = default;
    ControlsSwitch& operator=(const ControlsSwitch&) = default;
    ~ControlsSwitch() = default;
};

}  // namespace velkor::flight
