/*
 * Shows, hides and queries interface objects by switching their components on and off, leaving the
 * objects themselves in the scene. Each function finds its object by name at every call and
 * tolerates its absence.
 */
#include "game/gameplay_ui/widget_visibility.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"

namespace velkor::gameplay_ui {
namespace {

template <class T>
void Enable(engine::GameObject& object, bool on) {
    if (auto* component = object.GetComponent<T>()) component->SetEnabled(on);
}

// Every descendant gets the same state, whatever it had before: showing a widget also enables a
// child that had been disabled by itself.
void ShowTree(engine::GameObject& object, bool show) {
    Enable<engine::Image>(object, show);
    Enable<engine::Text>(object, show);
    Enable<engine::Button>(object, show);
    for (engine::GameObject* child : object.Children())
        ShowTree(*child, show);
}

}  // namespace

void ShowWidget(const engine::Scene& scene, std::string_view name, bool show) {
    if (engine::GameObject* object = scene.Find(name)) ShowTree(*object, show);
}

bool WidgetShown(const engine::Scene& scene, std::string_view name) {
    const engine::GameObject* object = scene.Find(name);
    // A missing object and one without an image both count as not shown.
    const auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image && image->IsActiveAndEnabled();
}

void ShowPanelInput(const engine::Scene& scene, std::string_view name, bool on) {
    engine::GameObject* panel = scene.Find(name);
    if (!panel) return;
    Enable<engine::CanvasScaler>(*panel, on);
    Enable<engine::InputRaycaster>(*panel, on);
}

}  // namespace velkor::gameplay_ui
