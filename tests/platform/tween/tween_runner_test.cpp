/*
 * Drives tweens and sequences frame by frame and checks what they leave in their targets. A test
 * builds tweens through the shared runner, moves the clock with Frames(count, seconds), then reads
 * the value, the callbacks' counters or the handle's active state. Values on the way are compared
 * with a tolerance, while final values are often compared exactly, since a finished tween must
 * land on its goal and not merely near it.
 */
#include "platform/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math/mathf.h"
#include "platform/object/behaviour.h"
#include "support/engine_fixture.h"

using namespace platform;

namespace {

// Stand-ins for the widgets: the colour and alpha tweens only need these members.
class FakeImage : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

 private:
  Color color_;
};

class FakeCanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }

 private:
  float alpha_ = 1;
};

class TweenTest : public test::EngineTest {
 protected:
  // A float of `owner` tweened 0 -> 10, linear.
  Tween Count(GameObject& owner, float& value, float duration) {
    // Both lambdas hold a reference to the caller's float, so it must outlive the tween. Linear
    // easing makes expected values plain shares of 10: a fifth of the duration gives 2.
    return tweens
        .To(
            owner, [&value] { return value; }, [&value](float v) { value = v; }, 10.0f, duration)
        .SetEase(Ease::Linear);
  }

  TweenRunner& tweens = engine.Get<TweenRunner>();
  GameObject& icon = GameObject::Create("icon");
};

// --- timing ------------------------------------------------------------------------------

struct FrameCase {
  float seconds;
  // Number of frames whose summed time first reaches 2.7 s: 162 / 60, 27 * 0.1 and 9 * 0.3.
  int framesToEnd;
};
// gtest finds this overload by argument lookup and shows the parameter with it; otherwise it would
// print the struct's raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << "frames of " << c.seconds << " s"; }

class FlyingIconsTest : public TweenTest, public ::testing::WithParamInterface<FrameCase> {};

// Twenty icons, each a sub-sequence of 0.8 s inserted 0.1 s apart: the whole ends at 2.7 s,
// whether the frames are short or long enough to jump over several parts at once.
TEST_P(FlyingIconsTest, CompletesInTheFrameThatReachesTheEnd) {
  const Vec3 goal{5, 8, 0};
  std::vector<Transform*> icons;
  Sequence main = tweens.NewSequence();
  for (int k = 0; k < 20; ++k) {
    Transform& t = GameObject::Create("Tickets[" + std::to_string(k) + "]").transform();
    icons.push_back(&t);
    Sequence sub = tweens.NewSequence();
    // The parts overlap: growing runs from 0 to 0.6 s, moving from 0.15 to 0.7, turning from 0.15
    // to 0.8 and shrinking from 0.7 to 0.8. The two scale tweens do not overlap, so they never
    // compete for the scale.
    sub.Insert(0, tweens.ScaleTo(t, 2.1f, 0.6f).SetEase(Ease::OutQuad))
        .Insert(0.15f, tweens.MoveTo(t, goal, 0.55f).SetEase(Ease::InCubic))
        .Insert(0.15f, tweens.RotateTo(t, {0, 0, 135}, 0.65f))
        .Insert(0.7f, tweens.ScaleTo(t, 0.0f, 0.1f))
        .SetEase(Ease::InCubic);
    // Icons start in reverse order: k = 19 at 0 s and k = 0 at 1.9 s, which puts the end at 1.9 +
    // 0.8 = 2.7 s.
    main.Insert((19 - k) * 0.1f, sub);
  }
  int completions = 0;
  main.OnComplete([&] { ++completions; });

  Frames(GetParam().framesToEnd - 1, GetParam().seconds);
  EXPECT_EQ(completions, 0);
  EXPECT_GT(icons[0]->localScale().x, 0);  // the last icon, started at 1.9 s, is still on its way
  Frames(1, GetParam().seconds);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(main.active());
  for (Transform* t : icons) {
    EXPECT_EQ(t->localScale(), Vec3::Zero());
    EXPECT_NEAR(Vec3::Distance(t->position(), goal), 0, 1e-5f);
    EXPECT_NEAR(t->eulerAngles().z, 135, 1e-3f);
  }
  Frames(5, GetParam().seconds);
  EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, FlyingIconsTest,
                         ::testing::Values(FrameCase{1.0f / 60, 162}, FrameCase{0.1f, 27},
                                           FrameCase{0.3f, 9}));

TEST_F(TweenTest, LongFrameFlowsIntoTheNextPartAndFiresWhatItPasses) {
  float x = 0;
  std::vector<std::string> calls;
  auto toward = [&](float end) {
    return tweens
        .To(
            icon, [&] { return x; }, [&](float v) { x = v; }, end, 0.2f)
        .SetEase(Ease::Linear);
  };
  Sequence seq = tweens.NewSequence();
  seq.Append(toward(1).OnComplete([&] { calls.push_back("first"); }))
      .Append(toward(3))
      .AppendCallback([&] { calls.push_back("callback"); })
      .AppendInterval(0.1f)
      .OnComplete([&] { calls.push_back("done"); });

  Frames(1, 0.3f);  // through the first part and half into the second
  // The second part reads its start when it begins, so it goes from 1 to 3 and is at 2 halfway. A
  // start of 0 taken at creation would give 1.5.
  EXPECT_NEAR(x, 2, 1e-5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  // This one frame crosses the second part's end at 0.4 s, the callback placed there and the
  // interval's end, and must fire the calls in that order.
  Frames(1, 0.2f);  // 0.5 s: the end of the interval
  EXPECT_EQ(x, 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "callback", "done"}));
}

TEST_F(TweenTest, LoopingSequenceReplaysItsCallbacksEveryLoop) {
  float x = 0;
  int starts = 0, completions = 0;
  Sequence seq = tweens.NewSequence();
  seq.AppendCallback([&] { ++starts; }).Append(Count(icon, x, 0.5f)).SetLoops(3).OnComplete([&] {
    ++completions;
  });
  Frames(4, 0.1f);
  EXPECT_EQ(starts, 1);
  Frames(2, 0.1f);  // 0.6 s: a tenth into the second loop
  EXPECT_EQ(starts, 2);
  EXPECT_NEAR(x, 2, 1e-4f);
  Frames(9, 0.1f);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(x, 10);
}

// Made in Update, a tween shows its start in that frame and counts time from the next one, like
// a routine's wait.
TEST_F(TweenTest, MadeDuringAFrameStartsCountingFromThatFrame) {
  struct Starter : Behaviour {
    void Update() override {
      // Update runs each frame; without this guard a new tween would start each time and set the
      // scale back to 3.
      if (made) return;
      made = true;
      auto& runner = Engine::Current().Get<TweenRunner>();
      runner.ScaleTo(transform(), 3.0f, 1).From().SetEase(Ease::Linear);
    }
    bool made = false;
  };
  Transform& t = icon.AddComponent<Starter>().transform();
  Frames(1, 0.1f);
  EXPECT_EQ(t.localScale(), (Vec3{3, 3, 3}));
  Frames(1, 0.1f);
  // Only the second frame's 0.1 s counts: 3 - 0.1 * 2 = 2.8. If the first frame counted too, the
  // scale would be 2.6.
  EXPECT_NEAR(t.localScale().x, 2.8f, 1e-5f);
}

// --- loops and clocks ------------------------------------------------------------------------

TEST_F(TweenTest, LoopsEndWhereTheirCountAndTypeSay) {
  struct Case {
    int loops;
    LoopType type;
    float atSixTenths;  // value after 0.6 s, in the second loop
    float end;
    int framesToEnd;
  };
  // An even count of Yoyo loops ends back at the start, an odd one at the goal. The end comes
  // after loops * 0.5 s, so after 10 or 15 frames.
  const Case cases[] = {{2, LoopType::Yoyo, 8, 0, 10},
                        {3, LoopType::Yoyo, 8, 10, 15},
                        {2, LoopType::Restart, 2, 10, 10}};
  for (const Case& c : cases) {
    float x = 0;
    int completions = 0;
    Tween t = Count(icon, x, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    Frames(6, 0.1f);
    // 0.1 s into the second loop is a fifth of it: Yoyo has come back from 10 to 8, Restart has
    // risen from 0 to 2.
    EXPECT_NEAR(x, c.atSixTenths, 1e-4f) << c.loops;
    // Six frames have run and the last one is kept for the step below, hence 7.
    Frames(c.framesToEnd - 7, 0.1f);
    EXPECT_EQ(completions, 0) << c.loops;
    Frames(1, 0.1f);
    EXPECT_EQ(x, c.end) << c.loops;
    EXPECT_EQ(completions, 1) << c.loops;
    EXPECT_FALSE(t.active());
  }
}

TEST_F(TweenTest, EndlessYoyoKeepsSwinging) {
  float x = 0;
  Tween t = Count(icon, x, 0.5f).SetLoops(-1, LoopType::Yoyo);
  Frames(106, 0.1f);  // 10.6 s: 21 loops and a fifth of a forward one
  EXPECT_TRUE(t.active());
  // 21 loops take 10.5 s and the 22nd runs backward, so 0.1 s into it x is 10 - 0.2 * 10 = 8.
  EXPECT_NEAR(x, 8, 1e-3f);
}

TEST_F(TweenTest, TimeScaleZeroHoldsGameTimeTweensOnly) {
  float scaled = 0, real = 0;
  Count(icon, scaled, 1);
  Count(icon, real, 1).SetUnscaled();
  // Stops scaled time only: the unscaled tween still gets 0.5 s from the next five frames and
  // reaches 5.
  Time::SetTimeScale(0);
  Frames(5, 0.1f);
  EXPECT_EQ(scaled, 0);
  EXPECT_NEAR(real, 5, 1e-4f);
  Time::SetTimeScale(1);
  Frames(5, 0.1f);
  EXPECT_NEAR(scaled, 5, 1e-4f);
  EXPECT_EQ(real, 10);
}

TEST_F(TweenTest, DelayPauseAndPlay) {
  float x = 0;
  Tween t = Count(icon, x, 1).SetDelay(0.5f);
  Frames(4, 0.1f);
  EXPECT_EQ(x, 0);
  Frames(3, 0.1f);
  // 0.7 s less the 0.5 s delay leaves 0.2 s of a 1 s tween, which gives 2.
  EXPECT_NEAR(x, 2, 1e-4f);
  t.Pause();
  Frames(5, 0.1f);
  EXPECT_NEAR(x, 2, 1e-4f);
  EXPECT_TRUE(t.paused());
  t.Play();
  Frames(8, 0.1f);
  EXPECT_EQ(x, 10);
}

// --- targets -----------------------------------------------------------------------------

TEST_F(TweenTest, DestroyedTargetEndsItsTweenWithoutTouchingIt) {
  GameObject& doomed = GameObject::Create("doomed");
  bool completed = false;
  Tween alone =
      tweens.MoveTo(doomed.transform(), {10, 0, 0}, 1).OnComplete([&] { completed = true; });
  float x = 0;
  bool sequenceDone = false;
  Sequence seq = tweens.NewSequence();
  // Join lays both parts side by side from 0, so the sequence is 1 s long and outlasts the target,
  // which is destroyed at 0.3 s.
  seq.Join(tweens.ScaleTo(doomed.transform(), 2.0f, 1)).Join(Count(icon, x, 1)).OnComplete([&] {
    sequenceDone = true;
  });

  Frames(3, 0.1f);
  Destroy(doomed);
  Frames(10, 0.1f);
  EXPECT_FALSE(alone.active());
  EXPECT_FALSE(completed);
  EXPECT_TRUE(sequenceDone);  // a part's target went; the sequence played on
  EXPECT_EQ(x, 10);
  EXPECT_EQ(tweens.activeCount(), 0);
  alone.Kill(true);  // handles of ended tweens are harmless
  alone.SetEase(Ease::InBack).Pause();
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
  auto& image = icon.AddComponent<FakeImage>();
  GameObject& bystander = GameObject::Create("bystander");
  int completions = 0;
  auto counted = [&] { ++completions; };
  tweens.MoveTo(icon.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(counted);
  tweens.FadeTo(image, 0, 1).SetEase(Ease::Linear).OnComplete(counted);
  Tween other = tweens.ScaleTo(bystander.transform(), 2.0f, 5);
  Frames(5, 0.1f);

  // Killing by object also finds the tweens on its components. Without the second argument they
  // stop where they are, with no jump to the goal and no OnComplete.
  EXPECT_EQ(tweens.Kill(icon), 2);  // the object's own tweens: its transform's and its image's
  Frames(5, 0.1f);
  EXPECT_NEAR(icon.transform().position().x, 5, 1e-4f);
  EXPECT_NEAR(image.color().a, 0.5f, 1e-4f);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(other.active());

  tweens.MoveTo(icon.transform(), {0, 0, 0}, 1).OnComplete(counted);
  tweens.FadeTo(image, 1, 1);
  // With true, the tween jumps to its goal and fires OnComplete. The new fade has no callback, so
  // the count of 1 can only come from the move.
  EXPECT_EQ(tweens.Kill(icon.transform(), true), 1);  // only the transform's tween
  EXPECT_EQ(icon.transform().position(), Vec3::Zero());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.Kill(icon.transform(), true), 0);

  std::vector<std::string> calls;
  Sequence seq = tweens.NewSequence(icon);
  seq.Append(tweens.ScaleTo(icon.transform(), 4.0f, 1).OnComplete([&] { calls.push_back("part"); }))
      .AppendCallback([&] { calls.push_back("callback"); })
      .OnComplete([&] { calls.push_back("sequence"); });
  // No frame has run yet, so completing has to play the whole sequence through: the part's own
  // callback, the appended one, then the sequence's.
  seq.Kill(true);
  EXPECT_EQ(icon.transform().localScale(), (Vec3{4, 4, 4}));
  EXPECT_EQ(calls, (std::vector<std::string>{"part", "callback", "sequence"}));
  EXPECT_FALSE(seq.active());
}

// --- kinds of tween ----------------------------------------------------------------------

TEST_F(TweenTest, FullTurnPassesEveryAngleShortestTakesTheShortWay) {
  Transform& spinner = icon.transform();
  Transform& shortest = GameObject::Create("shortest").transform();
  tweens.RotateTo(spinner, {0, 0, 450}, 1, RotateMode::FullTurn).SetEase(Ease::Linear);
  tweens.RotateTo(shortest, {0, 0, 450}, 1).SetEase(Ease::Linear);
  // Halfway, the full turn is at 450 / 2 = 225. For the other, 450 is the same heading as 90, so
  // the short way is only at 45.
  Frames(5, 0.1f);
  EXPECT_NEAR(spinner.eulerAngles().z, 225, 1e-2f);
  EXPECT_NEAR(shortest.eulerAngles().z, 45, 1e-2f);
  Frames(3, 0.1f);  // 360 passed
  // 0.8 * 450 = 360 may read as just above 0 or just below 360; DeltaAngle treats both as close to
  // 0.
  EXPECT_NEAR(mathf::DeltaAngle(0, spinner.eulerAngles().z), 0, 1e-2f);
  Frames(2, 0.1f);
  EXPECT_NEAR(spinner.eulerAngles().z, 90, 1e-2f);
  EXPECT_NEAR(shortest.eulerAngles().z, 90, 1e-2f);

  tweens.RotateBy(spinner, {0, 0, -30}, 0.5f);
  Frames(5, 0.1f);
  EXPECT_NEAR(spinner.eulerAngles().z, 60, 1e-2f);
}

TEST_F(TweenTest, AnchorColourAlphaRelativeAndFrom) {
  GameObject& panel = GameObject::CreateUI("panel");
  RectTransform& rect = *panel.rectTransform();
  rect.anchoredPosition = {30, 0};
  auto& image = panel.AddComponent<FakeImage>();
  auto& group = panel.AddComponent<FakeCanvasGroup>();
  Transform& t = icon.transform();
  t.SetLocalPosition({2, 0, 0});

  tweens.AnchorTo(rect, Axis::Y, -1500, 1).SetEase(Ease::InOutQuad);
  tweens.ColorTo(image, Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
  tweens.FadeTo(group, 0, 1).SetEase(Ease::Linear);
  // A relative goal is added to the start: 2 + 1 = 3, so 2.5 halfway. This tween shares its target
  // with the scale tween below, and both must run.
  tweens.LocalMoveTo(t, {1, 0, 0}, 1).SetRelative().SetEase(Ease::Linear);
  tweens.ScaleTo(t, 0.0f, 1).From().SetEase(Ease::Linear);
  Frames(5, 0.1f);
  EXPECT_NEAR(rect.anchoredPosition.y, -750, 1e-2f);
  EXPECT_EQ(rect.anchoredPosition.x, 30);
  EXPECT_NEAR(image.color().r, 0.5f, 1e-5f);
  EXPECT_NEAR(group.alpha(), 0.5f, 1e-5f);
  EXPECT_NEAR(t.localPosition().x, 2.5f, 1e-5f);
  EXPECT_NEAR(t.localScale().x, 0.5f, 1e-5f);
  Frames(5, 0.1f);
  EXPECT_EQ(rect.anchoredPosition, (Vec2{30, -1500}));
  EXPECT_EQ(image.color(), Color(0, 0, 1, 1));
  EXPECT_EQ(group.alpha(), 0);
  EXPECT_EQ(t.localPosition(), (Vec3{3, 0, 0}));
  EXPECT_EQ(t.localScale(), Vec3::One());
}

}  // namespace
