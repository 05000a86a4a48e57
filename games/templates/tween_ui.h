#pragma once
// TweenUI: one animated element of a menu. Its show tween plays when the menu is shown (after
// the element is put back where it was made), its hide tween when the menu is hidden. A tween
// fades the element's canvas group, moves its rectangle from its made position, or scales it.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

namespace games::templates {

enum class AnimationTypes { Fade = 0, Move = 1, Scale = 2 };

// The settings of one tween.
struct TweenStat {
  float _duration = 0.25f;    // seconds
  float _delay = 0;           // seconds
  platform::Vec3 _from, _to;  // Fade: x is the alpha; Move: offsets from the made position
  AnimationTypes _animationType = AnimationTypes::Fade;
  platform::Ease _easeType = platform::Ease::OutQuad;
  platform::Tween _tweenObj;  // the tween last started
};

class TweenUI : public platform::Behaviour {
 public:
  // Layout values.
  bool _ignoreTimeScale = false;  // real time: plays while the game is paused
  TweenStat _onEnable, _onDisable;
  platform::Ref<platform::CanvasGroup> _cg;  // put on the element by the first fade when unset
  // Per-game flags: cancel the element's running tweens before a new one; a fade without _cg
  // takes the element's own canvas group before adding one.
  bool cancelBeforeTween = false;
  bool reuseOwnGroup = false;

  // The show tween, from the element's made position, scale and full alpha.
  void HandleOnEnable();
  // The hide tween.
  void HandleOnDisable();
  // Seconds the hide tween takes with its delay.
  float GetTweenDuraionOnDisable() const { return _onDisable._duration + _onDisable._delay; }

  platform::Vec3 defaultPos() const { return _defaultPos; }

 protected:
  void Awake() override;

 private:
  void HandleTween(TweenStat& stat);
  platform::Tween Fade(const TweenStat& stat);
  platform::Tween Move(const TweenStat& stat);
  platform::Tween Scale(const TweenStat& stat);
  void ResetTweenValue();

  platform::Ref<platform::RectTransform> _rect;
  platform::Vec3 _defaultPos;
};

}  // namespace games::templates
