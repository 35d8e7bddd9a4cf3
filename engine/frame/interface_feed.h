#pragma once
// The frame's input handed to the interface (its step of "The frame" in docs/architecture.md):
//
//   FeedPointers     every touch and the mouse as a pointer; presses, drags and clicks reach the
//                    widgets here, so a button's handler runs inside this call
//   FeedWheel        the wheel scrolls what is under the pointer, a notch an eighth of the screen
//   FeedNavigation   the keys and the controller move through the topmost navigable panel
//                    (engine/ui/navigation.h); Enter presses its selection, here too. False when
//                    no panel took them (none navigable is shown)
//
// Touches that begin on the interface belong to it; the touch sticks, which ask the interface
// whether a touch is its own, see every touch through the input as usual.

namespace engine {

class Input;
class NavigationReader;
class UiSystem;

void FeedPointers(const Input& input, UiSystem& ui);
void FeedWheel(const Input& input, UiSystem& ui, int screenHeight);
bool FeedNavigation(const Input& input, UiSystem& ui, NavigationReader& reader, float seconds);

}  // namespace engine
