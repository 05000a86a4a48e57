/*
 * Creates a separate pop-up object for each call and leaves its movement, fade and removal to
 * tweens. ScoreCtr keeps no state between calls, so several pop-ups can run at once.
 */
#include "games/arcade/woodblock/score_ctr.h"

#include "platform/ui/ui_factory.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/canvas_group.h"

using namespace platform;
using namespace platform::ui;

namespace games::woodblock {

std::string ScoreCtr::Grade(int lines) {
  if (lines >= 5) return "Unbelievable!";
  if (lines == 4) return "Amazing!";
  if (lines == 3) return "Excellent!";
  if (lines == 2) return "Great!";
  return "Good!";
}

void ScoreCtr::ShowText(int bonus, int lines, Vec2 at) {
  GameObject& pop = Node(gameObject(), "ScorePopup", At({0.5f, 0.5f}, at, {700, 220}));
  Label(pop, "Bonus", At({0.5f, 0.5f}, {0, 40}, {700, 120}), "+" + std::to_string(bonus), 96,
        palette::Gold, true);
  Label(pop, "Grade", At({0.5f, 0.5f}, {0, -60}, {700, 90}), Grade(lines), 64, palette::TextLight,
        true);
  auto& tweens = Engine::Current().Get<TweenRunner>();
  auto& rect = *pop.rectTransform();
  tweens.AnchorTo(rect, Axis::Y, at.y + 140, kShowSeconds).SetEase(Ease::OutQuad);
  // Fades over the second half of its show.
  auto& group = pop.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  // Waits 0.45 s, then fades for 0.45 s, so it reaches zero as the rise and the scaling end at 0.9
  // s.
  tweens.FadeTo(group, 0, kShowSeconds / 2).SetDelay(kShowSeconds / 2);
  // The scale tween lasts the full show, so its completion removes the pop-up. The Ref is tested
  // first in case the object is already gone.
  Ref<GameObject> target(pop);
  tweens.ScaleTo(pop.transform(), 1.15f, kShowSeconds).SetEase(Ease::OutQuad).OnComplete([target] {
    if (target) Destroy(*target);
  });
}

}  // namespace games::woodblock
