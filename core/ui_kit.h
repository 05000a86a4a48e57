#pragma once
// Small building blocks of the hub's screens, so every builder places, colours and labels its
// widgets the same way (one palette, rounded panels, DejaVu labels).
#include <string>

#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/object/game_object.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ui_kit {

// Anchors, pivot, position and size of a rectangle in one call.
struct Place {
  platform::Vec2 anchorMin{0.5f, 0.5f};
  platform::Vec2 anchorMax{0.5f, 0.5f};
  platform::Vec2 pivot{0.5f, 0.5f};
  platform::Vec2 position;
  platform::Vec2 size{100, 100};
};

// A point anchor at `anchor` (pivot the same), `position` from it, of `size`.
Place At(platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size);
// Stretched over the parent.
Place Fill();

// A UI object placed by `place`.
platform::GameObject& Node(platform::GameObject& parent, const std::string& name,
                           const Place& place);
// A rounded panel of `color` (corner radius in design units).
platform::Image& Panel(platform::GameObject& parent, const std::string& name, const Place& place,
                       platform::Color color, int radius = 32);
// A picture keeping its aspect.
platform::Image& Icon(platform::GameObject& parent, const std::string& name, const Place& place,
                      platform::PictureRef picture);
// A label that passes the pointer through.
platform::Text& Label(platform::GameObject& parent, const std::string& name, const Place& place,
                      const std::string& text, float fontSize, platform::Color color,
                      bool bold = false,
                      platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
// A rounded button with a centred bold caption (none when `caption` is empty).
platform::Button& TextButton(platform::GameObject& parent, const std::string& name,
                             const Place& place, const std::string& caption, platform::Color color,
                             float fontSize = 48);

// Plays a named sound of the shared clips ("click", "success"...), unless the player switched
// sounds off (player_settings).
void PlaySound(const char* name);
inline void PlayClick() { PlaySound("click"); }

}  // namespace ui_kit
