#pragma once
// The interface of one scene: finds its canvases, lays them out, hit-tests pointers, delivers
// presses, drags and typed text to widgets, and builds the draw list. The application owns it
// (with the scene); the frame loop calls these at their places in "The frame"
// (docs/architecture.md):
//
//   BeginFrame(w, h)       the screen size; notices new canvases
//   HandlePointer(...)     for each touch or mouse event (the input module's touches)
//   HandleScroll(...)      for a mouse wheel
//   Navigate(...)          once a frame: the keys' and the controller's step and submit
//                          (navigation.h)
//   BuildDrawList()        lays out what changed, returns the quads
//
// TypeText, Backspace and Submit hand typed text to the focused input field.
//
// Nothing is laid out, shaped or drawn again unless something changed, and then only what
// changed: widget setters report their component, the scene reports SetActive, SetEnabled and
// Destroy, and new objects change the scene's object count. An unchanged frame checks a few
// flags and returns the standing draw list; a moved rect lays out its own subtree again; a new
// string shapes that one text; their quads are patched into the list in place. Nothing of this
// allocates once the lists have grown.
//
// One UI system serves one scene, which must outlive it (it listens to the scene's reports of
// SetActive, SetEnabled, Destroy and loads; a load drops everything it knew of the old scene).
// Moving a UI object to another parent (SetParent) is noticed after Rescan().
//
// Hit-testing: the topmost layer first (sort order, then creation order; a drop-down list
// above all), and within it the topmost graphic (later siblings and children over earlier
// ones) that is a raycast target, enabled, inside its clip rect and on a canvas whose input
// raycaster is enabled. Such a press is the UI's: IsPointerOverUi(id) stays true until it is
// released, so the touch sticks beneath ignore it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/navigation.h"

namespace engine {

class Dropdown;
class GameObject;
class Scene;
class Selectable;
class UiComponent;
class UiResources;

enum class PointerPhase : std::uint8_t { Down, Move, Up, Cancel };

struct PointerInput {
    int id = 0;  // the touch's id (the mouse is one more touch)
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0.0f};  // screen pixels, origin bottom-left
};

class UiSystem {
public:
    UiSystem(Scene& scene, UiResources& resources);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // --- The frame -----------------------------------------------------------------------------
    void BeginFrame(int screenWidth, int screenHeight);
    const UiDrawList& BuildDrawList();
    void Refresh();  // brings the layout up to date now (the calls above and below do it)
    void Rescan();   // looks for canvases again at the next refresh
    Vec2 ScreenSize() const;

    // --- Pointers --------------------------------------------------------------------------------
    // True when the event belongs to the interface (a press on a raycast target, or any later
    // event of such a press).
    bool HandlePointer(const PointerInput& input);
    bool IsPointerOverUi(int pointerId) const;
    float dragThreshold = 10.0f;  // pixels a press moves before it becomes a drag [10]
    // The raycast target under a screen point (the object of the graphic), or nullptr.
    GameObject* Raycast(Vec2 screen);
    // A mouse wheel over a scroll view (an open drop-down list is one): positive pixels move
    // its content up.
    bool HandleScroll(Vec2 position, float pixels);

    // --- Typed text (to the focused input field) -------------------------------------------------
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();

    // --- Selection -------------------------------------------------------------------------------
    // The object last pressed that is interactable, or the one the keys moved to ("the currently
    // selected object"); a press on anything else (or on nothing) clears it.
    GameObject* SelectedObject() const { return selected_.Get(); }
    void SetSelectedObject(GameObject* object);

    // --- Keys and controller (navigation.h) ------------------------------------------------------
    // This frame's step and submit, once a frame (with none, it still drops a selection that can
    // no longer be selected). False when no canvas took them: none navigable is shown.
    bool Navigate(const NavigationInput& input);
    // Whether the selection is the keys' and shows the highlight (no pointer pressed since).
    bool SelectionHighlighted() const { return navigating_ && selected_.Get() != nullptr; }
    // How the highlight looks: a nine-sliced frame drawn over the widget's own picture,
    // `sprite` around it (its rect grown by `outset` canvas units on each side: a ring 2 to 6
    // units out with a soft glow beyond), or `insideSprite` on its rect where a clip would cut
    // the frame around it (a list's option filling its scroll view: a ring just inside its edge).
    struct SelectionFrame {
        std::string sprite = "selection_frame";
        std::string insideSprite = "selection_frame_inside";
        Color color{1.0f, 0.86f, 0.42f, 1.0f};  // [a warm gold: reads on dark and on pink]
        float outset = 12.0f;
    };
    SelectionFrame selectionFrame;

    // --- Counters, for tests and benchmarks ------------------------------------------------------
    struct Stats {
        std::uint64_t refreshes = 0;  // Refresh() calls
        std::uint64_t rebuilds = 0;   // walks of the canvases' objects after a structure change
        std::uint64_t layouts = 0;    // passes placing every rect
        std::uint64_t subtreeLayouts = 0;  // subtrees placed again after a rect changed
        std::uint64_t nodeEmits = 0;       // nodes drawn again into the standing list
        std::uint64_t emits = 0;           // passes building the draw list
        std::uint64_t textShapes = 0;      // texts laid out again
        std::uint64_t canvasScans = 0;     // searches of the scene for root canvases
    };
    const Stats& GetStats() const { return stats_; }

private:
    struct State;
    struct Pointer {
        int id = -1;
        bool down = false;
        bool overUi = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 position{0.0f}, pressPosition{0.0f};
        ObjectRef pressObject, dragObject;  // whose handlers take the press and the drag
        std::uint64_t pressComponent = 0, dragComponent = 0;  // their component ids
    };

    Pointer* FindPointer(int id, bool create);
    void Deliver(Pointer& pointer, const PointerInput& input);

    // Navigation (ui_navigation.cpp).
    Selectable* NavigableSelection(int canvas) const;
    Selectable* FirstChoice(int canvas) const;
    Selectable* Nearest(const Selectable& from, NavigationMove move, int canvas) const;
    Dropdown* OpenList(int canvas) const;
    void NavigateList(Dropdown& dropdown, const NavigationInput& input, int canvas);
    void Select(Selectable& selectable, int canvas);
    void Light(UiComponent* target);  // where the highlight's frame is drawn
    void EndNavigation();

    Scene& scene_;
    UiResources& resources_;
    std::unique_ptr<State> state_;
    Stats stats_;
    ObjectRef selected_;
    std::array<Pointer, 16> pointers_{};
    bool navigating_ = false;    // the selection is the keys'
    ObjectRef navigatedCanvas_;  // the canvas they move on
    int listCursor_ = 0;         // the option they are on in an open list
};

}  // namespace engine
