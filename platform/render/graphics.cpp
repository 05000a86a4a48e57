/*
 * Owns the display and the context that draws on it, and turns registered cameras, renderers and
 * overlays into a frame. Draw and Capture both go through DrawScene, which hands one shared batch
 * to the renderers a camera's mask admits, draws it, then moves to the next camera and finally to
 * the overlays. Registered objects are held as raw pointers, so each must unregister before it is
 * destroyed.
 */
#include "platform/render/graphics.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/null_display.h"
#include "platform/render/offscreen_display.h"
#include "platform/render/renderer.h"
#include "platform/render/screen_overlay.h"
#include "platform/render/window_display.h"

namespace platform {

// display_ is never null from here on: Open also falls back to a NullDisplay, so screenSize()
// needs no check.
Graphics::Graphics() : display_(std::make_unique<NullDisplay>(DisplayOptions{}.size)) {}

Graphics::~Graphics() {
  // Textures go before their renderers.
  context_.reset();
  captureContext_.reset();
}

bool Graphics::Open(const DisplayOptions& options) {
  // The context draws with the old display's renderer, so it goes before that display is replaced
  // below.
  context_.reset();
  std::unique_ptr<Display> next;
  if (options.mode == DisplayMode::Window) {
    auto w = std::make_unique<WindowDisplay>(options);
    if (w->ok()) next = std::move(w);
  } else if (options.mode == DisplayMode::Offscreen) {
    auto o = std::make_unique<OffscreenDisplay>(options.size);
    if (o->ok()) next = std::move(o);
  }
  // No display counts as success only when none was asked for. A window that fails to open gives
  // false, mode None and a NullDisplay of the requested size.
  bool ok = next || options.mode == DisplayMode::None;
  if (!next) next = std::make_unique<NullDisplay>(options.size);
  display_ = std::move(next);
  mode_ = ok ? options.mode : DisplayMode::None;
  if (display_->renderer()) context_ = std::make_unique<DrawContext>(display_->renderer());
  return ok;
}

void Graphics::Draw() {
  if (!context_) return;
  // Only a window keeps its last picture on screen; an offscreen frame is always drawn.
  const bool window = dynamic_cast<WindowDisplay*>(display_.get()) != nullptr;
  DrawScene(*context_, display_->size(), window);
  if (!context_->keptLastFrame()) display_->Present();
}

bool Graphics::Capture(RgbImage& out) {
  if (context_) {
    DrawScene(*context_, display_->size());
    return display_->ReadPixels(out);
  }
  PixelSize size = screenSize();
  // The offscreen display is kept between captures and rebuilt only when the screen size changes,
  // its context first.
  if (!captureDisplay_ || captureDisplay_->size() != size) {
    captureContext_.reset();
    captureDisplay_ = std::make_unique<OffscreenDisplay>(size);
    if (!captureDisplay_->ok()) return false;
    captureContext_ = std::make_unique<DrawContext>(captureDisplay_->renderer());
  }
  DrawScene(*captureContext_, size);
  return captureDisplay_->ReadPixels(out);
}

void Graphics::DrawScene(DrawContext& ctx, PixelSize size, bool mayKeepLastFrame) {
  ctx.BeginFrame(size, mayKeepLastFrame);
  // Sorting a copy leaves cameras_ in registration order, which decides between cameras of equal
  // depth.
  std::vector<Camera*> order = cameras_;
  std::stable_sort(order.begin(), order.end(),
                   [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // Clearing costs a full-screen pass; skip it when the first camera clears anyway.
  if (order.empty() || order.front()->clearFlags != CameraClearFlags::SolidColor)
    ctx.Clear(Color::Black());
  for (Camera* cam : order) {
    if (cam->clearFlags == CameraClearFlags::SolidColor) ctx.Clear(cam->backgroundColor);
    CameraProjection projection = cam->projection();
    ScreenRect view{projection.left, projection.bottom, projection.screenWidth,
                    projection.screenHeight};
    bool part = view.x > 0 || view.y > 0 || view.width < float(size.width) ||
                view.height < float(size.height);
    if (part) ctx.SetClip(&view);
    // Walks the live list, so Render must not register or unregister renderers. Layer 3 tests mask
    // bit 8; the & 31 keeps the shift in range.
    for (Renderer* r : renderers_)
      if (r && cam->cullingMask & (1u << (r->gameObject().layer & 31)))
        r->Render(batch_, projection, ctx);
    // Comes before the clip is lifted, so the batch is cut to this camera's view.
    batch_.Draw(ctx);
    if (part) ctx.SetClip(nullptr);
  }
  std::vector<ScreenOverlay*> overlays = overlays_;
  std::stable_sort(overlays.begin(), overlays.end(), [](ScreenOverlay* a, ScreenOverlay* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
  for (ScreenOverlay* o : overlays) o->DrawOverlay(ctx);
  ctx.EndFrame();
}

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

// Renderers know their slot: a scene of many sprites loads and unloads in linear time.
void Graphics::Register(Renderer& r) {
  // The slot counts only if it holds this very renderer, so a stale number does no harm and a
  // repeated call adds nothing.
  if (r.drawSlot_ < renderers_.size() && renderers_[r.drawSlot_] == &r) return;
  r.drawSlot_ = renderers_.size();
  renderers_.push_back(&r);
}

void Graphics::Unregister(Renderer& r) {
  if (r.drawSlot_ >= renderers_.size() || renderers_[r.drawSlot_] != &r) return;
  // Leaving a null keeps every other renderer's slot valid.
  renderers_[r.drawSlot_] = nullptr;
  // A few holes are cheaper to step over than to close.
  if (++rendererHoles_ * 8 < renderers_.size()) return;
  // Reached once an eighth of the slots are holes: with 80 slots, the tenth (10 * 8 = 80). Order
  // is kept, but slots shift and must be renumbered.
  std::erase(renderers_, nullptr);
  for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->drawSlot_ = i;
  rendererHoles_ = 0;
}
void Graphics::Register(Camera& c) { AddOnce(cameras_, &c); }
void Graphics::Unregister(Camera& c) { std::erase(cameras_, &c); }
void Graphics::Register(ScreenOverlay& o) { AddOnce(overlays_, &o); }
void Graphics::Unregister(ScreenOverlay& o) { std::erase(overlays_, &o); }

}  // namespace platform
