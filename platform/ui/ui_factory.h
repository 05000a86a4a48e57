#pragma once
// The widget kit: ready-made widgets in the app's look (palette, DejaVu, rounded cards), so every
// screen built in code matches. A `Place` says where a rectangle goes (At, Fill or spelt out);
// Node, Panel, Icon, Label and TextButton make a placed widget under a parent; the Create...
// functions make widgets with fixed child names ("Text", "Viewport", "Content", "Fill", "Handle",
// "Placeholder") that tests and the automation script reach by path, placed with SetRect.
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

// Where a rectangle goes: anchors, pivot, the pivot's offset from the anchors and the size beyond
// them (design units).
struct Place {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100, 100};
};

// A point anchor at `anchor`, `position` from it, of `size`; the pivot is the anchor unless given.
Place At(Vec2 anchor, Vec2 position, Vec2 size);
Place At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot);
// Stretched over the parent, `inset` design units in from every edge.
Place Fill(float inset = 0);
// Places an object's rectangle.
RectTransform& SetRect(GameObject& o, const Place& place);

// A UI object placed by `place`.
GameObject& Node(GameObject& parent, const std::string& name, const Place& place);
// A rounded panel of `color` (corner radius in design units).
Image& Panel(GameObject& parent, const std::string& name, const Place& place, Color color,
             int radius = 32);
// A picture keeping its aspect; passes the pointer through.
Image& Icon(GameObject& parent, const std::string& name, const Place& place, PictureRef picture);
// A label that passes the pointer through, shrinking to fit down to half its size.
Text& Label(GameObject& parent, const std::string& name, const Place& place,
            const std::string& text, float fontSize, Color color, bool bold = false,
            TextAnchor alignment = TextAnchor::MiddleCenter);
// A rounded button with a centred bold caption child "Caption" (none when `caption` is empty).
Button& TextButton(GameObject& parent, const std::string& name, const Place& place,
                   const std::string& caption, Color color, float fontSize = 48);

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
