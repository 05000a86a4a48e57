#include "rewards/hub_panel.h"

#include "core/hub_back.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/image.h"

using namespace platform;
using namespace ui_kit;

namespace hub_panel {
namespace {
// The hub's top bar band, left free at the top of a panel.
constexpr float kTopBarHeight = 150;
}  // namespace

GameObject& Build(GameObject& holder, const std::string& name, const std::string& title, Color top,
                  Color bottom) {
  // Pivot at the bottom edge: anchored y 0 puts the panel's bottom on the canvas's.
  auto& panel = Node(holder, name, {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -kTopBarHeight}});
  panel.AddComponent<Image>().sprite = art::VerticalGradient(top, bottom);
  Label(panel, "Title", At({0.5f, 1}, {0, -50}, {760, 100}), title, 84, palette::Gold, true);
  panel.rectTransform()->anchoredPosition.y = kHiddenY;
  panel.SetActive(false);
  return panel;
}

Button& CloseButton(GameObject& panel, const std::string& name) {
  Button& close = TextButton(panel, name, At({1, 1}, {-40, -40}, {110, 110}), "\u2715", palette::Bar, 56);
  HubBack::ClosesOnBack(close);
  return close;
}

void Slide(RectTransform& panel, float y, std::function<void()> done) {
  auto& tweens = Engine::Current().Get<TweenRunner>();
  tweens.Kill(panel, true);
  GameObject& go = panel.gameObject();
  go.SetActive(true);
  // Out of view the panel is switched off, so it costs nothing and catches no taps.
  bool hide = y == kHiddenY;
  tweens.AnchorTo(panel, Axis::Y, y, kSlideSeconds)
      .SetEase(Ease::InOutQuad)
      .OnComplete([ref = Ref<GameObject>(go), hide, done = std::move(done)] {
        if (hide && ref) ref->SetActive(false);
        if (done) done();
      });
}


}  // namespace hub_panel
