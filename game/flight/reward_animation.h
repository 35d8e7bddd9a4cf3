#pragma once
// The big message in the middle of the gameplay screen (the countdown's digits, "GO!", the number
// of each gate passed) and its animation. The session puts a new text on the message, then starts
// the animation; the start countdown waits for one animation to end before it shows the next
// digit. The gameplay screens' RewardTextAnimator, on the object tagged "RewardText", implements
// it; the session finds it there as a component (GetComponent<RewardAnimation>()).

namespace velkor::flight {

class RewardAnimation {
public:
    virtual void ActivateAnimation() = 0;   // starts it afresh, whatever it was doing
    virtual bool IsAnimActive() const = 0;  // from activation until it has ended

protected:
    RewardAnimation() = default;
    RewardAnimation(const RewardAnimation&) = default;
    RewardAnimation& operator=(const RewardAnimation&) = default;
    ~RewardAnimation() = default;
};

}  // namespace velkor::flight
