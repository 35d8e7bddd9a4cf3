#pragma once
// What the parts of the flight subsystem call on the player's session. The session component
// on the player's drone implements it; the callers find it on the drone object as a component
// (GetComponent<CrashReceiver>()).

#include <string_view>

namespace velkor::flight {

class CrashReceiver {
public:
    // The drone crashed: crash type 0 is a trigger contact (with the volume's tag), 1 an empty
    // battery (with an empty tag).
    virtual void DroneCrash(int crashType, std::string_view tag) = 0;

protected:
    CrashReceiver() = default;
    CrashReceiver(const CrashReceiver&) = default;
    CrashReceiver& operator=(const CrashReceiver&) = default;
    ~CrashReceiver() = default;
};

}  // namespace velkor::flight
