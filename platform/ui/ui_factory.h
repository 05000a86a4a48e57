#pragma once
// Ready-made widgets in the app's look (palette, DejaVu, rounded cards), so every screen built
// in code matches. Each returns its main component; place it with SetRect. Child objects get
// fixed names ("Text", "Viewport", "Content", "Fill", "Handle", "Placeholder") so tests and the
// automation script can reach them by path.
#include <string>

#include "platform/math/color.h"
#include "platform/object/game_object.h"
#include "platform/render/font_library.h"
#include "platform/render/palette.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace platform::ui {

// Sets a rectangle: anchors, then the pivot's offset from them and the size beyond them.
RectTransform& SetRect(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition,
                       Vec2 sizeDelta, Vec2 pivot = {0.5f, 0.5f});
// A rectangle of `size` whose pivot sits `position` away from one anchor point of the parent.
RectTransform& Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size,
                     Vec2 pivot = {0.5f, 0.5f});
// Covers the parent, `inset` design units in from every edge.
RectTransform& Fill(GameObject& o, float inset = 0);

// A root canvas (an object at the root of the active scene).
Canvas& CreateCanvas(const std::string& name, int sortingOrder = 0);
// A rounded card (sliced), with a soft shadow when `shadow`.
Image& CreatePanel(const std::string& name, GameObject& parent, Color color = palette::Card,
                   int radius = 36, bool shadow = true);
// A picture (or plain colour when `sprite` is null); not a raycast target.
Image& CreateImage(const std::string& name, GameObject& parent, PictureRef sprite,
                   Color color = Color::White());
// A label; not a raycast target.
Text& CreateLabel(const std::string& name, GameObject& parent, const std::string& text,
                  float fontSize = 44, Color color = palette::TextDark,
                  FontStyle style = FontStyle::Normal,
                  TextAnchor alignment = TextAnchor::MiddleCenter);
// A rounded button with a bold label child named "Text".
Button& CreateButton(const std::string& name, GameObject& parent, const std::string& label,
                     Color color = palette::Action, Color labelColor = palette::TextLight);
// A slider with a rounded track, "Fill Area/Fill" and "Handle Area/Handle".
Slider& CreateSlider(const std::string& name, GameObject& parent, Color fill = palette::Secondary);
// A text field with children "Text" and "Placeholder".
InputField& CreateInputField(const std::string& name, GameObject& parent,
                             const std::string& placeholder);
// A vertical list: "Viewport" (masked, catches drags) holding "Content" (anchored at the top,
// grows downwards; set its height to the rows' total).
ScrollRect& CreateScrollList(const std::string& name, GameObject& parent);

}  // namespace platform::ui
