/*
 * Builds the options panel of a gameplay scene, hidden, and the gear button that opens it. The
 * canvas and its UpdateProperties come first, because the sensitivity column stores its new
 * sliders and value texts in that component. Buttons reach the gameplay controls through Bind,
 * while the lists and effect switches carry components of their own that act on a change. Sliders
 * and switches take their names by index from the options tables, so the local arrays must keep
 * the same order. Key navigation is set up only after both pages exist, since it starts from a
 * widget on each.
 */
#include "content/interface/options_panel.h"

#include <functional>
#include <string>
#include <vector>

#include "content/interface/panel_style.h"
#include "engine/ui/widgets.h"
#include "game/controls/set_option_input.h"
#include "game/flight/session_cameras.h"
#include "game/flight/update_properties.h"
#include "game/gameplay_ui/options_names.h"
#include "game/quality/set_option.h"

namespace velkor::content {
namespace {

using engine::GameObject;
using engine::RectDef;
using engine::TextAnchor;
using engine::Vec2;
using namespace panel_style;
namespace options = gameplay_ui::options;

using Controls = engine::Ref<gameplay_ui::GameplayControls>;
using GC = gameplay_ui::GameplayControls;

// Choices and page titles are recoloured between the highlight and a dark grey, so their
// buttons have a light face that both read on.
constexpr engine::Color kChoiceFace{0.90f, 0.91f, 0.94f, 1.0f};
// The shared backdrop colour at full alpha, so that the dimmed HUD does not show through behind
// the sliders and captions.
constexpr engine::Color kOpaqueBackdrop{kBackdrop.r, kBackdrop.g, kBackdrop.b, 1.0f};
constexpr engine::Color kUnchosen{0.3f, 0.3f, 0.3f, 1.0f};  // until the handlers colour them
constexpr float kRow = 88.0f;                               // a thumb's height
// A 4:3 screen is 960 canvas units wide: the panel fits it and every wider one.
constexpr float kPanelWidth = 940.0f;
// A quarter of the panel's width either side of its middle (940 / 4 = 235), so a 440-wide header
// keeps 15 units from the panel's edge and from the centre line. A change of kPanelWidth has to be
// carried over to both by hand.
constexpr float kLeftColumn = -235.0f;  // column centres in the panel
constexpr float kRightColumn = 235.0f;

// The closure keeps its own copy of the reference and looks it up on each press, so a button that
// outlives the controls does nothing instead of calling into a destroyed component.
std::function<void()> Bind(const Controls& controls, void (GC::*handler)()) {
    return [controls, handler] {
        if (auto* c = controls.Get()) (c->*handler)();
    };
}

// Places a rect by its centre, measured from the parent's middle with y upwards. The pages fill
// the panel, so the same numbers mean the same spot on a page and on the panel itself.
RectDef In(float x, float y, float width, float height) {
    return RectDef::At({0.5f, 0.5f}, {x, y}, {width, height});
}

engine::Text& Label(engine::Scene& scene, GameObject& parent, std::string_view name,
                    const RectDef& rect, std::string_view text, int size = 30,
                    TextAnchor anchor = TextAnchor::MiddleCenter, engine::Color color = kText) {
    engine::Text& label = engine::CreateText(scene, parent, name, rect, text, size, anchor, color);
    // Captions can be replaced by those of another language, so the text may shrink to fit its
    // rect, though not below size 14.
    label.SetBestFit(true, 14);
    return label;
}

// A light button whose caption is the named text the handlers recolour.
engine::Button& ChoiceButton(engine::Scene& scene, GameObject& parent, std::string_view name,
                             std::string_view textName, const RectDef& rect,
                             std::string_view caption, std::function<void()> onClick) {
    engine::WidgetStyle style;
    style.face = kChoiceFace;
    engine::Button& button =
        engine::CreateButton(scene, parent, name, rect, "", std::move(onClick), style);
    // The button's built-in caption stays empty and this child text stands in for it, because the
    // handlers need a text under a known name to recolour. It starts in the unchosen colour for
    // every choice, so nothing looks selected until a handler has run.
    Label(scene, button.Object(), textName, RectDef::Fill(8.0f), caption, 32,
          TextAnchor::MiddleCenter, kUnchosen);
    return button;
}

// A page: a canvas of its own inside the panel, shown and hidden by the page buttons.
GameObject& Page(engine::Scene& scene, GameObject& panel, std::string_view name) {
    GameObject& page = scene.CreateObject(name, &panel);
    // Stretched over the whole panel, which is what lets In() offsets line up between the two.
    page.AddComponent<engine::RectTransform>().Stretch();
    page.AddComponent<engine::Canvas>();
    page.AddComponent<engine::CanvasScaler>();
    page.AddComponent<engine::InputRaycaster>();
    flight::ShowCanvas(&page, false);
    return page;
}

// Writes the widgets it makes into `values`, which must therefore exist already. The arrays below
// and options::kSliders are read with one index, in the order up, down, movement, yaw; moving an
// entry in just one of them would tie a slider to another command's caption or value.
void SensitivityColumn(engine::Scene& scene, GameObject& page, flight::UpdateProperties& values,
                       const Controls& controls) {
    Label(scene, page, "SensitivityHeaderText", In(kLeftColumn, 190.0f, 440.0f, 50.0f),
          "Sensitivity", 32, TextAnchor::MiddleCenter, kDimText);
    const char* headers[] = {"UpHeaderText", "DownHeaderText", "MovementHeaderText",
                             "YawHeaderText"};
    const char* captions[] = {"Up", "Down", "Movement", "Yaw"};
    const char* valueNames[] = {"UpValueText", "DownValueText", "MovementValueText",
                                "YawValueText"};
    // Pointers to the component's own fields, so the loop can fill each reference in place.
    engine::Ref<engine::Slider>* sliders[] = {&values.upSlider, &values.downSlider,
                                              &values.movSlider, &values.yawSlider};
    engine::Ref<engine::Text>* texts[] = {&values.upText, &values.downText, &values.movText,
                                          &values.yawText};
    engine::WidgetStyle style;
    style.track = kTrack;
    for (int i = 0; i < 4; ++i) {
        // Rows run downwards at 112, 28, −56 and −140. The 72-high sliders leave 12 units between
        // them, and the last one ends at −176, 10 above the top of the reset button at −186.
        const float y = 112.0f - 84.0f * static_cast<float>(i);
        // Across the column, the caption covers −455 to −305, the slider −295 to −85 and the value
        // −85 to −15, which together span exactly the width of the header above.
        Label(scene, page, headers[i], In(kLeftColumn - 145.0f, y, 150.0f, 60.0f), captions[i], 28,
              TextAnchor::MiddleLeft);
        *sliders[i] = &engine::CreateSlider(
            scene, page, options::kSliders[i].name, In(kLeftColumn + 45.0f, y, 210.0f, 72.0f),
            kMinSensitivity, kMaxSensitivity, GC::kDefaultSensitivity, style);
        *texts[i] = &Label(scene, page, valueNames[i], In(kLeftColumn + 185.0f, y, 70.0f, 60.0f),
                           "0.8", 28, TextAnchor::MiddleRight, kGold);
    }
    engine::Button& defaults =
        engine::CreateButton(scene, page, "ButtonDefault", In(kLeftColumn, -230.0f, 400.0f, kRow),
                             "", Bind(controls, &GC::OnClickDefaultProperties));
    Label(scene, defaults.Object(), "RestoreToDefaultsText", RectDef::Fill(10.0f),
          "Reset to defaults");
}

// Rows are 100 units apart for 88-high widgets, with a wider step before the calibrate button.
// Paired buttons cover 20 to 230 and 240 to 450, so each pair is as wide as that 430-wide button.
void ControllerColumn(engine::Scene& scene, GameObject& page, const Controls& controls) {
    const float x = kRightColumn;
    Label(scene, page, "ControllerHeaderText", In(x, 190.0f, 440.0f, 50.0f), "Controller", 32,
          TextAnchor::MiddleCenter, kDimText);
    ChoiceButton(scene, page, "ButtonMode1", options::kMode1Text,
                 In(x - 110.0f, 110.0f, 210.0f, kRow), "MODE 1", Bind(controls, &GC::OnModeClick1));
    ChoiceButton(scene, page, "ButtonMode2", options::kMode2Text,
                 In(x + 110.0f, 110.0f, 210.0f, kRow), "MODE 2", Bind(controls, &GC::OnModeClick2));
    ChoiceButton(scene, page, "ButtonBottomPosition", options::kBottomText,
                 In(x - 110.0f, 10.0f, 210.0f, kRow), "Bottom",
                 Bind(controls, &GC::OnClickControllerBottom));
    ChoiceButton(scene, page, "ButtonMiddlePosition", options::kMiddleText,
                 In(x + 110.0f, 10.0f, 210.0f, kRow), "Middle",
                 Bind(controls, &GC::OnClickControllerMiddle));
    // The sticks' pictures: the sim knobs that follow the finger, or the fixed arcade pads.
    IconButton(scene, page, "ButtonControlImage", In(x - 165.0f, -90.0f, 100.0f, kRow), "stick_pad",
               Bind(controls, &GC::OnClickControl));
    engine::WidgetStyle style;
    style.fontSize = 30;
    // The input type takes effect at once: its handler re-lays the sticks and stores it.
    engine::Dropdown& input = engine::CreateDropdown(scene, page, options::kInputDropdown.name,
                                                     In(x + 55.0f, -90.0f, 320.0f, kRow),
                                                     {"Touch", "Controller", "Keyboard"}, style);
    // Held by reference for the same reason as in Bind: a change that arrives after the component
    // is gone is ignored. The callback drops the new index, as ValueChange takes no argument. The
    // graphics lists get no such callback here, since their components take the change themselves.
    const engine::Ref<controls::SetOptionInput> apply =
        &input.Object().AddComponent<controls::SetOptionInput>();
    input.onValueChanged = [apply](int) {
        if (auto* a = apply.Get()) a->ValueChange();
    };
    engine::Button& calibrate =
        engine::CreateButton(scene, page, options::kCalibrateButton, In(x, -200.0f, 430.0f, kRow),
                             "", Bind(controls, &GC::OnCalibrateClick));
    Label(scene, calibrate.Object(), options::kCalibrateText, RectDef::Fill(10.0f),
          "Calibrate controller");
}

// Gives every component type a function of one signature, so that a plain table can pick the type
// to add by index.
template <class T>
void Attach(GameObject& widget) {
    widget.AddComponent<T>();
}
// The option control of each effect switch, in the order of options::kToggles.
constexpr void (*kEffectControls[])(GameObject&) = {
    &Attach<quality::SetOptionAO>, &Attach<quality::SetOptionBloom>, &Attach<quality::SetOptionDOF>,
    &Attach<quality::SetOptionmBlur>, &Attach<quality::SetOptionGrain>};

// Returns its first switch.
engine::Toggle& GraphicsPage(engine::Scene& scene, GameObject& page) {
    // These captions, options::kToggles and kEffectControls are parallel, and the loop's 5 is
    // their shared length. A new effect needs an entry at the same place in all three and a higher
    // bound; a mismatch would put a caption on a switch that drives another effect.
    const char* captions[] = {"Ambient occlusion", "Bloom", "Depth of field", "Motion blur",
                              "Film grain"};
    engine::WidgetStyle style;
    style.fontSize = 30;
    style.face = kTrack;
    // Each switch and list carries its option control, which takes the widget's change and
    // applies and stores the choice at once.
    engine::Toggle* first = nullptr;
    for (int i = 0; i < 5; ++i) {
        // Gives 160, 74, −12, −98 and −184, leaving 14 units between the 72-high rows.
        const float y = 160.0f - 86.0f * static_cast<float>(i);
        engine::Toggle& widget =
            engine::CreateToggle(scene, page, options::kToggles[i].name,
                                 In(kLeftColumn, y, 420.0f, 72.0f), captions[i], false, style);
        // Set on the first pass, so the dereference at the end is valid as long as the loop runs
        // at least once.
        if (!first) first = &widget;
        GameObject& toggle = widget.Object();
        // The whole row takes the thumb, not only the box and the caption.
        toggle.AddComponent<engine::Image>("", engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        kEffectControls[i](toggle);
    }
    Label(scene, page, "QualityHeaderText", In(kRightColumn, 150.0f, 400.0f, 50.0f), "Quality", 32,
          TextAnchor::MiddleCenter, kDimText);
    // A choice is known by its position in this list and not by its caption, so entries cannot be
    // reordered for looks alone.
    engine::CreateDropdown(
        scene, page, options::kQualityDropdown.name, In(kRightColumn, 80.0f, 400.0f, kRow),
        {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic", "Custom"}, style)
        .Object()
        .AddComponent<quality::SetOptionQualityGameplay>();
    Label(scene, page, "DetailsHeaderText", In(kRightColumn, -30.0f, 400.0f, 50.0f), "Details", 32,
          TextAnchor::MiddleCenter, kDimText);
    engine::CreateDropdown(scene, page, options::kDetailDropdown.name,
                           In(kRightColumn, -100.0f, 400.0f, kRow),
                           {"Very low", "Low", "Medium", "High"}, style)
        .Object()
        .AddComponent<quality::SetOptionDetail>();
    return *first;
}

}  // namespace

void BuildOptionsPanel(engine::Scene& scene, const Controls& controls) {
    // Without the row only the gear is left out; the panel itself is still built.
    if (GameObject* row = scene.Find("CanvasButtons"))
        IconButton(scene, *row, "ButtonProperties",
                   RectDef::At({1.0f, 1.0f}, {-452.0f, -96.0f}, Vec2{kThumb}), "gear",
                   Bind(controls, &GC::OnClickProperties));

    engine::Canvas& canvas = engine::CreateCanvas(scene, options::kPanel, kOptionsPanelOrder);
    auto& values = canvas.Object().AddComponent<flight::UpdateProperties>();
    // Off from the start: its slider and text references are still empty here, and it is meant to
    // be live only while the panel is open.
    values.SetEnabled(false);
    // The flight stands still behind a dimmed screen that also keeps presses off the HUD's
    // buttons while the panel is open.
    engine::CreateImage(scene, canvas.Object(), "DimDroneProperties", RectDef::Fill(), "",
                        {0.0f, 0.0f, 0.0f, 0.55f});
    // At 4:3 the canvas is 960 by 720 units, so the 940 by 660 panel leaves 10 at each side and 30
    // above and below.
    GameObject& panel = Backdrop(scene, canvas.Object(), "PanelDroneProperties",
                                 In(0.0f, 0.0f, kPanelWidth, 660.0f), kOpaqueBackdrop)
                            .Object();

    // The title row ends at 265 − 44 = 221, just above the page headers, whose top is at 190 + 25
    // = 215. A taller row would overlap them.
    ChoiceButton(scene, panel, "ButtonControls", options::kControlsTitle,
                 In(-335.0f, 265.0f, 230.0f, kRow), "Controls",
                 Bind(controls, &GC::OnClickControls));
    ChoiceButton(scene, panel, "ButtonGraphics", options::kGraphicsTitle,
                 In(-85.0f, 265.0f, 230.0f, kRow), "Graphics",
                 Bind(controls, &GC::OnClickGraphics));
    IconButton(scene, panel, "ButtonCloseProperties", In(400.0f, 265.0f, kThumb, kThumb), "check",
               Bind(controls, &GC::OnClickCancelProperties), kHighlight);

    GameObject& controlsPage = Page(scene, panel, options::kControlsPage);
    // Fills values.upSlider, which the navigation call below reads; before this the reference is
    // empty.
    SensitivityColumn(scene, controlsPage, values, controls);
    ControllerColumn(scene, controlsPage, controls);
    engine::Toggle& firstEffect = GraphicsPage(scene, Page(scene, panel, options::kGraphicsPage));
    // The keys start on the open page's first control: the first sensitivity, or the first
    // effect switch.
    MakeNavigable(canvas.Object(), {values.upSlider.Get(), &firstEffect});

    // Hides the outer canvas. The two pages were already hidden one by one through canvases of
    // their own.
    flight::ShowCanvas(&canvas.Object(), false);
}

}  // namespace velkor::content
