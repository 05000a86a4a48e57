#pragma once
// The drawing system. Its Draw() phase renders every frame: each enabled camera (by depth) draws
// the world renderers of its culling mask, then the screen overlays (canvases) draw on top. With
// no display (headless) nothing is drawn, but the screen keeps its size and Capture() still
// draws one frame offscreen.
#include <memory>
#include <vector>

#include "platform/render/display.h"
#include "platform/render/draw_context.h"
#include "platform/render/world_batch.h"
#include "platform/scene/engine.h"

namespace platform {

class Camera;
class Renderer;
class ScreenOverlay;
class OffscreenDisplay;

class Graphics : public EngineSystem {
 public:
  // Starts with no display and a 540 x 960 screen.
  Graphics();
  ~Graphics() override;

  // Switches to a display; on failure logs, keeps the screen size and draws nothing.
  bool Open(const DisplayOptions& options);
  DisplayMode mode() const { return mode_; }
  PixelSize screenSize() const { return display_->size(); }

  void Draw() override;
  // Draws the current scenes now and reads the picture back (offscreen when nothing is shown).
  bool Capture(RgbImage& out);

  // Registration of what draws; components call these when enabled and disabled.
  void Register(Renderer& r);
  void Unregister(Renderer& r);
  void Register(Camera& c);
  void Unregister(Camera& c);
  void Register(ScreenOverlay& o);
  void Unregister(ScreenOverlay& o);
  const std::vector<Camera*>& cameras() const { return cameras_; }

  // Direction the scene's one light shines in (world space), and the light every face gets.
  Vec3 lightDirection{0.3f, -0.8f, 0.5f};
  float ambientLight = 0.45f;

 private:
  void DrawScene(DrawContext& ctx, PixelSize size, bool mayKeepLastFrame = false);

  DisplayMode mode_ = DisplayMode::None;
  std::unique_ptr<Display> display_;
  std::unique_ptr<DrawContext> context_;
  std::unique_ptr<OffscreenDisplay> captureDisplay_;
  std::unique_ptr<DrawContext> captureContext_;
  WorldBatch batch_;
  std::vector<Renderer*> renderers_;  // registration order; null where one left
  size_t rendererHoles_ = 0;
  std::vector<Camera*> cameras_;
  std::vector<ScreenOverlay*> overlays_;
};

}  // namespace platform
