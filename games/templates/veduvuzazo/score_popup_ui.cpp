/*
 * Animates a pop-up whenever its object is activated, then hides it again for reuse.
 */
#include "games/templates/veduvuzazo/score_popup_ui.h"

#include <string>

#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::veduvuzazo {

void scorePopupUI::Awake() {
  _rect = GetComponent<RectTransform>();
  // Recorded once, so repeated rises do not creep upwards.
  if (_rect) _defaultPos = {_rect->anchoredPosition.x, _rect->anchoredPosition.y, 0};
}

void scorePopupUI::SetEnable(int score) {
  if (_popupText) _popupText->SetText("+" + std::to_string(score));
  gameObject().SetActive(true);
}

void scorePopupUI::OnEnable() {
  if (!_rect || !_cg) return;
  auto& tweens = Engine::Current().Get<TweenRunner>();
  tweens.AnchorTo(*_rect, Vec2{_defaultPos.x, _defaultPos.y + 50}, _tweenDuration);
  // Going inactive lets the next SetEnable fire OnEnable again. Place and opacity are restored
  // after hiding, so the jump back is not seen.
  tweens.FadeTo(*_cg, 0.0f, _tweenDuration).OnComplete([self = Ref<scorePopupUI>(this)] {
    if (!self) return;
    self->gameObject().SetActive(false);
    self->_rect->anchoredPosition = {self->_defaultPos.x, self->_defaultPos.y};
    self->_cg->SetAlpha(1);
  });
}

}  // namespace games::veduvuzazo
