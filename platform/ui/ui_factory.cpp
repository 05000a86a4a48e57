/*
 * Builds widgets as small object trees and wires their parts together. CreatePanel, CreateImage
 * and CreateLabel make the single pieces; the button, slider, input field and list are assembled
 * from them, then handed references to their children. Most rectangles are set through SetRect,
 * with sizes here as defaults that callers can replace on the returned component's object.
 */
#include "platform/ui/ui_factory.h"

#include "platform/render/art.h"
#include "platform/ui/rect_mask.h"

namespace platform::ui {

// The object must have a RectTransform, since it is dereferenced without a check.
RectTransform& SetRect(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition,
                       Vec2 sizeDelta, Vec2 pivot) {
  RectTransform& rt = *o.rectTransform();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.pivot = pivot;
  rt.anchoredPosition = anchoredPosition;
  rt.sizeDelta = sizeDelta;
  return rt;
}

RectTransform& Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
  // With both anchors at one point, sizeDelta is the size itself.
  return SetRect(o, anchor, anchor, position, size, pivot);
}

RectTransform& Fill(GameObject& o, float inset) {
  // With anchors at the parent's corners, sizeDelta is added to the parent's size: an inset of 28
  // in a 600-wide parent gives 544, and the centred pivot leaves 28 on both sides.
  return SetRect(o, {0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
}

Canvas& CreateCanvas(const std::string& name, int sortingOrder) {
  GameObject& o = GameObject::CreateUI(name);
  Canvas& c = o.AddComponent<Canvas>();
  c.sortingOrder = sortingOrder;
  return c;
}

Image& CreatePanel(const std::string& name, GameObject& parent, Color color, int radius,
                   bool shadow) {
  Image& img = CreateImage(name, parent, art::RoundedRect(radius), color);
  img.type = Image::Type::Sliced;
  // Must follow CreateImage, which turns raycasts off.
  img.raycastTarget = true;  // panels stop taps reaching what lies behind them
  if (shadow) img.shadowColor = palette::Shadow;
  return img;
}

Image& CreateImage(const std::string& name, GameObject& parent, PictureRef sprite, Color color) {
  GameObject& o = GameObject::CreateUI(name, &parent);
  Image& img = o.AddComponent<Image>();
  img.sprite = std::move(sprite);
  img.SetColor(color);
  img.raycastTarget = false;
  return img;
}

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
  b.targetGraphic = &bg;
  Text& t = CreateLabel("Text", bg.gameObject(), label, 52, labelColor, FontStyle::Bold);
  Fill(t.gameObject(), 8);
  // The label starts at 52 and shrinks until it fits inside the 8-unit inset, so long captions
  // stay within the button where minFontSize allows.
  t.bestFit = true;
  return b;
}

Slider& CreateSlider(const std::string& name, GameObject& parent, Color fill) {
  GameObject& o = GameObject::CreateUI(name, &parent);
  SetRect(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 64});
  Image& track = CreatePanel("Background", o, palette::Track, 16, false);
  SetRect(track.gameObject(), {0, 0.5f}, {1, 0.5f}, {}, {0, 24});
  track.raycastTarget = true;

  // The slider moves only anchors, which are relative to the parent, so this area defines the span
  // the fill can cover.
  GameObject& fillArea = GameObject::CreateUI("Fill Area", &o);
  SetRect(fillArea, {0, 0.5f}, {1, 0.5f}, {}, {0, 24});
  Image& fillImg = CreatePanel("Fill", fillArea, fill, 16, false);
  // A zero sizeDelta makes the width exactly the anchors' share: a quarter of a 600-wide area is
  // 150. The 0.5 here lasts only until the slider updates its visuals.
  SetRect(fillImg.gameObject(), {0, 0}, {0.5f, 1}, {}, {0, 0});

  GameObject& handleArea = GameObject::CreateUI("Handle Area", &o);
  SetRect(handleArea, {0, 0}, {1, 1}, {}, {0, 0});
  Image& handle = CreateImage("Handle", handleArea, art::Circle(128), Color::White());
  handle.shadowColor = palette::Shadow;
  handle.shadowBlur = 12;
  handle.shadowOffset = {0, -4};
  // The slider sets both x anchors to the same place, so the handle keeps its width of 64 and its
  // centre rides on the value. At either end, half of it, 32 units, hangs over the edge.
  SetRect(handle.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {64, 64});
  // The handle is taller than the 24-unit track and overhangs its ends, so it must catch pointers
  // itself.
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
  SetRect(bg.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 110});
  Text& text = CreateLabel("Text", bg.gameObject(), "", 44, palette::TextDark, FontStyle::Normal,
                           TextAnchor::MiddleLeft);
  Fill(text.gameObject(), 28);
  // Keeps typed text on one line instead of wrapping at the field's width.
  text.wrap = false;
  Text& hint = CreateLabel("Placeholder", bg.gameObject(), placeholder, 44, palette::TextDarkMuted,
                           FontStyle::Normal, TextAnchor::MiddleLeft);
  // The same inset, size and alignment as the text make the hint sit exactly where typing begins.
  Fill(hint.gameObject(), 28);
  InputField& f = bg.gameObject().AddComponent<InputField>();
  f.textComponent = &text;
  f.placeholder = &hint;
  f.targetGraphic = &bg;
  return f;
}

ScrollRect& CreateScrollList(const std::string& name, GameObject& parent) {
  GameObject& o = GameObject::CreateUI(name, &parent);
  SetRect(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 600});
  // A clear image draws nothing visible but can still be hit by raycasts once enabled below.
  Image& viewport = CreateImage("Viewport", o, nullptr, Color::Clear());
  Fill(viewport.gameObject());
  viewport.raycastTarget = true;
  viewport.gameObject().AddComponent<RectMask>();
  GameObject& content = GameObject::CreateUI("Content", &viewport.gameObject());
  // Anchors and pivot both lie on the top edge, so a height changed from 600 to 900 adds 300 at
  // the bottom and leaves the first row in place.
  SetRect(content, {0, 1}, {1, 1}, {}, {0, 600}, {0.5f, 1});
  ScrollRect& s = o.AddComponent<ScrollRect>();
  // Needed because the ScrollRect sits on the outer object, whose own rectangle would otherwise be
  // the viewport.
  s.viewport = viewport.gameObject().rectTransform();
  s.content = content.rectTransform();
  return s;
}

}  // namespace platform::ui
