/*
 * Builds widgets in layers: Node creates and places the object, Panel, Icon and Label add a
 * graphic to it, and TextButton combines a Panel with a Label. Each returns a reference to what it
 * added, so callers can adjust it further. PlaySound stands apart and depends on the player's
 * sound switch.
 */
#include "core/ui_kit.h"

#include "core/player_settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"

using namespace platform;

namespace ui_kit {

// With the pivot equal to the anchor, offsets run from edge to edge: anchor {1, 0.5} with position
// {-24, 0} leaves the right edge 24 inside the parent's.
Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }

// Between stretched anchors the size is added to the parent's, so it must be zero; Place's default
// of 100 would overhang by 50 on each side.
Place Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

GameObject& Node(GameObject& parent, const std::string& name, const Place& place) {
  auto& go = GameObject::CreateUI(name, &parent);
  auto& rect = *go.rectTransform();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return go;
}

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
  // Best fit may shrink long text to half the asked size, such as 50 down to 25.
  label.minFontSize = fontSize * 0.5f;
  return label;
}

Button& TextButton(GameObject& parent, const std::string& name, const Place& place,
                   const std::string& caption, Color color, float fontSize) {
  // The panel remains a raycast target, unlike the caption, so presses on the text reach the
  // button.
  auto& image = Panel(parent, name, place, color, 36);
  auto& button = image.gameObject().AddComponent<Button>();
  if (!caption.empty())
    Label(image.gameObject(), "Caption", Fill(), caption, fontSize, palette::TextLight, true);
  return button;
}

void PlaySound(const char* name) {
  // Read on each call, so a changed switch applies from the next sound.
  if (!player_settings::IsOn(player_settings::Switch::Sound)) return;
  auto& audio = platform::Engine::Current().Get<platform::Audio>();
  platform::AudioSource::PlayClipAtPoint(audio.Clip(name), {});
}

}  // namespace ui_kit
