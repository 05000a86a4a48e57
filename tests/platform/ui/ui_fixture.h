#pragma once
// A canvas on a 540 x 960 screen (no display) and a pointer driven through the input system.
#include "platform/input/input_system.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_factory.h"
#include "support/engine_fixture.h"

namespace test {

class UiTest : public EngineTest {
 protected:
  UiTest() : canvas(platform::ui::CreateCanvas("Ui").gameObject()) {}

  platform::InputSystem& input() { return engine.Get<platform::InputSystem>(); }
  void Inject(platform::InputEvent e) { input().Inject(std::move(e)); }
  void Press(platform::Vec2 p) { Inject(platform::InputEvent::PointerDown(p)), Frames(1); }
  void MoveTo(platform::Vec2 p) { Inject(platform::InputEvent::PointerMove(p)), Frames(1); }
  void Release(platform::Vec2 p) { Inject(platform::InputEvent::PointerUp(p)), Frames(1); }
  void Click(platform::Vec2 p) { Press(p), Release(p); }
  // Centre of a widget on the screen.
  static platform::Vec2 Centre(platform::GameObject& o) {
    auto* rt = o.rectTransform();
    return rt->TransformPoint(rt->rect().center()).xy();
  }
  // A point of a widget, (0, 0) its bottom-left and (1, 1) its top-right.
  static platform::Vec2 At(platform::GameObject& o, float u, float v) {
    auto* rt = o.rectTransform();
    platform::Rect r = rt->rect();
    return rt->TransformPoint({r.x + u * r.width, r.y + v * r.height}).xy();
  }

  platform::GameObject& canvas;
};

}  // namespace test
