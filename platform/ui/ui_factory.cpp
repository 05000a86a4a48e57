/*
 * Builds widgets from code: each builder creates a UI object under its parent, adds the component,
 * fills in its settings and returns the component, whose gameObject() gives access to the rest.
 * Node, Panel, Icon, Label and TextButton take a Place and are positioned at once. The Create
 * functions take none, so the caller places the result with SetRect; the slider, text field and
 * scroll list start with a centred default size. Composite controls build their child parts first,
 * then add the control to an enclosing object and point it at those parts. Pictures and labels let
 * the pointer through, so presses reach the panel behind them.
 */
#include "platform/ui/ui_factory.h"

#include "platform/render/art.h"
#include "platform/ui/rect_mask.h"

namespace platform::ui {

// Both anchors coincide, so `size` is the real size. The pivot is the same point: anchor {1, 1}
// with position {-20, -20} puts the top-right corner 20 units inside the parent's.
Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }

// With a separate pivot, `position` places that point of the rectangle; a pivot of {0.5, 0.5}
// places its centre relative to the anchor.
Place At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
  return {anchor, anchor, pivot, position, size};
}

// With stretched anchors the size is added to the parent's, so an inset of 28 gives -56, leaving
// 28 free on each side.
Place Fill(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }

// Overwrites all five layout fields, so nothing of an earlier placement survives. The object must
// have a RectTransform, as those from CreateUI do here.
RectTransform& SetRect(GameObject& o, const Place& place) {
  RectTransform& rt = *o.rectTransform();
  rt.anchorMin = place.anchorMin;
  rt.anchorMax = place.anchorMax;
  rt.pivot = place.pivot;
  rt.anchoredPosition = place.position;
  rt.sizeDelta = place.size;
  return rt;
}

GameObject& Node(GameObject& parent, const std::string& name, const Place& place) {
  auto& go = GameObject::CreateUI(name, &parent);
  SetRect(go, place);
  return go;
}

// Keeps the default raycastTarget, so unlike Icon and Label a panel stops the pointer.
Image& Panel(GameObject& parent, const std::string& name, const Place& place, Color color,
             int radius) {
  auto& image = Node(parent, name, place).AddComponent<Image>();
  image.sprite = art::RoundedRect(radius);
  image.type = Image::Type::Sliced;
  image.SetColor(color);
  return image;
}

Image& Icon(GameObject& parent, const std::string& name, const Place& place, PictureRef picture) {
  auto& image = Node(parent, name, place).AddComponent<Image>();
  image.sprite = std::move(picture);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// Unlike CreateLabel, this one shrinks to fit its rectangle, down to half the requested size: 40
// may become 20.
Text& Label(GameObject& parent, const std::string& name, const Place& place,
            const std::string& text, float fontSize, Color color, bool bold, TextAnchor alignment) {
  auto& label = Node(parent, name, place).AddComponent<Text>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.SetColor(color);
  label.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
  label.alignment = alignment;
  label.raycastTarget = false;
  label.bestFit = true;
  label.minFontSize = fontSize * 0.5f;
  return label;
}

// The target graphic is not set here; Selectable::Awake falls back to the graphic on the same
// object, so the panel must be on it before the button. An empty caption adds no label, leaving
// room for an icon.
Button& TextButton(GameObject& parent, const std::string& name, const Place& place,
                   const std::string& caption, Color color, float fontSize) {
  auto& image = Panel(parent, name, place, color, 36);
  auto& button = image.gameObject().AddComponent<Button>();
  if (!caption.empty())
    Label(image.gameObject(), "Caption", Fill(), caption, fontSize, palette::TextLight, true);
  return button;
}

Canvas& CreateCanvas(const std::string& name, int sortingOrder) {
  GameObject& o = GameObject::CreateUI(name);
  Canvas& c = o.AddComponent<Canvas>();
  c.sortingOrder = sortingOrder;
  return c;
}

Image& CreatePanel(const std::string& name, GameObject& parent, Color color, int radius,
                   bool shadow) {
  // CreateImage turns raycasting off, so it has to be switched on again afterwards.
  Image& img = CreateImage(name, parent, art::RoundedRect(radius), color);
  img.type = Image::Type::Sliced;
  img.raycastTarget = true;  // panels stop taps reaching what lies behind them
  // Image's default shadow colour is transparent, so setting a colour is what turns the shadow on.
  if (shadow) img.shadowColor = palette::Shadow;
  return img;
}

// A null sprite gives a plain rectangle of `color`. Callers that need it to catch the pointer must
// set raycastTarget afterwards.
Image& CreateImage(const std::string& name, GameObject& parent, PictureRef sprite, Color color) {
  GameObject& o = GameObject::CreateUI(name, &parent);
  Image& img = o.AddComponent<Image>();
  img.sprite = std::move(sprite);
  img.SetColor(color);
  img.raycastTarget = false;
  return img;
}

// Wrapping and rich text keep their defaults and bestFit stays off, so long text overflows its
// rectangle unless the caller changes that.
Text& CreateLabel(const std::string& name, GameObject& parent, const std::string& text,
                  float fontSize, Color color, FontStyle style, TextAnchor alignment) {
  GameObject& o = GameObject::CreateUI(name, &parent);
  Text& t = o.AddComponent<Text>();
  t.SetText(text);
  t.fontSize = fontSize;
  t.SetColor(color);
  t.fontStyle = style;
  t.alignment = alignment;
  t.raycastTarget = false;
  return t;
}

Button& CreateButton(const std::string& name, GameObject& parent, const std::string& label,
                     Color color, Color labelColor) {
  Image& bg = CreatePanel(name, parent, color, 40, true);
  bg.shadowOffset = {0, -8};
  bg.shadowBlur = 18;
  Button& b = bg.gameObject().AddComponent<Button>();
  // Only the background is tinted for the pressed and disabled looks; the label keeps its colour.
  b.targetGraphic = &bg;
  Text& t = CreateLabel("Text", bg.gameObject(), label, 52, labelColor, FontStyle::Bold);
  SetRect(t.gameObject(), Fill(8));
  t.bestFit = true;
  return b;
}

// Track, fill and handle are all below the object that carries the Slider, so a press on any of
// them finds it on the way up.
Slider& CreateSlider(const std::string& name, GameObject& parent, Color fill) {
  GameObject& o = GameObject::CreateUI(name, &parent);
  SetRect(o, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 64}});
  Image& track = CreatePanel("Background", o, palette::Track, 16, false);
  SetRect(track.gameObject(), {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, 24}});
  track.raycastTarget = true;

  GameObject& fillArea = GameObject::CreateUI("Fill Area", &o);
  SetRect(fillArea, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, 24}});
  Image& fillImg = CreatePanel("Fill", fillArea, fill, 16, false);
  // The anchors span the left half of the fill area and the size adds nothing, so the width comes
  // from the anchors alone; the slider moves them to show its value.
  SetRect(fillImg.gameObject(), {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {0, 0}});

  GameObject& handleArea = GameObject::CreateUI("Handle Area", &o);
  SetRect(handleArea, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
  Image& handle = CreateImage("Handle", handleArea, art::Circle(128), Color::White());
  handle.shadowColor = palette::Shadow;
  handle.shadowBlur = 12;
  handle.shadowOffset = {0, -4};
  // The centre pivot keeps the handle centred on its anchor, so at either end half of its 64 units
  // reaches past the area.
  SetRect(handle.gameObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {64, 64}});
  handle.raycastTarget = true;

  Slider& s = o.AddComponent<Slider>();
  s.fillRect = fillImg.gameObject().rectTransform();
  s.handleRect = handle.gameObject().rectTransform();
  s.targetGraphic = &handle;
  return s;
}

InputField& CreateInputField(const std::string& name, GameObject& parent,
                             const std::string& placeholder) {
  Image& bg = CreatePanel(name, parent, palette::CardAlt, 24, false);
  SetRect(bg.gameObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 110}});
  Text& text = CreateLabel("Text", bg.gameObject(), "", 44, palette::TextDark, FontStyle::Normal,
                           TextAnchor::MiddleLeft);
  // The same inset as the placeholder below, so typed text starts exactly where the hint did. From
  // the default 600 by 110 it leaves 544 by 54.
  SetRect(text.gameObject(), Fill(28));
  text.wrap = false;
  Text& hint = CreateLabel("Placeholder", bg.gameObject(), placeholder, 44, palette::TextDarkMuted,
                           FontStyle::Normal, TextAnchor::MiddleLeft);
  SetRect(hint.gameObject(), Fill(28));
  InputField& f = bg.gameObject().AddComponent<InputField>();
  f.textComponent = &text;
  f.placeholder = &hint;
  f.targetGraphic = &bg;
  return f;
}

ScrollRect& CreateScrollList(const std::string& name, GameObject& parent) {
  GameObject& o = GameObject::CreateUI(name, &parent);
  SetRect(o, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 600}});
  // Fully transparent but still a raycast target: it exists to be hit and to carry the mask, and
  // the events go up to the ScrollRect on its parent.
  Image& viewport = CreateImage("Viewport", o, nullptr, Color::Clear());
  SetRect(viewport.gameObject(), Fill());
  viewport.raycastTarget = true;
  viewport.gameObject().AddComponent<RectMask>();
  GameObject& content = GameObject::CreateUI("Content", &viewport.gameObject());
  // Anchored along the viewport's top edge with the pivot on top, so the content takes the
  // viewport's width and extra height grows downwards. At 600 it just fits; the caller must set
  // the height for its rows, and 1000 would give 400 units of travel.
  SetRect(content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 600}});
  ScrollRect& s = o.AddComponent<ScrollRect>();
  s.viewport = viewport.gameObject().rectTransform();
  s.content = content.rectTransform();
  return s;
}

}  // namespace platform::ui
