#include "engine/frame/interface_feed.h"

#include "engine/frame/navigation_reader.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace engine {

void FeedPointers(const Input& input, UiSystem& ui) {
    for (const Touch& touch : input.Touches()) {
        PointerPhase phase;
        switch (touch.phase) {
            case TouchPhase::Began:
                phase = PointerPhase::Down;
                break;
            case TouchPhase::Moved:
                phase = PointerPhase::Move;
                break;
            case TouchPhase::Ended:
                phase = PointerPhase::Up;
                break;
            default:
                continue;
        }
        // The interface numbers pointers with non-negative ints (a negative one marks a free
        // slot): a finger is its id's low bits, the mouse the number just above them.
        constexpr int kMousePointer = 1 << 30;
        const int id = touch.id == kMouseTouchId ? kMousePointer
                                                 : static_cast<int>(touch.id & (kMousePointer - 1));
        ui.HandlePointer(PointerInput{id, phase, touch.position});
    }
}

void FeedWheel(const Input& input, UiSystem& ui, int screenHeight) {
    if (input.Wheel() != 0.0f)
        ui.HandleScroll(input.WheelPosition(),
                        -input.Wheel() * static_cast<float>(screenHeight) / 8.0f);
}

bool FeedNavigation(const Input& input, UiSystem& ui, NavigationReader& reader, float seconds) {
    const bool taken = ui.Navigate(reader.Read(input, seconds));
    if (!taken) reader.Unheard();
    return taken;
}

}  // namespace engine
