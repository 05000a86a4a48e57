/*
 * Fits a root canvas to the screen and connects it to drawing and pointer input while it is
 * enabled. A canvas below another one is neither fitted nor registered here. DrawOverlay fits
 * again before painting, so a changed screen size takes effect with the next draw.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/render/graphics.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_painter.h"

namespace platform {

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::ScaleFor(PixelSize size) {
  float w = float(std::max(size.width, 1)), h = float(std::max(size.height, 1));
  return std::min(w / kDesignWidth, h / kDesignHeight);
}

void Canvas::Fit(PixelSize size) {
  RectTransform* rt = gameObject().rectTransform();
  if (!rt) return;
  float w = float(std::max(size.width, 1)), h = float(std::max(size.height, 1));
  // For 540 x 1200 pixels the scale is min(0.5, 0.625) = 0.5, the rectangle 1080 x 2400 units and
  // its centre (270, 600).
  scale_ = ScaleFor(size);
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = {w / scale_, h / scale_};
  rt->SetLocalScale({scale_, scale_, 1});
  rt->SetLocalRotation(Quat::Identity());
  rt->SetPosition({w / 2, h / 2, 0});
}

void Canvas::Awake() {
  if (isRootCanvas()) Fit(Engine::Current().Get<Graphics>().screenSize());
}

void Canvas::OnEnable() {
  if (!isRootCanvas()) return;
  registered_ = true;
  Engine::Current().Get<Graphics>().Register(*this);
  Engine::Current().Get<EventSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
  // Tests what OnEnable did, not isRootCanvas(), whose answer changes if the object gets another
  // parent meanwhile.
  if (!registered_) return;
  registered_ = false;
  Engine::Current().Get<Graphics>().Unregister(*this);
  Engine::Current().Get<EventSystem>().RemoveCanvas(*this);
}

void Canvas::DrawOverlay(DrawContext& ctx) {
  Fit(ctx.size());
  UiPainter painter(ctx, scale_);
  painter.DrawTree(*this);
}

}  // namespace platform
