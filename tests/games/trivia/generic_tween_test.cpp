// The one-shot tween of the trivia screens: its start scale, its kinds, and stopping it.
#include "games/trivia/generic_tween.h"

#include "platform/object/lifecycle.h"
#include "support/engine_fixture.h"

using namespace platform;
using games::trivia::GenericTween;
using games::trivia::TweenType;

namespace {

class GenericTweenTest : public test::EngineTest {
 protected:
  // An object with a tween of `type` set up as a layout would (events bound before it wakes).
  GenericTween& Make(TweenType type, float from, float to) {
    // The scope closes as the function returns, and only then does the tween wake. That is why
    // `pre` is already 1 by the time the caller gets the tween.
    Lifecycle::BuildScope build(engine.lifecycle());
    auto& o = GameObject::Create("Animated");
    // Neither 1 nor any `from` value used here, so a test can tell which start scale the tween
    // took.
    o.transform().SetLocalScale({2, 2, 2});
    auto& tween = o.AddComponent<GenericTween>();
    tween.tweenType = type;
    tween.from = from;
    tween.to = to;
    tween.duration = 1;
    tween.PreTweenEvent.Add([this] { ++pre; });
    tween.PostTweenEvent.Add([this] { ++post; });
    return tween;
  }
  int pre = 0, post = 0;
};

TEST_F(GenericTweenTest, ScaleStartsFromItsFromValueOrTheLayoutScale) {
  GenericTween& half = Make(TweenType::Scale, 0.5f, 1);
  EXPECT_EQ(pre, 1);
  EXPECT_EQ(half.transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
  // 31 frames are just over half of the one-second duration, so a scale going from 0.5 to 1 should
  // be near 0.75. The bounds are wide enough not to pin the exact curve.
  Frames(31);
  float mid = half.transform().localScale().x;
  EXPECT_GT(mid, 0.6f);
  EXPECT_LT(mid, 0.9f);
  Frames(40);
  EXPECT_EQ(half.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(post, 1);

  // A `from` of 0 keeps the layout's scale as the start, so this tween runs from 2 down to 1 and
  // is near 1.5 halfway.
  GenericTween& layout = Make(TweenType::Scale, 0, 1);
  EXPECT_EQ(layout.transform().localScale(), (Vec3{2, 2, 2}));
  Frames(31);
  EXPECT_GT(layout.transform().localScale().x, 1.2f);
  EXPECT_LT(layout.transform().localScale().x, 1.8f);
}

TEST_F(GenericTweenTest, MoveAndRotateReachTheirTargetOnEveryAxis) {
  GenericTween& move = Make(TweenType::Move, 0, 3);
  GenericTween& turn = Make(TweenType::Rotate, 0, 30);
  Frames(62);
  EXPECT_EQ(move.transform().position(), (Vec3{3, 3, 3}));
  Vec3 angles = turn.transform().eulerAngles();
  for (float a : {angles.x, angles.y, angles.z}) EXPECT_NEAR(a, 30, 0.01f);
  EXPECT_EQ(post, 2);
}

TEST_F(GenericTweenTest, StoppingARunningTweenCompletesItAtOnce) {
  GenericTween& tween = Make(TweenType::Scale, 0.5f, 1);
  tween.loopCount = -1;
  // Ten frames are a sixth of the duration, so a post count of 1 right after StopTween can only
  // come from the stop itself.
  Frames(10);
  EXPECT_EQ(post, 0);
  tween.StopTween();
  EXPECT_EQ(post, 1);
  Frames(60);
  EXPECT_EQ(post, 1) << "nothing runs after the stop";
}

}  // namespace
