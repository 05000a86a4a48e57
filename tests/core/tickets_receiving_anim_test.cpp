/*
 * Plays the flying-reward animation towards a label and checks what the label shows from frame to
 * frame and when the completion callback fires. Play() copies a template, starts its animation and
 * stores the clock time at which it completes; the tests then step frames by hand and compare the
 * label with the saved ticket count or money. The saved amount has to be set before Play(),
 * because the count starts from it.
 */
#include "core/tickets_receiving_anim.h"

#include <gtest/gtest.h>

#include <set>

#include "core/main_manager.h"
#include "core/reward_anim_templates.h"
#include "platform/util/log.h"
#include "tests/core/hub_fixture.h"

using namespace platform;
using namespace core;

namespace {

class FlyingRewardTest : public test::HubTest {
 protected:
  // Plays a copy of `t` towards a label, recording the label's texts frame by frame.
  void Play(const Template& t, bool isTickets, float amount) {
    auto& copy = Instantiate(t, Vec3{300, 400, 0}, Quat::Identity());
    anim = copy.GetComponent<TicketsReceivingAnim>();
    anim->PlayAnim(label, goal, isTickets, amount, [this] { completedAt = Time::time(); });
  }
  Text& label = GameObject::CreateUI("TicketsText").AddComponent<Text>();
  const Vec3 goal{900, 1800, 0};
  TicketsReceivingAnim* anim = nullptr;
  // Stays at -1 until the callback runs, so the sign alone tells whether the animation has
  // completed.
  float completedAt = -1;
};

TEST_F(FlyingRewardTest, TwentyIconsLandAndTheLabelCountsToTheNewTotal) {
  Prefs::SetInt("Tickets", 100);
  Play(TicketsAnimTemplate("Hub"), true, 30);
  ASSERT_EQ(anim->Tickets.size(), 20u);
  std::vector<std::pair<float, std::string>> texts;
  for (int i = 0; i < 200 && completedAt < 0; ++i) {
    Frames(1, 0.02f);
    texts.emplace_back(Time::time(), label.text());
  }
  // The callback can only fire on a frame, so the tolerance is one 0.02 s frame plus a little for
  // rounding.
  EXPECT_NEAR(completedAt, 2.7f, 0.021f);
  // Nothing is written before 0.7 s; then it counts up from the old count.
  for (auto& [time, text] : texts)
    if (time < 0.7f) {
      EXPECT_EQ(text, "");
    }
  auto first = std::find_if(texts.begin(), texts.end(), [](auto& p) { return !p.second.empty(); });
  ASSERT_NE(first, texts.end());
  EXPECT_EQ(first->second, "100");
  // The last recorded text may still be just short of 100 + 30; the three frames below bring it to
  // 130.
  EXPECT_GE(std::stoi(texts.back().second), 128);  // the caller's credit writes the total now
  Frames(3, 0.02f);
  EXPECT_EQ(label.text(), "130");
  for (auto& icon : anim->Tickets) {
    EXPECT_EQ(icon->localScale(), Vec3::Zero());
    EXPECT_NEAR(Vec3::Distance(icon->position(), goal), 0, 1e-2f);
  }
}

TEST_F(FlyingRewardTest, MoneyCountsWithAtMostTwoDecimalsAndNoDollar) {
  MainManager::SetMoney(1.5f);
  Play(MoneyAnimTemplate("Hub"), false, 0.25f);
  std::set<std::string> seen;
  // 150 frames of 0.02 s make 3 s, enough to pass the end at 2.7 s.
  for (int i = 0; i < 150; ++i) {
    Frames(1, 0.02f);
    seen.insert(label.text());
  }
  EXPECT_NEAR(completedAt, 2.7f, 0.021f);
  seen.erase("");
  EXPECT_TRUE(seen.count("1.5"));
  EXPECT_TRUE(seen.count("1.75"));
  for (const auto& text : seen) {
    EXPECT_EQ(text.find('$'), std::string::npos) << text;
    auto dot = text.find('.');
    if (dot != std::string::npos) {
      EXPECT_LE(text.size() - dot - 1, 2u) << text;
    }
  }
  // Digits are cut, not rounded: 1.759 would otherwise read 1.76, and 129.99 tickets would read
  // 130.
  EXPECT_EQ(TicketsReceivingAnim::CountText(1.759f, false), "1.75");
  EXPECT_EQ(TicketsReceivingAnim::CountText(129.99f, true), "129");
}

TEST_F(FlyingRewardTest, FewerThanTwentyIconsIsALayoutErrorThatStillPays) {
  log::Capture capture;
  Template t = FlyingAnimTemplate({"TicketsAnim", nullptr, 12}, "Hub");
  EXPECT_TRUE(capture.Contains("Hub: TicketsAnim.Tickets holds 12 icons"));
  Play(t, true, 30);
  Frames(2);
  EXPECT_GE(completedAt, 0);
  EXPECT_LT(completedAt, 0.1f);
}

}  // namespace
