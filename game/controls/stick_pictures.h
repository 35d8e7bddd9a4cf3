#pragma once
// The two touch sticks as the player sees them, a part of the controls: where their frames, knob
// holders and pads stand in each layout, the squares and triangles that follow from it
// (stick_layout.h), the knobs that follow the fingers or rest, and which pictures show for the
// stick mode and the input type.
//
//   Bind                  the canvas "Canvas", the frames "ControlBorderLeft" and
//                         "ControlBorderRight", the knob holders "ControlLeft" and "ControlRight",
//                         the pads' holders "ControlerLeft2" and "ControlerRight2"; every stick
//                         picture stops taking touches (the controls read them, not the interface)
//   SetControllersBottom  the layout: both sticks at the bottom or at mid-height, then
//   SetUpControllers      the squares, triangles and knob bounds, and the knobs' rest positions
//   ResolutionChange      true once after the screen size changed since it was last laid out for
//   SetLeftControlPos,    a knob moved to a touch, kept controlPosOffset inside its square
//   SetRightControlPos
//   PlaceKnobs            the frame's knobs: moved by this frame's touches, else at rest
//   ShowMode              the sprites of stick mode 1, or of mode 2 (the hands swapped)
//   ShowInputType         the sim knobs or the arcade pads for touch, nothing for keys or axes
//
// The pictures themselves (StickImages) are configured with the scene on the controls.

#include <array>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/input_mapping.h"
#include "game/controls/response_mapping.h"
#include "game/controls/stick_layout.h"

namespace velkor::controls {

// The four stick pictures and their sprites, configured with the scene.
struct StickImages {
    engine::Ref<engine::Image> ImageCtrL, ImageCtrR;              // the movable "sim" knobs
    engine::Ref<engine::Image> ImageCtrLArcade, ImageCtrRArcade;  // the fixed "arcade" pads
    std::string controlArcadeLeftSprite, controlArcadeRightSprite;
    std::string controlSimLeftSprite, controlSimRightSprite;
};

class StickPictures {
public:
    void Bind(engine::Scene& scene, const StickImages& images);

    // --- Layout ---------------------------------------------------------------------------------
    void SetControllersBottom(bool isBottom);
    void SetUpControllers();
    bool ResolutionChange();

    // --- Knobs ----------------------------------------------------------------------------------
    void SetLeftControlPos(const StickImages& images, float posX, float posY);
    void SetRightControlPos(const StickImages& images, float posX, float posY);
    // The knobs this frame's touches placed go there; a stick none of whose commands the frame
    // selected has its knob at rest. Mode 1 moves with the right stick, else with the left.
    void PlaceKnobs(const StickImages& images, const KnobPlacement& knobs,
                    const FlaggedCommands& flags, int mode);

    // --- Pictures -------------------------------------------------------------------------------
    void ShowMode(const StickImages& images, bool modeOne);
    // Any other type leaves the pictures as they are.
    void ShowInputType(const StickImages& images, int type, int controllerType);

    // --- Fields ---------------------------------------------------------------------------------
    float currentScreenWidth = 1280.0f;  // the screen last laid out for, pixels
    float currentScreenHeight = 720.0f;
    float controlSpriteWidth = 0.0f;  // "ControlBorderLeft"'s size, canvas units
    float controlSpriteHeight = 0.0f;
    float controllerWidth = 0.0f;    // one square, pixels (cw)
    float controllerHeight = 0.0f;   // (ch)
    float heightOffset = 0.0f;       // the squares' bottom edge, pixels (f)
    float originalY = 0.0f;          // "ControlBorderLeft"'s y at set-up: the middle layout's
    float controlPosOffset = 50.0f;  // a knob's centre stays this far inside its square
    // The squares, the 24 triangle points (arrowP1TakeOff … arrowP3Right) and the knob bounds
    // (arrowLeftWidthMin … arrowUpHeightMax).
    StickGeometry geometry;
    float controlPosXLeft = 0.0f, controlPosYLeft = 0.0f;  // the knobs as last placed
    float controlPosXRight = 0.0f, controlPosYRight = 0.0f;
    engine::Vec3 joystickPosLeft{0.0f}, joystickPosRight{0.0f};  // the knobs at rest

private:
    float Scale() const;
    engine::Vec2 ScreenSize() const;

    engine::Ref<engine::Canvas> canvas_;
    // Left: "ControlLeft", "ControlBorderLeft", "ControlerLeft2"; right likewise.
    std::array<engine::Ref<engine::RectTransform>, 3> leftRects_{}, rightRects_{};
    float originalScreenHeight_ = 720.0f;  // the screen and scale originalY was read at
    float originalScale_ = 1.0f;
};

}  // namespace velkor::controls
