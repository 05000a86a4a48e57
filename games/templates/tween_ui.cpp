/*
 * Turns an element's stored settings into running tweens for showing and hiding. Awake records the
 * made position, which the reset and the moves build on, so it must run before the first show.
 * HandleTween then starts the chosen kind and applies ease, delay and time mode to it.
 */
#include "games/templates/tween_ui.h"

#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::templates {

namespace {
TweenRunner& Tweens() { return Engine::Current().Get<TweenRunner>(); }
}  // namespace

void TweenUI::Awake() {
  _rect = GetComponent<RectTransform>();
  if (_rect) _defaultPos = {_rect->anchoredPosition.x, _rect->anchoredPosition.y, 0};
}

void TweenUI::HandleOnEnable() {
  ResetTweenValue();
  HandleTween(_onEnable);
}

// No reset here: the chosen tween sets its own starting value from _from.
void TweenUI::HandleOnDisable() { HandleTween(_onDisable); }

void TweenUI::ResetTweenValue() {
  if (_cg) _cg->SetAlpha(1);
  if (_rect) {
    _rect->anchoredPosition = {_defaultPos.x, _defaultPos.y};
    _rect->SetLocalScale({1, 1, 1});
  }
}

void TweenUI::HandleTween(TweenStat& stat) {
  if (cancelBeforeTween) Tweens().Kill(gameObject());
  Tween tween;
  switch (stat._animationType) {
    case AnimationTypes::Fade:
      tween = Fade(stat);
      break;
    case AnimationTypes::Move:
      tween = Move(stat);
      break;
    case AnimationTypes::Scale:
      tween = Scale(stat);
      break;
  }
  tween.SetEase(stat._easeType).SetDelay(stat._delay);
  if (_ignoreTimeScale) tween.SetUnscaled();
  stat._tweenObj = tween;
}

Tween TweenUI::Fade(const TweenStat& stat) {
  if (!_cg) {
    auto* own = reuseOwnGroup ? GetComponent<CanvasGroup>() : nullptr;
    _cg = own ? own : &gameObject().AddComponent<CanvasGroup>();
  }
  // Set at once rather than by the tween, so during a delay the element already waits at its
  // starting alpha.
  _cg->SetAlpha(stat._from.x);
  return Tweens().FadeTo(*_cg, stat._to.x, stat._duration);
}

Tween TweenUI::Move(const TweenStat& stat) {
  if (!_rect) return {};
  // Made at (100, 50) with _from (0, -200) and _to (0, 0), it jumps to (100, -150) and slides to
  // (100, 50).
  _rect->anchoredPosition = {_defaultPos.x + stat._from.x, _defaultPos.y + stat._from.y};
  Vec3 end = _defaultPos + stat._to;
  return Tweens().AnchorTo(*_rect, Vec2{end.x, end.y}, stat._duration);
}

Tween TweenUI::Scale(const TweenStat& stat) {
  transform().SetLocalScale(stat._from);
  return Tweens().ScaleTo(transform(), stat._to, stat._duration);
}

}  // namespace games::templates
