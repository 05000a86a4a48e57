// TweenUI: each kind of tween from its start to its end, the reset before a show, and the two
// per-game flags (cancel running tweens first, reuse the element's own canvas group).
#include "games/templates/tween_ui.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "support/engine_fixture.h"

namespace {
using namespace platform;
using games::templates::AnimationTypes;
using games::templates::TweenStat;

class TweenUITest : public test::EngineTest {
 protected:
  games::templates::TweenUI& Element(Vec2 at) {
    auto& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    Lifecycle::BuildScope scope(engine.lifecycle());
    auto& o = GameObject::CreateUI("Element", &canvas);
    o.GetComponent<RectTransform>()->anchoredPosition = at;
    return o.AddComponent<games::templates::TweenUI>();
  }
  static TweenStat Stat(AnimationTypes type, Vec3 from, Vec3 to) {
    return {0.5f, 0.1f, from, to, type, Ease::Linear, {}};
  }
  RectTransform& Rect(games::templates::TweenUI& e) { return *e.GetComponent<RectTransform>(); }
};

TEST_F(TweenUITest, MovesFromItsMadePlaceAndScales) {
  auto& e = Element({100, 50});
  e._onEnable = Stat(AnimationTypes::Move, {0, -300, 0}, {0, 0, 0});
  e._onDisable = Stat(AnimationTypes::Scale, {1, 1, 1}, {0, 0, 0});
  e.HandleOnEnable();
  EXPECT_EQ(Rect(e).anchoredPosition, (Vec2{100, -250}));
  Frames(6);   // the delay
  Frames(15);  // half way
  EXPECT_NEAR(Rect(e).anchoredPosition.y, -100, 12);
  Frames(30);
  EXPECT_EQ(Rect(e).anchoredPosition, (Vec2{100, 50}));
  e.HandleOnDisable();
  Frames(40);
  EXPECT_EQ(e.transform().localScale(), (Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(e.GetTweenDuraionOnDisable(), 0.6f);
  e.HandleOnEnable();  // a new show starts from the made place and scale
  EXPECT_EQ(e.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(Rect(e).anchoredPosition, (Vec2{100, -250}));
}

TEST_F(TweenUITest, AFadeAddsAGroupOrReusesTheElementsOwn) {
  for (bool reuse : {false, true}) {
    auto& e = Element({0, 0});
    auto& own = e.gameObject().AddComponent<CanvasGroup>();
    e.reuseOwnGroup = reuse;
    e._onEnable = Stat(AnimationTypes::Fade, {0, 0, 0}, {1, 0, 0});
    e.HandleOnEnable();
    EXPECT_EQ(e._cg.get() == &own, reuse);
    EXPECT_FLOAT_EQ(e._cg->alpha(), 0);
  }
}

TEST_F(TweenUITest, OneCopyCancelsTheRunningTweenBeforeANewOne) {
  for (bool cancel : {false, true}) {
    auto& e = Element({0, 0});
    e.cancelBeforeTween = cancel;
    e._onEnable = Stat(AnimationTypes::Move, {0, 0, 0}, {0, 400, 0});
    e._onDisable = {0.2f, 0, {0, 0, 0}, {1, 1, 1}, AnimationTypes::Scale, Ease::Linear, {}};
    e.HandleOnEnable();
    Frames(10);
    e.HandleOnDisable();
    Frames(60);
    // Without the cancel the show's move goes on to its end.
    EXPECT_EQ(Rect(e).anchoredPosition.y == 400, !cancel) << cancel;
  }
}

}  // namespace
