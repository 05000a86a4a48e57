#pragma once
// The flying reward: twenty ticket or coin icons thrown one after another from where a reward is
// shown to the top bar, while the target label counts up. The caller credits the reward and
// destroys this copy in the completion callback.
#include <functional>
#include <vector>

#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/transform.h"
#include "platform/ui/text.h"

namespace core {

class TicketsReceivingAnim : public platform::Behaviour {
 public:
  using OnCompleteDelegate = std::function<void()>;

  // Icons that fly; the layout must give at least this many.
  static constexpr int kFlyingIcons = 20;
  // Seconds from PlayAnim to the completion callback.
  static constexpr float kDuration = 2.7f;

  std::vector<platform::Ref<platform::Transform>> Tickets;

  // Flies the icons to TargetPos (world), counts TargetText up by AddNumber (tickets as an int,
  // else money with two decimals and no "$") and calls OnCompleteFunc after 2.7 s of game time.
  void PlayAnim(platform::Text& TargetText, platform::Vec3 TargetPos, bool isTickets,
                float AddNumber, OnCompleteDelegate OnCompleteFunc);

  // The counting label's text for a value (tickets: the int; money: cut to cents, no "$").
  static std::string CountText(float value, bool isTickets);

 private:
  platform::Routine CountLabel(platform::Ref<platform::Text> label, float amount, float duration,
                               bool isTickets);
};

}  // namespace core
