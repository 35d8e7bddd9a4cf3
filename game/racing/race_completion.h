#pragma once
// What a finished race asks of the gameplay screens: the last gate hands the completion panel the
// race time in whole seconds, the gold collected at the gates, and −1 (a race, not a landing).
// The gameplay screens' CompleteTextAnimation, on "GameManager", implements it; the gate finds it
// there as a component (GetComponent<RaceCompletion>()).

namespace velkor::racing {

class RaceCompletion {
public:
    virtual void ActivateAnimation(int time, int coins, int precise) = 0;

protected:
    RaceCompletion() = default;
    RaceCompletion(const RaceCompletion&) = default;
    RaceCompletion& operator=(const RaceCompletion&) = default;
    ~RaceCompletion() = default;
};

}  // namespace velkor::racing
