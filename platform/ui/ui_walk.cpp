/*
 * Visits the enabled graphics of a canvas depth first, handing each the alpha, input flags and
 * clip gathered on the way down. The state is passed by value, so a change made by a group or mask
 * reaches its own object and those below it, but not its siblings. GroupsAllowInteraction climbs
 * the parents instead and must keep the same group rules as the walk.
 */
#include "platform/ui/ui_walk.h"

#include <algorithm>
#include <typeinfo>

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"

namespace platform {
namespace {

// The canvas group of an object that has one. CanvasGroup is final, so each component's exact type
// tells it: the widgets ask for every control in every frame, and a cast per component cost a
// busy game screen a fifth of its frame.
const CanvasGroup* GroupOn(const GameObject& o) {
  if (!o.canvasGroupCount()) return nullptr;
  for (auto& c : o.components()) {
    const Component& component = *c;
    if (typeid(component) == typeid(CanvasGroup)) return static_cast<const CanvasGroup*>(&component);
  }
  return nullptr;
}

// Rectangles that don't meet give zero size, not a negative one: spans 0..10 and 20..30 give x0 =
// 20, x1 = 10, width 0.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

void Walk(GameObject& o, UiState state, bool isRoot,
          const std::function<void(Graphic&, const UiState&)>& visit) {
  if (!o.activeSelf()) return;
  if (!isRoot)
    if (auto* c = o.GetComponent<Canvas>(); c && !c->enabled()) return;
  if (const CanvasGroup* g = GroupOn(o)) {
    // The reset comes before the group's own values, which therefore still count: under a parent
    // at 0.5, a group at 0.8 ends at 0.8, not 0.4. The clip is not reset.
    if (g->ignoreParentGroups) state.alpha = 1, state.interactable = state.blocksRaycasts = true;
    state.alpha *= g->alpha();
    state.interactable = state.interactable && g->interactable;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
  }
  if (auto* m = o.GetComponent<RectMask>(); m && m->enabled()) {
    ScreenRect r = ScreenBounds(o);
    state.clip = state.clipped ? Intersect(state.clip, r) : r;
    state.clipped = true;
  }
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->enabled()) visit(*g, state);
  for (size_t i = 0; i < o.childCount(); ++i) Walk(o.Child(i), state, false, visit);
}

}  // namespace

void WalkUi(Canvas& root, const std::function<void(Graphic&, const UiState&)>& visit) {
  if (!root.isActiveAndEnabled()) return;
  Walk(root.gameObject(), UiState{}, true, visit);
}

ScreenRect ScreenBounds(const GameObject& object) {
  RectTransform* rt = object.rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // A rotated rectangle can have its extremes at any corner, so all four are measured.
  for (Vec2 c : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
    Vec3 w = rt->TransformPoint(c);
    x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    const CanvasGroup* g = GroupOn(*o);
    if (!g) continue;
    // Tested before ignoreParentGroups, since a group that ignores its parents can still block its
    // own controls.
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) return true;
  }
  return true;
}

}  // namespace platform
