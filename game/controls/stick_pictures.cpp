/*
 * Keeps the stick pictures and the geometry that touches are measured against in step. Bind comes
 * first, as it finds the rectangles and records the reference for the middle layout.
 * SetControllersBottom then moves them, sets heightOffset and ends in SetUpControllers, which
 * rebuilds the geometry and rest positions that the knob methods use. Rectangle sizes are in
 * canvas units and become pixels through Scale(), while positions are handled in pixels. Missing
 * pictures and rectangles are skipped, so a scene with only some of them still works.
 */
#include "game/controls/stick_pictures.h"

#include "engine/scene/game_object.h"
#include "game/core/shared_types.h"

namespace velkor::controls {
namespace {

using engine::Image;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kCanvas = "Canvas";
constexpr const char* kBorderLeft = "ControlBorderLeft";
constexpr const char* kBorderRight = "ControlBorderRight";
constexpr const char* kKnobHolderLeft = "ControlLeft";
constexpr const char* kKnobHolderRight = "ControlRight";
constexpr const char* kStickLeft2 = "ControlerLeft2";
constexpr const char* kStickRight2 = "ControlerRight2";

// Null both for a missing picture and for one without a rectangle, so callers need only one check.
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
    // The whole subtree is walked, because an image on any child could take the press as well.
    for (engine::GameObject* child : object->Children())
        StopTakingTouches(child);
}

}  // namespace

void StickPictures::Bind(engine::Scene& scene, const StickImages& images) {
    auto rect = [&scene](const char* name) -> RectTransform* {
        engine::GameObject* o = scene.Find(name);
        return o ? o->GetComponent<RectTransform>() : nullptr;
    };
    engine::GameObject* canvas = scene.Find(kCanvas);
    canvas_ = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
    // The order matters: index 0 is read as the knob holder and index 1 as the frame throughout
    // this class.
    leftRects_ = {rect(kKnobHolderLeft), rect(kBorderLeft), rect(kStickLeft2)};
    rightRects_ = {rect(kKnobHolderRight), rect(kBorderRight), rect(kStickRight2)};

    for (const auto& r : leftRects_)
        if (RectTransform* held = r.Get()) StopTakingTouches(&held->Object());
    for (const auto& r : rightRects_)
        if (RectTransform* held = r.Get()) StopTakingTouches(&held->Object());
    // The knobs and pads are configured apart from the named holders, so they are handled on their
    // own; one that also sits under a holder is merely switched off twice.
    for (const auto* image :
         {&images.ImageCtrL, &images.ImageCtrR, &images.ImageCtrLArcade, &images.ImageCtrRArcade})
        if (Image* i = image->Get()) StopTakingTouches(&i->Object());

    // The frame's y, the screen height and the scale must be read at the same moment, before a
    // layout moves the frame, since SetControllersBottom combines the three. Binding again after a
    // layout would make the moved position the new reference.
    if (RectTransform* border = leftRects_[1].Get()) originalY = border->Position().y;
    originalScreenHeight_ = ScreenSize().y;
    originalScale_ = Scale();
}

// --- Layout --------------------------------------------------------------------------------------

void StickPictures::SetControllersBottom(bool isBottom) {
    const float s = Scale();
    const Vec2 screen = ScreenSize();
    RectTransform* border = leftRects_[1].Get();
    // Without a frame, the height last measured by SetUpControllers is used.
    const float hb = border ? border->Size().y : controlSpriteHeight;

    float y = 0.0f, anchorY = 0.0f;
    if (isBottom) {
        y = kBottomLayoutY * s;
    } else {
        // originalY, kept at the same distance from the screen's middle (in canvas units) when
        // the screen has changed since set-up.
        anchorY = 0.5f;
        // For example, a frame at y = 300 on a 720 pixel high screen at scale 1 lies −60 units
        // from the middle; on a 1440 pixel high screen at scale 2 it goes to 720 − 120 = 600.
        const float fromMiddle = (originalY - originalScreenHeight_ * 0.5f) / originalScale_;
        y = screen.y * 0.5f + fromMiddle * s;
    }
    // All three rectangles of a stick get the same y, so holder, frame and pad stay level; only
    // the horizontal anchor differs between the sticks.
    auto place = [y, anchorY](RectTransform* rect, float anchorX) {
        if (!rect) return;
        const float x = rect->Position().x;  // the x it stands at, whatever its anchors were
        rect->SetAnchors(Vec2{anchorX, anchorY}, Vec2{anchorX, anchorY});
        // A central pivot makes y the height of the rectangle's centre, which is what
        // BottomLayoutHeightOffset expects of the frame.
        rect->SetPivot(Vec2{0.5f, 0.5f});
        rect->SetPosition(Vec3{x, y, 0.0f});
    };
    for (auto& rect : leftRects_)
        place(rect.Get(), 0.0f);
    for (auto& rect : rightRects_)
        place(rect.Get(), 1.0f);

    // Worked out after the move, because the bottom layout reads the frame's new position, and
    // before SetUpControllers, which builds the squares from this value.
    heightOffset = isBottom ? BottomLayoutHeightOffset(border ? border->Position().y : y, hb, s)
                            : MiddleLayoutHeightOffset(screen.y, hb, s);
    SetUpControllers();
}

void StickPictures::SetUpControllers() {
    const Vec2 screen = ScreenSize();
    currentScreenWidth = screen.x;
    currentScreenHeight = screen.y;
    // Only the left frame is measured, and both squares take its size. Without it the previous
    // size stays.
    if (RectTransform* border = leftRects_[1].Get()) {
        const Vec2 size = border->Size();
        controlSpriteWidth = size.x;
        controlSpriteHeight = size.y;
    }
    const float s = Scale();
    controllerWidth = controlSpriteWidth * s;
    controllerHeight = controlSpriteHeight * s;
    geometry = BuildStickGeometry(screen.x, controllerWidth, controllerHeight, heightOffset);
    // The holders give the rest positions, so they must already stand where the layout wants them.
    if (RectTransform* holder = leftRects_[0].Get()) joystickPosLeft = holder->Position();
    if (RectTransform* holder = rightRects_[0].Get()) joystickPosRight = holder->Position();
}

// The new size is recorded at once, so the change is reported a single time and the caller has to
// lay the sticks out then: geometry still describes the old screen. Without a canvas, ScreenSize
// returns these same two fields and no change is seen.
bool StickPictures::ResolutionChange() {
    const Vec2 screen = ScreenSize();
    if (screen.x == currentScreenWidth && screen.y == currentScreenHeight) return false;
    currentScreenWidth = screen.x;
    currentScreenHeight = screen.y;
    return true;
}

// --- Knobs ---------------------------------------------------------------------------------------

void StickPictures::SetLeftControlPos(const StickImages& images, float posX, float posY) {
    // In a left square from x = 0 to 300 with an offset of 50, a touch at x = 290 puts the knob at
    // 250.
    const Vec2 at =
        ClampKnob(Vec2{posX, posY}, geometry.arrowLeftWidthMin, geometry.arrowRightWidthMax,
                  geometry.arrowDownHeightMin, geometry.arrowUpHeightMax, controlPosOffset);
    controlPosXLeft = at.x;
    controlPosYLeft = at.y;
    if (RectTransform* rect = RectOf(images.ImageCtrL)) rect->SetPosition(Vec3{at, 0.0f});
}

void StickPictures::SetRightControlPos(const StickImages& images, float posX, float posY) {
    const Vec2 at = ClampKnob(Vec2{posX, posY}, geometry.arrowLeftWidthMin_Right,
                              geometry.arrowRightWidthMax_Right, geometry.arrowDownHeightMin,
                              geometry.arrowUpHeightMax, controlPosOffset);
    controlPosXRight = at.x;
    controlPosYRight = at.y;
    if (RectTransform* rect = RectOf(images.ImageCtrR)) rect->SetPosition(Vec3{at, 0.0f});
}

void StickPictures::PlaceKnobs(const StickImages& images, const KnobPlacement& knobs,
                               const FlaggedCommands& flags, int mode) {
    if (knobs.left) SetLeftControlPos(images, knobs.left->x, knobs.left->y);
    if (knobs.right) SetRightControlPos(images, knobs.right->x, knobs.right->y);
    auto rest = [](const engine::Ref<Image>& knob, const Vec3& at) {
        if (RectTransform* rect = RectOf(knob)) rect->SetPosition(at);
    };
    // Mode 1 moves with the right stick and climbs and yaws with the left; otherwise the reverse.
    const bool modeOne = mode == 1;
    // Resting comes after placing, so it overrides a touch that selected no command. In mode 1
    // with only climb flagged, the right knob goes to rest and the left one stays where it was
    // last placed.
    if (!flags.AnyMovement())
        modeOne ? rest(images.ImageCtrR, joystickPosRight)
                : rest(images.ImageCtrL, joystickPosLeft);
    if (!flags.AnyClimbOrYaw())
        modeOne ? rest(images.ImageCtrL, joystickPosLeft)
                : rest(images.ImageCtrR, joystickPosRight);
}

// --- Pictures ------------------------------------------------------------------------------------

void StickPictures::ShowMode(const StickImages& images, bool modeOne) {
    // Mode 2 swaps the hands: every left picture takes the right sprite and the reverse.
    const StickImages& i = images;
    // Both sets of sprites are changed, even the hidden one, so ShowInputType only has to switch
    // images on and off.
    ShowSprite(i.ImageCtrLArcade, modeOne ? i.controlArcadeLeftSprite : i.controlArcadeRightSprite);
    ShowSprite(i.ImageCtrRArcade, modeOne ? i.controlArcadeRightSprite : i.controlArcadeLeftSprite);
    ShowSprite(i.ImageCtrL, modeOne ? i.controlSimLeftSprite : i.controlSimRightSprite);
    ShowSprite(i.ImageCtrR, modeOne ? i.controlSimRightSprite : i.controlSimLeftSprite);
}

void StickPictures::ShowInputType(const StickImages& images, int type, int controllerType) {
    const bool touch = type == static_cast<int>(InputType::TouchSticks);
    if (type == static_cast<int>(InputType::ControllerAxes) ||
        type == static_cast<int>(InputType::KeyboardKeys)) {
        for (const auto* image : {&images.ImageCtrL, &images.ImageCtrR, &images.ImageCtrLArcade,
                                  &images.ImageCtrRArcade})
            ShowImage(*image, false);
    } else if (touch) {
        // Any controllerType other than 1 shows the arcade pads, so the two sets are never
        // switched on together.
        const bool sim = controllerType == 1;
        ShowImage(images.ImageCtrL, sim);
        ShowImage(images.ImageCtrR, sim);
        ShowImage(images.ImageCtrLArcade, !sim);
        ShowImage(images.ImageCtrRArcade, !sim);
    } else {
        return;  // not an input type: the pictures stay as they are
    }
    // The frames are a touch player's: with keys or a controller they would only hide the view.
    for (const RectTransform* frame : {leftRects_[1].Get(), rightRects_[1].Get()})
        if (frame)
            if (auto* image = frame->Object().GetComponent<Image>()) image->SetEnabled(touch);
}

// --- Helpers -------------------------------------------------------------------------------------

float StickPictures::Scale() const {
    const engine::Canvas* canvas = canvas_.Get();
    // At scale 1 canvas units and pixels are the same, and the divisor kept by Bind is not zero
    // for want of a canvas.
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

Vec2 StickPictures::ScreenSize() const {
    const engine::Canvas* canvas = canvas_.Get();
    return canvas ? canvas->ScreenSize() : Vec2{currentScreenWidth, currentScreenHeight};
}

}  // namespace velkor::controls
