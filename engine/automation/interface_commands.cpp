// The interface: tap, type, and the interface fields of get.
//
// What the widgets themselves can tell is answered now: no such object, a hidden one, one that
// takes no touch or no press, one that is not an input field, and each widget's text, colour,
// sprite, fill and switches. Pressing, typing, "covered by another" and the places on the screen
// need the interface system laid out and hit-tested in the game's frame; these commands answer
// "not available yet" until the application runs one.

#include <string>

#include "engine/automation/commands.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

constexpr const char* kNoInterface = "the interface system is not available yet";

Answer ColorValue(const Color& color) {
    return Answer::array(
        {FloatValue(color.r), FloatValue(color.g), FloatValue(color.b), FloatValue(color.a)});
}

// The object the command names, shown and in this scene.
const GameObject& ShownObject(const Request& request, const Scene& scene) {
    const std::string& name = request.Text("name");
    const GameObject* object = LookUpByName(scene, name);
    const std::string command(request.Command());
    if (!object) throw CommandError(command + ": there is no object named \"" + name + "\"");
    if (!object->ActiveInHierarchy())
        throw CommandError(command + ": \"" + name + "\" is hidden (not active)");
    return *object;
}

// A finger lands on graphics: an enabled image or text that takes touches.
bool IsTouchTarget(const GameObject& object) {
    const auto* image = object.GetComponent<Image>();
    const auto* text = object.GetComponent<Text>();
    return (image && image->Enabled() && image->RaycastTarget()) ||
           (text && text->Enabled() && text->RaycastTarget());
}

// The press of a touch goes to the nearest enabled component, from the touched object up, that
// takes presses; a selectable among them presses only while interactable.
const UiComponent* PressTaker(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const auto& component : o->Components()) {
            const auto* ui = dynamic_cast<const UiComponent*>(component.get());
            if (ui && ui->Enabled() && ui->TakesPress()) return ui;
        }
    return nullptr;
}

// The canvas whose layer the object is drawn and hit-tested in: the nearest root canvas, or a
// nested one that sorts itself.
const Canvas* LayerCanvas(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>())
            if (canvas->IsRoot() || canvas->OverrideSorting()) return canvas;
    return nullptr;
}

}  // namespace

void DescribeInterface(const GameObject& object, Answer& answer) {
    const auto* text = object.GetComponent<Text>();
    const auto* image = object.GetComponent<Image>();
    const auto* field = object.GetComponent<InputField>();
    if (field)
        answer["text"] = field->GetText();  // what was typed, not the placeholder
    else if (text)
        answer["text"] = text->GetText();
    if (text) answer["textEnabled"] = text->Enabled();
    if (image) {
        answer["image"] = image->Enabled();
        answer["sprite"] = image->SpriteName();
        answer["fill"] = FloatValue(image->FillAmount());
    }
    if (image || text) answer["color"] = ColorValue(image ? image->GetColor() : text->GetColor());
    if (const auto* button = object.GetComponent<Button>()) answer["button"] = button->Enabled();
    if (const auto* selectable = object.GetComponent<Selectable>())
        answer["interactable"] = selectable->Interactable();
    if (const Canvas* canvas = LayerCanvas(object)) {
        const auto* raycaster = canvas->Object().GetComponent<InputRaycaster>();
        answer["raycaster"] = raycaster != nullptr && raycaster->Enabled();
    }
}

void RunTap(Session& session, const Request& request, Answer&) {
    const GameObject& object = ShownObject(request, session.app.GetScene());
    const std::string quoted = "tap: \"" + object.Name() + "\"";
    if (!IsTouchTarget(object))
        throw CommandError(quoted + " takes no touch (no image or text that is a raycast target)");
    const UiComponent* taker = PressTaker(object);
    const auto* selectable = dynamic_cast<const Selectable*>(taker);
    if (!taker || (selectable && !selectable->Interactable()))
        throw CommandError(quoted + " is not pressable (no enabled, interactable button)");
    throw CommandError(kNoInterface);
}

void RunType(Session& session, const Request& request, Answer&) {
    const GameObject& object = ShownObject(request, session.app.GetScene());
    request.String("text");
    const std::string quoted = "type: \"" + object.Name() + "\"";
    const auto* field = object.GetComponent<InputField>();
    if (!field) throw CommandError(quoted + " is not an input field");
    if (!field->IsInteractableNow())
        throw CommandError(quoted + " takes no typing (not interactable)");
    throw CommandError(kNoInterface);
}

}  // namespace engine
