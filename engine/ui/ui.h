#pragma once
// The user-interface module: canvases drawn over the scene, rects laid out by anchors, widgets,
// pointer events and the draw list a renderer's 2D pass draws. Headless: nothing here needs a
// GPU.
//
//   ui_system.h        UiSystem: per-frame layout (only what changed), hit-testing, presses,
//                      drags, typed text, the selected object, the keys' navigation, the draw
//                      list
//   navigation.h       NavigationInput and the rules of the keys' and a controller's navigation
//   ui_resources.h     UiResources: the font stack and the sprite library, kept for the run
//   draw_list.h        UiDrawList, UiQuad: screen-pixel quads with atlas, tint and clip
//   canvas.h           Canvas, CanvasScaler (s from 1280 x 720, following the height),
//                      InputRaycaster, RectMask
//   rect_transform.h   RectTransform: anchors, pivot, anchored position, size delta; screen
//                      position (pixels, bottom-left origin) read and written; the turn and
//                      scale of a UI object (its scene Transform is not used)
//   image.h            Image: sprite, tint, simple / sliced / filled (fill clamped to [0, 1])
//   ui_text.h          Text: string, colour, size, alignment, wrapping, best fit
//   selectable.h       Selectable (pressable state, tint by state), Button (press handler)
//   toggle.h           Toggle: on/off with a change handler
//   slider.h           Slider: value in a range, dragged, with a change handler
//   dropdown.h         Dropdown: options, chosen index, an over-everything list that stays on
//                      the screen and scrolls when cut
//   input_field.h      InputField: typed text, placeholder, content types, limit
//   scroll_view.h      ScrollRect (drag, clamped), Scrollbar (vertical)
//   sprite_library.h   SpriteLibrary: sprites by name in one RGBA atlas
//   widget_sprites.h   the interface's own sprites, drawn by code at start
//   sprite_painter.h   drawing sprites from signed distances
//   widgets.h          CreateCanvas, CreateButton, ... : widgets built from scene objects
//   ui_component.h     UiComponent: change counter and pointer hooks of every widget
//   affine2.h          Affine2, Rect: the 2D arithmetic

// Cloning an object copies its widgets' references to their parts (a toggle's check mark, a
// slider's fill) as they are: they still name the original's parts. Build repeated widgets with
// the calls of widgets.h rather than by cloning.

#include "engine/ui/affine2.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/navigation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/sprite_painter.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widget_sprites.h"
#include "engine/ui/widgets.h"
