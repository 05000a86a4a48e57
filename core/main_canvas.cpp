/*
 * Moves the hub's rules panels by tweening their anchored y between kHiddenY and kShownY. The four
 * button operations share Show and Hide, which ignore an unset panel.
 */
#include "core/main_canvas.h"

#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

namespace core {

using namespace platform;

void MainCanvas::ShowRules() { Show(Rules); }
void MainCanvas::HideRules() { Hide(Rules); }
void MainCanvas::ShowLottoRules() { Show(LottoRules); }
void MainCanvas::HideLottoRules() { Hide(LottoRules); }

void MainCanvas::Show(const Ref<RectTransform>& panel) {
  if (!panel) return;
  auto& tweens = Engine::Current().Get<TweenRunner>();
  // A slide still running (a quick hide) would deactivate the panel once it ends.
  tweens.Kill(*panel);
  panel->gameObject().SetActive(true);
  tweens.AnchorTo(*panel, Axis::Y, kShownY, kSlideSeconds).SetEase(Ease::InOutQuad);
}

void MainCanvas::Hide(const Ref<RectTransform>& panel) {
  if (!panel) return;
  auto& tweens = Engine::Current().Get<TweenRunner>();
  // Stops a slide up still running, so two tweens do not drive y together.
  tweens.Kill(*panel);
  tweens.AnchorTo(*panel, Axis::Y, kHiddenY, kSlideSeconds)
      .SetEase(Ease::InOutQuad)
      .OnComplete([go = Ref<GameObject>(panel->gameObject())] {
        // The panel may be gone by the time the slide ends.
        if (go) go->SetActive(false);
      });
}

}  // namespace core
