#pragma once
// The interface's navigation read from the player's keys and controller, once a frame
// (engine/ui/navigation.h says what the interface does with it):
//
//   Direction   the arrow keys, else the D-pad ("joystick7thAxis", "joystick8thAxis"), else
//               the left stick ("Horizontal", "Vertical") pushed past `stickThreshold`; the
//               stronger axis wins, up and down on a tie
//   Steps       one when a direction goes down (a key pressed and let go between two frames
//               too), then while it is held: after `firstRepeat` seconds, and every `repeat`
//               seconds from then on
//   Submit      Enter or Space going down (the pad's A arrives as Enter); not Alt+Enter, the
//               window's full-screen switch
//   Unheard     a frame whose input no canvas took (none navigable is shown) holds back the
//               direction held then: it steps again only once let go. A player turning with an
//               arrow key as the drone crashes does not send the fail panel's selection sliding
//
// Escape stays the game's back key. The frame's own length drives the repeat, so it runs the
// same while the game is paused.

#include "engine/input/input.h"
#include "engine/ui/navigation.h"

namespace engine {

class NavigationReader {
public:
    float firstRepeat = 0.4f;     // seconds [0.4]
    float repeat = 0.12f;         // seconds [0.12]
    float stickThreshold = 0.5f;  // of the stick's travel beyond its dead zone [0.5]

    NavigationInput Read(const Input& input, float seconds);
    void Unheard();

private:
    NavigationMove HeldDirection(const Input& input) const;

    NavigationMove held_ = NavigationMove::None;
    float untilRepeat_ = 0.0f;
    bool heldBack_ = false;
};

}  // namespace engine
