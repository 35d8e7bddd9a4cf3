#include "game/controls/controls.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "game/core/stored_keys.h"

namespace velkor::controls {
namespace {

using engine::Image;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

RectTransform* RectOf(const engine::Ref<Image>& image) {
    Image* i = image.Get();
    return i ? i->Object().GetComponent<RectTransform>() : nullptr;
}

void ShowImage(const engine::Ref<Image>& image, bool shown) {
    if (Image* i = image.Get()) i->SetEnabled(shown);
}

void ShowSprite(const engine::Ref<Image>& image, const std::string& sprite) {
    if (Image* i = image.Get()) i->SetSprite(sprite);
}

// The sticks are pictures of the interface but are read by the controls: their images must not
// take the very presses they are there for.
void StopTakingTouches(engine::GameObject* object) {
    if (!object) return;
    for (const auto& c : object->Components())
        if (auto* image = dynamic_cast<Image*>(c.get())) image->SetRaycastTarget(false);
    for (engine::GameObject* child : object->Children())
        StopTakingTouches(child);
}

void SetLabel(engine::Scene& scene, const char* name, std::string_view text) {
    if (engine::GameObject* o = scene.Find(name))
        if (auto* label = o->GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace

// --- Steps --------------------------------------------------------------------------------------

void Controls::SetUp() {
    engine::SettingsStore& store = Platform().Store();
    // The game's interface, unless a test gave its own.
    if (!touches_.HasInterface()) touches_.SetInterface(Platform().Ui());
    UpdateJoystickAxis();
    player = nullptr;
    panels_ = flight::InterfaceRef<OpenPanels>(GetScene().Find("Internal"));
    if (engine::GameObject* drone =
            GetScene().Find(DroneObjectName(store.GetInt(keys::kCurrentDrone))))
        player = drone->GetComponent<flight::PlayerManager>();
    controlsMode = store.GetInt(keys::kMode);
    SetMode(controlsMode);
    controlsActive = true;

    FindStickObjects();
    LeaveTouchesToSticks();
    if (RectTransform* border = leftRects_[1].Get()) originalY = border->Position().y;
    originalScreenHeight_ = ScreenSize().y;
    originalScale_ = Scale();
    SetControllersBottom(store.GetInt(keys::kControllerBottom) == 1);
    SetInputType(store.GetInt(keys::kInputType), store.GetInt(keys::kControler));
}

// The frame:
//   1. nothing without a flown drone
//   2. a changed screen is laid out again
//   3. the back key (whether or not the controls are active), and a window that lost the focus
//   4. on a machine without touch, a flight key or a stick takes over the input type
//   5–6. this frame's input of the chosen type flags commands with their raw strengths
//   7. knobs of sticks that nothing touches go back to rest
//   8–9. the response mapping, and the eight values to the drone
void Controls::Update() {
    if (!player) return;
    if (ResolutionChange())
        SetControllersBottom(Platform().Store().GetInt(keys::kControllerBottom) == 1);
    engine::Input* input = Platform().GetInput();
    if (input && input->KeyWentDown(engine::Key::Escape)) OnBackKey();
    if (input && input->FocusLost())
        if (flight::PlayerManager* session = player.Get()) session->PauseForLostFocus();
    if (input) TakeOverInput(*input);

    flags_.Clear();
    knobs_ = KnobPlacement{};
    if (input) ReadInput(*input);
    PlaceKnobs();

    commands = MapResponse(flags_, controlsActive);
    Send();
}

void Controls::ReadInput(const engine::Input& input) {
    // Kept up to date whatever the input type, so a switch to the sticks mid-press knows whose
    // touches are whose.
    const std::span<const engine::Touch> touches = touches_.StickTouches(input);
    switch (inputType) {
        case static_cast<int>(InputType::TouchSticks):
            ReadTouches(touches, geometry, controlsMode, controlsActive, flags_, knobs_);
            break;
        case static_cast<int>(InputType::ControllerAxes):
        case static_cast<int>(InputType::KeyboardKeys):
            jautrumoKoef = jautrumoKoefSukimo = jautrumoKoefKilimo = jautrumoKoefISonus = 1.0f;
            if (inputType == static_cast<int>(InputType::ControllerAxes)) {
                const AxisValues axes{input.Axis(axisVerticalName), input.Axis(axisHorizontalName),
                                      input.Axis(mouseXName), input.Axis(mouseYName)};
                ReadAxes(axes, controlsMode, controlsActive, flags_);
            } else {
                ReadKeys(input, controlsMode, controlsActive, flags_);
            }
            break;
        default:
            break;  // an unknown input type selects nothing
    }
}

void Controls::PlaceKnobs() {
    if (knobs_.left) SetLeftControlPos(knobs_.left->x, knobs_.left->y);
    if (knobs_.right) SetRightControlPos(knobs_.right->x, knobs_.right->y);
    auto rest = [](const engine::Ref<Image>& knob, const Vec3& at) {
        if (RectTransform* rect = RectOf(knob)) rect->SetPosition(at);
    };
    // Mode 1 moves with the right stick and climbs and yaws with the left; otherwise the reverse.
    const bool modeOne = controlsMode == 1;
    if (!flags_.AnyMovement())
        modeOne ? rest(ImageCtrR, joystickPosRight) : rest(ImageCtrL, joystickPosLeft);
    if (!flags_.AnyClimbOrYaw())
        modeOne ? rest(ImageCtrL, joystickPosLeft) : rest(ImageCtrR, joystickPosRight);
}

// As a phone's back key goes back one step: out of the topmost panel, out of the pause view (as
// its "no" does), else into it. Toggling the pause this way is what a desktop player expects of
// Escape; pausing twice would also stop the timer twice.
void Controls::OnBackKey() {
    if (OpenPanels* panels = panels_.Get(); panels && panels->CloseTopPanel()) return;
    flight::PlayerManager* session = player.Get();
    if (!session) return;
    if (session->PauseViewShown())
        session->LeavePauseView();
    else
        session->ShowPauseView();
}

bool Controls::TakeOverInput(const engine::Input& input) {
    if (input.TouchScreenPresent()) return false;
    int wanted = inputType;
    if (AnyFlightKeyWentDown(input)) {
        wanted = static_cast<int>(InputType::KeyboardKeys);
    } else {
        constexpr float kPushed = 0.5f;  // past any worn stick's drift
        for (const std::string* axis :
             {&axisVerticalName, &axisHorizontalName, &mouseXName, &mouseYName})
            if (std::fabs(input.Axis(*axis)) > kPushed)
                wanted = static_cast<int>(InputType::ControllerAxes);
    }
    if (wanted == inputType) return false;
    engine::SettingsStore& store = Platform().Store();
    store.SetInt(keys::kInputType, wanted);
    SetInputType(wanted, store.GetInt(keys::kControler));
    return true;
}

void Controls::Send() {
    if (flight::PlayerManager* session = player.Get()) session->PlayerMove(commands);
}

// --- Choices ------------------------------------------------------------------------------------

void Controls::SetMode(int mode) {
    if (!IsStickMode(mode)) return;
    // Mode 2 swaps the hands: every left picture takes the right sprite and the reverse.
    const bool one = mode == 1;
    ShowSprite(ImageCtrLArcade, one ? controlArcadeLeftSprite : controlArcadeRightSprite);
    ShowSprite(ImageCtrRArcade, one ? controlArcadeRightSprite : controlArcadeLeftSprite);
    ShowSprite(ImageCtrL, one ? controlSimLeftSprite : controlSimRightSprite);
    ShowSprite(ImageCtrR, one ? controlSimRightSprite : controlSimLeftSprite);
    SetLabel(GetScene(), kModeText, one ? "MODE 1" : "MODE 2");
    controlsMode = mode;
}

void Controls::SetInputType(int type, int controllerType) {
    inputType = type;
    const bool touch = type == static_cast<int>(InputType::TouchSticks);
    if (type == static_cast<int>(InputType::ControllerAxes) ||
        type == static_cast<int>(InputType::KeyboardKeys)) {
        for (const auto* image : {&ImageCtrL, &ImageCtrR, &ImageCtrLArcade, &ImageCtrRArcade})
            ShowImage(*image, false);
    } else if (touch) {
        const bool sim = controllerType == 1;
        ShowImage(ImageCtrL, sim);
        ShowImage(ImageCtrR, sim);
        ShowImage(ImageCtrLArcade, !sim);
        ShowImage(ImageCtrRArcade, !sim);
    } else {
        return;  // not an input type: the pictures stay as they are
    }
    // The frames are a touch player's: with keys or a controller they would only hide the view.
    for (const RectTransform* frame : {leftRects_[1].Get(), rightRects_[1].Get()})
        if (frame)
            if (auto* image = frame->Object().GetComponent<Image>()) image->SetEnabled(touch);
}

void Controls::SetControllersBottom(bool isBottom) {
    const float s = Scale();
    const Vec2 screen = ScreenSize();
    RectTransform* border = leftRects_[1].Get();
    const float hb = border ? border->Size().y : controlSpriteHeight;

    float y = 0.0f, anchorY = 0.0f;
    if (isBottom) {
        y = kBottomLayoutY * s;
    } else {
        // originalY, kept at the same distance from the screen's middle (in canvas units) when
        // the screen has changed since set-up.
        anchorY = 0.5f;
        const float fromMiddle = (originalY - originalScreenHeight_ * 0.5f) / originalScale_;
        y = screen.y * 0.5f + fromMiddle * s;
    }
    auto place = [y, anchorY](RectTransform* rect, float anchorX) {
        if (!rect) return;
        const float x = rect->Position().x;  // the x it stands at, whatever its anchors were
        rect->SetAnchors(Vec2{anchorX, anchorY}, Vec2{anchorX, anchorY});
        rect->SetPivot(Vec2{0.5f, 0.5f});
        rect->SetPosition(Vec3{x, y, 0.0f});
    };
    for (auto& rect : leftRects_)
        place(rect.Get(), 0.0f);
    for (auto& rect : rightRects_)
        place(rect.Get(), 1.0f);

    heightOffset = isBottom ? BottomLayoutHeightOffset(border ? border->Position().y : y, hb, s)
                            : MiddleLayoutHeightOffset(screen.y, hb, s);
    SetUpControllers();
}

void Controls::UpdateJoystickAxis() {
    engine::SettingsStore& store = Platform().Store();
    // The right stick's keys are crossed against the field names: the calibration stores its
    // vertical axis under "mouseX" and its horizontal one under "mouseY".
    struct Row {
        std::string_view key;
        std::string* field;
        const char* label;
    };
    const Row rows[] = {
        {keys::kAxisVerticalName, &axisVerticalName, "JoystickLeftVerticalText"},
        {keys::kAxisHorizontalName, &axisHorizontalName, "JoystickLeftHorizontalText"},
        {keys::kMouseYName, &mouseXName, "JoystickRightHorizontalText"},
        {keys::kMouseXName, &mouseYName, "JoystickRightVerticalText"},
    };
    for (const Row& row : rows) {
        if (!store.HasKey(row.key)) continue;
        std::string name = store.GetString(row.key);
        if (name.empty()) continue;  // not a name (or not a string): the one we have stays
        *row.field = std::move(name);
        SetLabel(GetScene(), row.label, *row.field);
    }
}

// --- Layout -------------------------------------------------------------------------------------

void Controls::SetUpControllers() {
    const Vec2 screen = ScreenSize();
    currentScreenWidth = screen.x;
    currentScreenHeight = screen.y;
    if (RectTransform* border = leftRects_[1].Get()) {
        const Vec2 size = border->Size();
        controlSpriteWidth = size.x;
        controlSpriteHeight = size.y;
    }
    const float s = Scale();
    controllerWidth = controlSpriteWidth * s;
    controllerHeight = controlSpriteHeight * s;
    geometry = BuildStickGeometry(screen.x, controllerWidth, controllerHeight, heightOffset);
    if (RectTransform* holder = leftRects_[0].Get()) joystickPosLeft = holder->Position();
    if (RectTransform* holder = rightRects_[0].Get()) joystickPosRight = holder->Position();
}

bool Controls::ResolutionChange() {
    const Vec2 screen = ScreenSize();
    if (screen.x == currentScreenWidth && screen.y == currentScreenHeight) return false;
    currentScreenWidth = screen.x;
    currentScreenHeight = screen.y;
    return true;
}

void Controls::SetLeftControlPos(float posX, float posY) {
    const Vec2 at =
        ClampKnob(Vec2{posX, posY}, geometry.arrowLeftWidthMin, geometry.arrowRightWidthMax,
                  geometry.arrowDownHeightMin, geometry.arrowUpHeightMax, controlPosOffset);
    controlPosXLeft = at.x;
    controlPosYLeft = at.y;
    if (RectTransform* rect = RectOf(ImageCtrL)) rect->SetPosition(Vec3{at, 0.0f});
}

void Controls::SetRightControlPos(float posX, float posY) {
    const Vec2 at = ClampKnob(Vec2{posX, posY}, geometry.arrowLeftWidthMin_Right,
                              geometry.arrowRightWidthMax_Right, geometry.arrowDownHeightMin,
                              geometry.arrowUpHeightMax, controlPosOffset);
    controlPosXRight = at.x;
    controlPosYRight = at.y;
    if (RectTransform* rect = RectOf(ImageCtrR)) rect->SetPosition(Vec3{at, 0.0f});
}

// --- Helpers ------------------------------------------------------------------------------------

float Controls::Scale() const {
    const engine::Canvas* canvas = canvas_.Get();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

Vec2 Controls::ScreenSize() const {
    const engine::Canvas* canvas = canvas_.Get();
    return canvas ? canvas->ScreenSize() : Vec2{currentScreenWidth, currentScreenHeight};
}

void Controls::FindStickObjects() {
    engine::Scene& scene = GetScene();
    auto rect = [&scene](const char* name) -> RectTransform* {
        engine::GameObject* o = scene.Find(name);
        return o ? o->GetComponent<RectTransform>() : nullptr;
    };
    engine::GameObject* canvas = scene.Find(kCanvas);
    canvas_ = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
    leftRects_ = {rect(kKnobHolderLeft), rect(kBorderLeft), rect(kStickLeft2)};
    rightRects_ = {rect(kKnobHolderRight), rect(kBorderRight), rect(kStickRight2)};
}

void Controls::LeaveTouchesToSticks() {
    for (const auto& rect : leftRects_)
        if (RectTransform* r = rect.Get()) StopTakingTouches(&r->Object());
    for (const auto& rect : rightRects_)
        if (RectTransform* r = rect.Get()) StopTakingTouches(&r->Object());
    for (const auto* image : {&ImageCtrL, &ImageCtrR, &ImageCtrLArcade, &ImageCtrRArcade})
        if (Image* i = image->Get()) StopTakingTouches(&i->Object());
}

}  // namespace velkor::controls
