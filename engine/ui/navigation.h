#pragma once
// Moving through a panel without a pointer, as game interfaces do with the arrow keys and a
// controller. The frame loop turns the keys, the D-pad and the left stick into one
// NavigationInput a frame (engine/frame/navigation_reader.h); UiSystem::Navigate acts on it:
//
//   Where         the topmost canvas marked navigable (Canvas::SetNavigable) that is shown and
//                 takes input (its InputRaycaster on); every other canvas ignores the keys
//   Among         its selectables (buttons, toggles, sliders, drop-downs; not scroll bars)
//                 that are active, enabled, interactable and on the screen (not scrolled out of
//                 their view); an open drop-down list's options
//   Stand-in      with nothing of that canvas selected, its first choice (the first of
//                 Canvas::FirstSelected that can be selected, else its topmost, then leftmost,
//                 selectable) stands in for the selection: a direction moves on from it (and
//                 selects it when nothing lies that way), submit presses it. So Enter on a panel
//                 just shown presses its first choice, like a dialog's default button
//   A direction   moves to the nearest selectable that way (NavigationScore); nothing that way:
//                 the selection stays. A slider takes left and right itself (a tenth of its
//                 range a step); an open list takes up and down (option by option, scrolling)
//   Submit        presses a button, flips a toggle, opens a drop-down; in its open list,
//                 chooses the option under the highlight and closes it
//   Highlight     a selection made this way shows it: the selectable's selected colour and a
//                 frame around it (UiSystem::selectionFrame). A pointer press hides it and the
//                 pointer is in charge again; the next key starts from the first choice
//   Dropped       a selection hidden, off the screen or no longer interactable: while its
//                 canvas is still the one navigated the highlight goes to the first choice at
//                 once (a claimed reward's button hides: the buttons after it light up), else
//                 nothing is selected
//
// Escape is not the interface's: it stays the game's back key.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/ui/affine2.h"

namespace engine {

enum class NavigationMove : std::uint8_t { None, Up, Down, Left, Right };

// One frame's navigation: a step in a direction (already repeated for a held key or stick)
// and whether submit (Enter, Space, the pad's A) went down.
struct NavigationInput {
    NavigationMove move = NavigationMove::None;
    bool submit = false;
};

// The unit step on the screen (y up); zero for None.
Vec2 NavigationDirection(NavigationMove move);

// How far a widget whose screen box is `to` lies going `move` from `from`, the middle of the
// selection's edge that faces that way, as the nearest-neighbour rule weighs it (lowest wins):
// `along`, from `from` to the box's centre along the direction, plus twice `across`, the box's
// distance from the line through `from` in that direction (0 when the line passes through it,
// so a wide row beside the selection counts as straight ahead). A box whose centre lies ahead
// (along > 0) within 45 degrees either side of the direction (across <= along) counts;
// kNotThatWay for any other.
inline constexpr float kNotThatWay = 3.0e38f;
float NavigationScore(Vec2 from, const Rect& to, NavigationMove move);

}  // namespace engine
