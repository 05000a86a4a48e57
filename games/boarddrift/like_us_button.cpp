/*
 * Pulses the caption with an endless coroutine and hides the button once the page counts as liked.
 * The like is a single flag shared by all instances, and an app restart clears it.
 */
#include "games/boarddrift/like_us_button.h"

#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/scene/time.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::boarddrift {

namespace {
bool liked = false;
const bool likedReset = OnAppRestart([] { liked = false; });

// Moves `from` towards `to` on every axis by at most `step`.
Vec3 Towards(Vec3 from, Vec3 to, float step) {
  return {mathf::MoveTowards(from.x, to.x, step), mathf::MoveTowards(from.y, to.y, step),
          mathf::MoveTowards(from.z, to.z, step)};
}
}  // namespace

bool LikeUsButton::pageLiked() { return liked; }
void LikeUsButton::MarkLiked() { liked = true; }

void LikeUsButton::OnEnable() {
  if (!descriptionText) return;
  // Taken only once: enabling the button again in mid-pulse would otherwise store a shrunken
  // scale, and the caption could get smaller each time.
  if (!hasInitialScale_) {
    initialScale = descriptionText->transform().localScale();
    hasInitialScale_ = true;
  }
  StartCoroutine(Pulse());
}

Routine LikeUsButton::Pulse() {
  const Vec3 small = initialScale - Vec3{0.1f, 0.1f, 0.1f};
  for (;;) {
    for (const Vec3 goal : {small, initialScale}) {
      // MoveTowards stops at the goal and never passes it, so the loop ends; at 0.4 per second the
      // 0.1 takes 0.25 s each way.
      while (descriptionText && descriptionText->transform().localScale() != goal) {
        Transform& t = descriptionText->transform();
        t.SetLocalScale(Towards(t.localScale(), goal, animationVelocity * Time::deltaTime()));
        co_await NextFrame();
      }
      if (!descriptionText) co_return;
    }
  }
}

void LikeUsButton::Update() {
  if (pageLiked() && gameObject().activeSelf()) gameObject().SetActive(false);
}

}  // namespace games::boarddrift
