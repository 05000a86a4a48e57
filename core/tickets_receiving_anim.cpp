#include "core/tickets_receiving_anim.h"

#include <algorithm>

#include "core/main_manager.h"
#include "core/refillable_board.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/application.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_runner.h"
#include "platform/util/format.h"

namespace core {

using namespace platform;

namespace {
constexpr float kIconStep = 0.1f;  // icon 19 starts first, icon 0 last
constexpr float kCountDelay = 0.7f;
constexpr float kCountSeconds = 2;
constexpr float kLandSeconds = 0.7f;  // when an icon reaches the bar and shrinks away
}  // namespace

void TicketsReceivingAnim::PlayAnim(Text& TargetText, Vec3 TargetPos, bool isTickets,
                                    float AddNumber, OnCompleteDelegate OnCompleteFunc) {
  assert(OnCompleteFunc && "PlayAnim needs the callback that credits the reward");
  auto& tweens = Engine::Current().Get<TweenRunner>();
  Sequence main = tweens.NewSequence(gameObject());
  main.OnComplete(std::move(OnCompleteFunc));
  // A layout with too few icons was reported when its scene was built; it flies nothing and
  // completes at once so the reward is still paid. In a run nobody watches only the last icon to
  // leave (icon 0) flies, without its coin sound: its flight alone sets when the sequence completes.
  const bool seen = !Application::Unwatched();
  if (Tickets.size() >= size_t(kFlyingIcons)) {
    for (int k = 0; k < (seen ? kFlyingIcons : 1); ++k) {
      Transform* icon = Tickets[k].get();
      if (!icon) continue;
      Sequence sub = tweens.NewSequence(icon->gameObject());
      sub.Insert(0, tweens.ScaleTo(*icon, 2.1f, 0.6f).SetEase(Ease::OutQuad))
          .Insert(0.15f, tweens.MoveTo(*icon, TargetPos, 0.55f).SetEase(Ease::InCubic))
          .Insert(0.15f, tweens.RotateTo(*icon, {0, 0, 135}, 0.65f, RotateMode::Shortest))
          .Insert(0.7f, tweens.ScaleTo(*icon, 0.0f, 0.1f))
          .SetEase(Ease::InCubic);
      float start = (kFlyingIcons - 1 - k) * kIconStep;
      main.Insert(start, sub);
      if (!seen) continue;
      main.InsertCallback(start + kLandSeconds, [] {
        AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("coin"), {}, 0.5f);
      });
    }
  }
  StartCoroutine(CountLabel(&TargetText, AddNumber, kCountSeconds, isTickets));
  for (RefillableBoard* board : FindObjectsOfType<RefillableBoard>()) board->FillUsersOnBoard();
}

std::string TicketsReceivingAnim::CountText(float value, bool isTickets) {
  if (isTickets) return std::to_string(int(value));
  // The int cast drops fractions of a cent: 1.239 becomes 123, then 1.23.
  return FormatGeneral(float(int(value * 100)) / 100);
}

Routine TicketsReceivingAnim::CountLabel(Ref<Text> label, float amount, float duration,
                                         bool isTickets) {
  co_await WaitSeconds(kCountDelay);
  float start = isTickets ? float(MainManager::Tickets()) : MainManager::Money();
  float end = start + amount;
  // t advances before it is used, so the last pass has t at 1 or more and the clamp makes it write
  // the end value.
  for (float t = 0; t < 1;) {
    t += Time::deltaTime() / duration;
    float v = start + (end - start) * std::clamp(t, 0.0f, 1.0f);
    // The label may be destroyed while the coroutine waits, so it is checked on each pass.
    if (!label) co_return;
    label->SetText(CountText(v, isTickets));
    co_await NextFrame();
  }
}

}  // namespace core
