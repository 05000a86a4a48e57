/*
 * Turns the frame's pointer changes, wheel and keys into calls on widget handlers. Raycast finds
 * the topmost graphic at a point, and Nearest climbs from it to a component that can handle the
 * event, so handlers may sit on a parent of what was hit. Down records who took the press, Move
 * and Up read that record until the release clears it, so a gesture stays with the widgets it
 * began on. Tab focus is kept apart from the selected widget and uses the same raycast to skip
 * covered controls.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/render/art.h"
#include "platform/render/graphics.h"
#include "platform/render/palette.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_handler.h"
#include "platform/ui/select_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_walk.h"

namespace platform {
namespace {

// How far the focus ring stands out of its control, in design units on each side.
constexpr float kFocusRingOutset = 10;

bool Inside(const ScreenRect& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// The nearest enabled component implementing H on `o` or above it.
template <class H>
Behaviour* Nearest(GameObject* o) {
  // Accepts null, so callers can pass on a raycast that hit nothing. Disabled components are
  // passed over, and the search goes on to the parents.
  for (; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get());
          b && b->isActiveAndEnabled() && dynamic_cast<H*>(b))
        return b;
  return nullptr;
}

// "HubCanvas/Card/PlayGameFunc": enough to find the object in a scene.
std::string PathOf(const GameObject& o) {
  return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
}

// The object must have a RectTransform. UI world positions are screen pixels, so the result can go
// straight to Raycast.
Vec2 Centre(const GameObject& o) {
  const RectTransform& rt = *o.rectTransform();
  return rt.TransformPoint(rt.rect().center()).xy();
}

}  // namespace

EventSystem::EventSystem() {
  // Input must be read before the widgets hear about it.
  Engine::Current().Get<InputSystem>();
}

void EventSystem::AddCanvas(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

void EventSystem::RemoveCanvas(Canvas& c) { std::erase(canvases_, &c); }

std::vector<Canvas*> EventSystem::SortedCanvases() const {
  std::vector<Canvas*> out = canvases_;
  // Sorted on demand because sortingOrder is a plain field that may change at any time. The sort
  // must be stable: canvases of equal order keep the order in which they were added.
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

float EventSystem::dragThreshold() const {
  // One percent of the screen height, but at least 6 pixels: 19.2 on a screen 1920 high, 6 on one
  // 600 high or lower.
  return std::max(6.0f, Engine::Current().Get<Graphics>().screenSize().height * 0.01f);
}

Graphic* EventSystem::Raycast(Vec2 p) const {
  Graphic* top = nullptr;
  PixelSize size = Engine::Current().Get<Graphics>().screenSize();
  for (Canvas* c : SortedCanvases()) {
    // Fitted before the walk, so that rectangles are tested at the current screen size.
    c->Fit(size);
    WalkUi(*c, [&](Graphic& g, const UiState& s) {
      if (!g.raycastTarget || !s.blocksRaycasts || (s.clipped && !Inside(s.clip, p))) return;
      // Scaled to nothing it covers no point (the inverse mapping would put every point at its
      // pivot and so inside it).
      Vec3 scale = g.rectTransform().lossyScale();
      if (scale.x == 0 || scale.y == 0) return;
      Vec3 local = g.rectTransform().InverseTransformPoint({p.x, p.y, 0});
      // The walk follows drawing order, so a later hit replaces an earlier one and the last one
      // left is on top.
      if (g.rectTransform().rect().Contains(local.xy())) top = &g;
    });
  }
  return top;
}

Behaviour* EventSystem::PointerHandlerAt(Vec2 screen) const {
  Graphic* hit = Raycast(screen);
  return Nearest<PointerHandler>(hit ? &hit->gameObject() : nullptr);
}

std::vector<Selectable*> EventSystem::VisibleControls() const {
  std::vector<Selectable*> out;
  PixelSize size = Engine::Current().Get<Graphics>().screenSize();
  for (Canvas* c : SortedCanvases()) {
    c->Fit(size);
    WalkUi(*c, [&](Graphic& g, const UiState& s) {
      if (s.alpha < 0.01f || !s.interactable || !s.blocksRaycasts) return;
      Vec2 p = Centre(g.gameObject());
      bool onScreen = p.x >= 0 && p.y >= 0 && p.x <= float(size.width) && p.y <= float(size.height);
      if (!onScreen || (s.clipped && !Inside(s.clip, p))) return;
      // An object with two graphics is visited twice; the search in the list keeps its control
      // from being listed again.
      for (Selectable* control : g.gameObject().GetComponents<Selectable>())
        if (control->isActiveAndEnabled() && control->IsInteractable() &&
            std::find(out.begin(), out.end(), control) == out.end())
          out.push_back(control);
    });
  }
  return out;
}

Result<> EventSystem::CheckTappable(const Selectable& control) const {
  Vec2 p = Centre(control.gameObject());
  Behaviour* reached = PointerHandlerAt(p);
  if (reached == &control) return {};
  std::string where = "a tap at (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) +
                      ") on " + PathOf(control.gameObject());
  if (!reached) {
    // A second raycast tells a graphic without a handler apart from an empty spot.
    Graphic* hit = Raycast(p);
    return Fail(where + (hit ? " lands on " + PathOf(hit->gameObject()) + ", which takes no taps"
                             : " reaches nothing"));
  }
  return Fail(where + " reaches " + PathOf(reached->gameObject()) + " instead");
}

bool EventSystem::IsPointerOverUI() const {
  return Raycast(Engine::Current().Get<InputSystem>().pointerPosition()) != nullptr;
}

void EventSystem::SetSelected(Behaviour* b) {
  Behaviour* old = selected_.get();
  if (old == b) return;
  // Stored before the callbacks, so a handler that asks for selected() already sees the new
  // widget. Either side may be null; the casts then give null and no call is made.
  selected_ = b;
  if (auto* h = dynamic_cast<SelectHandler*>(old)) h->OnDeselect();
  if (auto* h = dynamic_cast<SelectHandler*>(b)) h->OnSelect();
}

void EventSystem::PollInput() {
  auto& input = Engine::Current().Get<InputSystem>();
  // Changes are replayed in order, so a press and release within one frame still make a click.
  for (const auto& change : input.pointerChanges()) {
    switch (change.type) {
      case InputEvent::Type::PointerDown:
        Down(change.position);
        break;
      case InputEvent::Type::PointerUp:
        Up(change.position);
        break;
      default:
        Move(change.position);
        break;
    }
  }
  if (input.scrollDelta() != Vec2{}) Wheel(input.pointerPosition(), input.scrollDelta());
  Keys(input);
}

void EventSystem::Keys(const InputSystem& input) {
  if (dynamic_cast<SelectHandler*>(selected_.get())) return;  // typing into a field
  if (input.keyDown(Key::Tab)) {
    std::vector<Selectable*> controls = VisibleControls();
    std::erase_if(controls, [this](Selectable* c) { return !CheckTappable(*c); });
    if (controls.empty()) return Focus(nullptr);
    auto at = std::find(controls.begin(), controls.end(), keyboardFocus_.get());
    // With A, B, C reachable, Tab goes from B to C and from C back to A. It starts at A when the
    // focused control is gone or no longer reachable.
    Focus(at == controls.end() || at + 1 == controls.end() ? controls.front() : *(at + 1));
  }
  Selectable* focused = keyboardFocus_.get();
  // Checked again here, since the control may have been disabled after Tab reached it.
  if ((input.keyDown(Key::Enter) || input.keyDown(Key::Space)) && focused &&
      focused->isActiveAndEnabled() && focused->IsInteractable())
    if (auto* button = dynamic_cast<Button*>(focused)) button->OnPointerClick(event_);
}

void EventSystem::Focus(Selectable* control) {
  if (focusRing_) Destroy(*focusRing_);
  focusRing_ = nullptr;
  keyboardFocus_ = control;
  if (!control) return;
  // A child of the control, so it moves, hides and goes with it.
  auto& ring = GameObject::CreateUI("FocusRing", &control->gameObject());
  auto& rect = *ring.rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {kFocusRingOutset * 2, kFocusRingOutset * 2};
  auto& image = ring.AddComponent<Image>();
  image.sprite = art::RoundedOutline(40, 8);
  image.SetColor(palette::Gold);
  // The ring stands out past the control, and as a target it would catch presses meant for what
  // lies around it.
  image.raycastTarget = false;
  focusRing_ = ring;
}

void EventSystem::Down(Vec2 p) {
  down_ = true;
  dragging_ = false;
  event_ = {p, p, {}, {}};
  Graphic* hit = Raycast(p);
  GameObject* o = hit ? &hit->gameObject() : nullptr;
  // The two searches are separate: pressing a button inside a scroll view can give the press to
  // the button and the drag to the view.
  pressed_ = Nearest<PointerHandler>(o);
  dragger_ = Nearest<DragHandler>(o);
  clickable_ = pressed_.get() != nullptr;
  // Focus moves to what was pressed; a field loses it when anything else is pressed.
  Behaviour* focus = Nearest<SelectHandler>(o);
  SetSelected(focus);
  if (auto* h = dynamic_cast<PointerHandler*>(pressed_.get())) h->OnPointerDown(event_);
}

void EventSystem::Move(Vec2 p) {
  if (!down_) return;
  event_.delta = p - event_.position;
  event_.position = p;
  auto* drag = dynamic_cast<DragHandler*>(dragger_.get());
  // Measured from the press, not the last position. With a threshold of 19.2, moves from 0 to 10
  // to 20 start the drag on the second, whose delta is 10. The click is lost even if nothing takes
  // the drag.
  if (!dragging_ && Vec2::Distance(p, event_.pressPosition) > dragThreshold()) {
    dragging_ = true;
    clickable_ = false;
    if (drag) drag->OnBeginDrag(event_);
  }
  if (dragging_ && drag) drag->OnDrag(event_);
}

void EventSystem::Up(Vec2 p) {
  if (!down_) return;
  // The release position counts as a move first, so a jump past the threshold becomes a drag
  // rather than a click.
  Move(p);
  down_ = false;
  auto* press = dynamic_cast<PointerHandler*>(pressed_.get());
  if (press) press->OnPointerUp(event_);
  if (dragging_)
    if (auto* drag = dynamic_cast<DragHandler*>(dragger_.get())) drag->OnEndDrag(event_);
  if (clickable_ && press) {
    Graphic* hit = Raycast(p);
    // The handlers must match, not the graphics: sliding from a button's label to its background
    // still clicks.
    if (Nearest<PointerHandler>(hit ? &hit->gameObject() : nullptr) == pressed_.get())
      press->OnPointerClick(event_);
  }
  pressed_ = nullptr;
  dragger_ = nullptr;
  dragging_ = false;
}

void EventSystem::Wheel(Vec2 p, Vec2 notches) {
  Graphic* hit = Raycast(p);
  Behaviour* b = Nearest<ScrollHandler>(hit ? &hit->gameObject() : nullptr);
  if (auto* h = dynamic_cast<ScrollHandler*>(b)) h->OnScroll({p, p, {}, notches});
}

}  // namespace platform
