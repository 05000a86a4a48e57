#pragma once
// Keeps a mini-game's play above the bottom ad banner, whatever the window's aspect: every camera
// draws into the screen above the banner's strip, so a game's world (its floor, walls, targets)
// stays in view without knowing about the banner. The session frame puts one on its canvas;
// its `playArea` rectangle leaves the same strip free for the game's widgets.
#include "platform/object/behaviour.h"
#include "platform/render/display.h"
#include "platform/render/screen_rect.h"

namespace core {

class PlayArea : public platform::Behaviour {
 public:
  // The camera rectangle (fractions of the screen) that leaves the banner's strip free.
  static platform::ScreenRect CameraRect(platform::PixelSize screen);

 protected:
  // Before the game's own Start reads its camera, and again each frame for a resized window or
  // a camera made later.
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
};

}  // namespace core
