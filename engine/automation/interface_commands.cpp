// The interface: tap, type, and the interface fields of get. A tap is a finger: a touch goes
// down at the centre of the widget through engine::Input, the frame hands it to the interface's
// hit-testing as it does every finger's, and it lifts a frame later. Typing goes where the
// window's text input goes: to the focused input field, through the interface system.

#include <string>

#include "engine/automation/commands.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

// The driver's own finger, apart from the ids a tester's touches may take (0 ... 1000).
constexpr TouchId kTapTouchId = 1'000'001;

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
    // A panel is hidden by switching off its canvas, which takes everything on it out of sight.
    for (const GameObject* o = object; o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>(); canvas && !canvas->Enabled())
            throw CommandError(command + ": \"" + name + "\" is hidden (its canvas \"" + o->Name() +
                               "\" is not shown)");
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

struct ScreenRect {
    Vec2 centre{0.0f};
    Vec2 size{0.0f};  // of the upright box around it
};

// Where the interface last laid the object out on the screen, in pixels.
ScreenRect OnScreen(const RectTransform& rect) {
    Vec2 corners[4];
    rect.GetScreenCorners(corners);
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {(low + high) * 0.5f, high - low};
}

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    for (; object; object = object->Parent())
        if (object == &ancestor) return true;
    return false;
}

// Checks that a finger at the widget's centre would press it, and returns that point.
Vec2 PressPoint(Session& session, const GameObject& object, const std::string& quoted) {
    if (!IsTouchTarget(object))
        throw CommandError(quoted + " takes no touch (no image or text that is a raycast target)");
    const UiComponent* taker = PressTaker(object);
    const auto* selectable = dynamic_cast<const Selectable*>(taker);
    if (!taker || (selectable && !selectable->Interactable()))
        throw CommandError(quoted + " is not pressable (no enabled, interactable widget)");
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) throw CommandError(quoted + " is not on a canvas");
    if (session.app.Platform().GetTime().FrameCount() == 0)
        throw CommandError(quoted + " has not been laid out yet: run a frame first");
    const Vec2 centre = OnScreen(*rect).centre;
    const PixelSize screen = session.app.ScreenSize();
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > float(screen.width) ||
        centre.y > float(screen.height))
        throw CommandError(quoted + " is off the screen");
    const GameObject* hit = session.app.Ui().Raycast(centre);
    if (!hit) throw CommandError(quoted + " takes no touch (its canvas takes no touches)");
    if (!IsWithin(hit, object))
        throw CommandError(quoted + " is covered by \"" + hit->Name() + "\"");
    if (session.app.GetInput().TouchCount() >= Input::kMaxTouches)
        throw CommandError(quoted + ": every finger is down already");
    return centre;
}

// Down, a frame, up, a frame: long enough for the interface to see a press and its release.
void PressAt(Session& session, Vec2 point) {
    Input& input = session.app.GetInput();
    input.TouchDown(kTapTouchId, point);
    session.AdvanceFrames(1);
    input.TouchUp(kTapTouchId, point);
    session.AdvanceFrames(1);
}

void AnswerPress(Session& session, Vec2 point, Answer& answer) {
    answer["screen"] = Answer::array({FloatValue(point.x), FloatValue(point.y)});
    const Time& time = session.app.Platform().GetTime();
    answer["frame"] = time.FrameCount();
    answer["time"] = FloatValue(time.SinceStart());
}

}  // namespace

void DescribeInterface(const GameObject& object, const UiSystem& ui, Answer& answer) {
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
    if (const auto* selectable = object.GetComponent<Selectable>()) {
        answer["interactable"] = selectable->Interactable();
        const bool selected = ui.SelectedObject() == &object;
        answer["selected"] = selected;
        answer["highlighted"] = selected && ui.SelectionHighlighted();
    }
    if (const auto* own = object.GetComponent<Canvas>()) answer["canvas"] = own->Enabled();
    if (const Canvas* canvas = LayerCanvas(object)) {
        const auto* raycaster = canvas->Object().GetComponent<InputRaycaster>();
        answer["raycaster"] = raycaster != nullptr && raycaster->Enabled();
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const ScreenRect place = OnScreen(*rect);
        answer["screen"] = Answer::array({FloatValue(place.centre.x), FloatValue(place.centre.y)});
        answer["size"] = Answer::array({FloatValue(place.size.x), FloatValue(place.size.y)});
        answer["canvasScale"] = FloatValue(rect->ScaleFactor());
    }
}

void RunTap(Session& session, const Request& request, Answer& answer) {
    const GameObject& object = ShownObject(request, session.app.GetScene());
    const Vec2 point = PressPoint(session, object, "tap: \"" + object.Name() + "\"");
    PressAt(session, point);
    AnswerPress(session, point, answer);
}

void RunType(Session& session, const Request& request, Answer& answer) {
    const GameObject& object = ShownObject(request, session.app.GetScene());
    const std::string& text = request.String("text");
    const std::string quoted = "type: \"" + object.Name() + "\"";
    const auto* before = object.GetComponent<InputField>();
    if (!before) throw CommandError(quoted + " is not an input field");
    if (!before->IsInteractableNow())
        throw CommandError(quoted + " takes no typing (not interactable)");
    // As a player does it: a tap gives the field the focus, the keys go in, Enter ends the edit.
    const ObjectHandle handle = object.Handle();
    const Vec2 point = PressPoint(session, object, quoted);
    PressAt(session, point);
    // The frames may have taken the field away (a scene load, a closed panel).
    const GameObject* still = session.app.GetScene().Get(handle);
    const InputField* field = still ? still->GetComponent<InputField>() : nullptr;
    if (!field || !field->IsFocused())
        throw CommandError(quoted + " did not take the focus when tapped");
    UiSystem& ui = session.app.Ui();
    ui.TypeText(text);
    ui.Submit();
    answer["text"] = field->GetText();  // what the field kept of it
    session.AdvanceFrames(1);           // the game reacts to the end of the edit
    AnswerPress(session, point, answer);
}

}  // namespace engine
