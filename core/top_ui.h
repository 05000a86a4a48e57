#pragma once
// The top bar: money, tickets and the booster countdown. In the hub it stays in view; inside a
// mini-game it slides in while a reward flies to it and out again afterwards.
#include <functional>
#include <vector>

#include "core/refillable_board.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace core {

class TopUI : public platform::Behaviour {
 public:
  using OnCompleteDelegate = std::function<void()>;

  // Anchored x of the bar when slid in and out of view inside a mini-game.
  static constexpr float kShownX = -70;
  static constexpr float kHiddenX = 353;

  // The bar of the current scene, set on its first frame.
  static platform::Ref<TopUI> instance;

  platform::Ref<platform::Text> MoneyText;
  platform::Ref<platform::Text> TicketsText;
  platform::Ref<platform::Text> BoosterTime;      // the countdown label
  platform::Ref<platform::GameObject> BoosterGO;  // the badge; may be absent
  // Found on the first frame: the child "Logo" of each label's parent. The flying icons aim here.
  platform::Ref<platform::Image> MoneyTextIcon;
  platform::Ref<platform::Image> TicketsTextIcon;
  // Leaderboards refilled with the bar.
  std::vector<platform::Ref<RefillableBoard>> _boards;

  // Rewrites the money ("$" + balance) and tickets labels and refills the boards of _boards.
  void UpdateUI();
  // UpdateUI, then slides the bar in to x = -70 and calls OnCompleteFunc once it is there.
  void ShowUiInGame(OnCompleteDelegate OnCompleteFunc);
  // Slides the bar out to x = 353.
  void HideUiInGame();

  // The countdown text of a booster time: whole seconds as "m:ss" (65.9 -> "1:05").
  static std::string BoosterLabel(float seconds);

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Routine Slide(float x, OnCompleteDelegate onComplete);
};

}  // namespace core
