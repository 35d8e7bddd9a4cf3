#pragma once
// The objects of the options panel that GameplayControls finds by name, and the stored value
// each of its widgets shows. The scenes' content builds them under these names.

#include <string_view>

#include "game/core/stored_keys.h"

namespace velkor::gameplay_ui::options {

// Panels (canvases).
inline constexpr const char* kPanel = "CanvasDroneProperties";  // carries UpdateProperties
inline constexpr const char* kControlsPage = "CanvasControls";
inline constexpr const char* kGraphicsPage = "CanvasGraphics";
inline constexpr const char* kCalibratePanel = "CanvasCalibrate";  // the controller calibration

// Texts recoloured by the choices.
inline constexpr const char* kControlsTitle = "TextControls";
inline constexpr const char* kGraphicsTitle = "TextGraphics";
inline constexpr const char* kMode1Text = "Mode1Text";
inline constexpr const char* kMode2Text = "Mode2Text";
inline constexpr const char* kBottomText = "BottomPositionText";
inline constexpr const char* kMiddleText = "MiddlePositionText";

// The calibrate entry, shown only for controller axes.
inline constexpr const char* kCalibrateButton = "CalibrateButton";
inline constexpr const char* kCalibrateText = "CalibrateText";

struct StoredWidget {
    const char* name;
    std::string_view key;
};

// The sensitivities, read at opening and stored at closing.
inline constexpr StoredWidget kSliders[] = {{"UpSlider", keys::kUpSens},
                                            {"DownSlider", keys::kDownSens},
                                            {"MovementSlider", keys::kMovSens},
                                            {"YawSlider", keys::kYawSens}};
// The effect switches: on exactly when the stored flag is 1.
inline constexpr StoredWidget kToggles[] = {{"AmbientToggle", keys::kAo},
                                            {"BloomToggle", keys::kBloom},
                                            {"DepthOfFieldToggle", keys::kDof},
                                            {"MotionBlurToggle", keys::kMBlur},
                                            {"GrainToggle", keys::kGrain}};

// Drop-downs and how many of their options a stored value may choose: the quality list's
// seventh option, Custom, is never chosen from the store.
struct StoredChoice {
    const char* name;
    std::string_view key;
    int storedChoices;
};
inline constexpr StoredChoice kQualityDropdown{"GraphicGraphicsDropdown", keys::kQsLevel, 6};
inline constexpr StoredChoice kDetailDropdown{"GraphicDetailsDropdown", keys::kDetail, 4};
inline constexpr StoredChoice kInputDropdown{"InputTypeDropdown", keys::kInputType, 3};

}  // namespace velkor::gameplay_ui::options
