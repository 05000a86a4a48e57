#pragma once
// The hub's two rules panels (general and lotto), slid up into view and down out of it.
#include "platform/object/behaviour.h"
#include "platform/object/rect_transform.h"

namespace core {

class MainCanvas : public platform::Behaviour {
 public:
  // Anchored y of a panel in view and out of view; the slide takes kSlideSeconds.
  static constexpr float kShownY = 0;
  static constexpr float kHiddenY = -1500;
  static constexpr float kSlideSeconds = 0.25f;

  platform::Ref<platform::RectTransform> Rules;
  platform::Ref<platform::RectTransform> LottoRules;

  // Bound to hub buttons.
  void ShowRules();
  void HideRules();
  void ShowLottoRules();
  void HideLottoRules();

 private:
  static void Show(const platform::Ref<platform::RectTransform>& panel);
  static void Hide(const platform::Ref<platform::RectTransform>& panel);
};

}  // namespace core
