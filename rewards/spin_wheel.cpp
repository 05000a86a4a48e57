/*
 * Runs one spin at a time, from the button press to the stored prize. SpinButFunc picks the result
 * first and then turns the disc to match it; tween callbacks lead on through Settle and FlyReward
 * to ReceiveSpinReward, where the free spin is deducted and the prize paid. The chosen index stays
 * in segmentToWin throughout, and spinning_ blocks a second start until payment. Free spins and
 * the spin count live in Prefs, and UpdateWheelButtonsUi brings the labels and buttons into line
 * with them.
 */
#include "rewards/spin_wheel.h"

#include "ads/ads_manager.h"
#include "core/main_manager.h"
#include "core/panel_kit.h"
#include "core/tickets_receiving_anim.h"
#include "core/top_ui.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/object/template.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween_runner.h"
#include "platform/util/log.h"
#include "platform/util/random.h"
#include "platform/util/static_reset.h"

namespace rewards {

using namespace platform;

Ref<SpinWheel> SpinWheel::instance;

namespace {
// Clears the static reference on an app restart, so that it does not carry over the previous run's
// wheel.
const bool kStaticsReset = OnAppRestart([] { SpinWheel::instance = nullptr; });

constexpr int kMinSegments = 3;  // the second spin ever pays segment 2
// A tenth of a turn, the same slice angle the builder lays out; FinalSegmentDegree is right only
// while the two agree.
constexpr float kSegmentDegrees = 36;

void PlaySound(const char* clip) {
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip(clip), {});
}
}  // namespace

int SpinWheel::FreeSpins() { return Prefs::GetInt(kFreeSpinsKey, 2); }

void SpinWheel::SetFreeSpins(int value) {
  Prefs::SetInt(kFreeSpinsKey, value);
  UpdateWheelButtonsUi(value);
}

// SegmentsData and the disc's children must be in place before this runs. Without a disc the child
// count is 0, so the layout is refused. The buttons are refreshed last because the spin button's
// visibility depends on layoutRejected_.
void SpinWheel::Awake() {
  instance = this;
  size_t discChildren = SpinWheelSegments ? SpinWheelSegments->gameObject().childCount() : 0;
  if (auto layout = CheckSegmentsData(SegmentsData, discChildren); !layout) {
    // A layout the draw cannot work with is refused here, when the scene is built, rather than
    // turning a wheel that pays the wrong segment or never stops drawing.
    layoutRejected_ = true;
    log::Warning(gameObject().scene().name() + ": SpinWheel.SegmentsData rejected: " +
                 layout.error() + "; the wheel does not spin");
  }
  UpdateWheelButtonsUi();
}

// The minimum keeps index 2 valid for the fixed second spin, and the match with the disc lets
// FlyReward use a segment's index as a child index. One non-money segment with a positive weight
// is enough for ChooseSegment's redraw to end.
platform::Result<> SpinWheel::CheckSegmentsData(const std::vector<SpinWheelSegment>& segments,
                                                size_t discChildren) {
  using platform::Fail;
  if (segments.size() < size_t(kMinSegments))
    return Fail("it holds " + std::to_string(segments.size()) + " segments, fewer than " +
                std::to_string(kMinSegments));
  if (segments.size() != discChildren)
    return Fail("it holds " + std::to_string(segments.size()) + " segments for a disc of " +
                std::to_string(discChildren));
  for (const auto& s : segments)
    if (s.Chance > 0 && s.Type != "Money") return {};
  return Fail(
      "every segment the weights reach is money, so the draw never ends above a balance of 8.9");
}

void SpinWheel::UpdateWheelButtonsUi(int n) {
  if (n == kStoredCount) n = FreeSpins();
  if (AvailableSpinText) AvailableSpinText->SetText(std::to_string(n) + " free spins available");
  // At zero the tile reads 2, the number a video grants, while the panel's own label reads 0.
  if (MainMenuButAvailableSpinText)
    MainMenuButAvailableSpinText->SetText(std::to_string(n == 0 ? 2 : n) + " Spins Available");
  if (GetSpinsBut) GetSpinsBut->SetActive(n <= 0);
  // Without free spins the video offer takes the spin button's place.
  if (SpinBut) SpinBut->SetActive(n > 0 && !spinning_ && !layoutRejected_);
}

// Adds up the weights until the sum passes v. With weights 0.20, 0.18 and 0.03, v = 0.39 passes
// 0.20 and 0.38 and stops at 0.41, giving segment 2. The strict comparison means a segment of
// weight 0 is never picked.
int SpinWheel::SegmentAt(const std::vector<SpinWheelSegment>& segments, float v, int previous) {
  float sum = 0;
  for (int i = 0; i < int(segments.size()); ++i) {
    sum += segments[i].Chance;
    if (v < sum) return i;
  }
  return previous;
}

// The first two spins skip both the weights and the money cap. Later draws repeat while they give
// money and the balance is above the cap; a balance of 8.8 can still win 0.25 and end at 9.05.
int SpinWheel::ChooseSegment(int spinCount) {
  if (spinCount == 1) return segmentToWin = 0;
  if (spinCount == 2) return segmentToWin = 2;
  // CheckSegmentsData guarantees a reachable segment that is not money, so this ends.
  do {
    segmentToWin = SegmentAt(SegmentsData, Random::value(), segmentToWin);
  } while (SegmentsData[segmentToWin].Type == "Money" && core::MainManager::Money() > kMoneyCap);
  return segmentToWin;
}

// Negative angles turn the disc clockwise. Segment 2 after 7 full turns gives -72 - 2520 - 18 =
// -2610, which rests at -90, the middle of that segment's 72 to 108 degree span.
float SpinWheel::FinalSegmentDegree(int segment, int fullTurns) {
  return -kSegmentDegrees * float(segment) - 360.0f * float(fullTurns) - kSegmentDegrees / 2;
}

void SpinWheel::SpinButFunc() {
  if (spinning_ || layoutRejected_ || !SpinWheelSegments) return;
  if (FreeSpins() <= 0) {
    log::Info("Spin wheel: no free spins left; the spin is refused");
    return;
  }
  int spinCount = Prefs::GetInt(kSpinCountKey, 0) + 1;
  // Counted at the start, whereas the free spin is taken only at payment; a spin cut short
  // therefore uses up its number but not the free spin.
  Prefs::SetInt(kSpinCountKey, spinCount);
  ChooseSegment(spinCount);

  spinning_ = true;
  if (SpinWheelSegmentsShadow) SpinWheelSegmentsShadow->SetActive(false);
  if (SpinBut) SpinBut->SetActive(false);
  float finalSegmentDegree = FinalSegmentDegree(segmentToWin, Random::Range(7, 14));
  // Stops the disc up to half a segment off the middle; Settle then removes the offset. With an
  // offset of 10, -2610 becomes -2600 and the settling turn is -10.
  float finalDegree = finalSegmentDegree + float(Random::Range(-18, 18));

  Ref<SpinWheel> self(this);
  PlaySound("whoosh");
  Engine::Current()
      .Get<TweenRunner>()
      .LocalRotateTo(*SpinWheelSegments, {0, 0, finalDegree}, kTurnSeconds, RotateMode::FullTurn)
      .SetEase(Ease::InOutCubic)
      .OnComplete([self, finalSegmentDegree, finalDegree] {
        if (self) self->Settle(finalSegmentDegree, finalDegree);
      });
}

void SpinWheel::Settle(float finalSegmentDegree, float finalDegree) {
  Ref<SpinWheel> self(this);
  Engine::Current()
      .Get<TweenRunner>()
      .RotateBy(*SpinWheelSegments, {0, 0, finalSegmentDegree - finalDegree}, kSettleSeconds)
      .SetEase(Ease::InOutCubic)
      .OnComplete([self] {
        if (self) self->FlyReward();
      });
}

void SpinWheel::FlyReward() {
  if (SpinWheelSegmentsShadow) SpinWheelSegmentsShadow->SetActive(true);
  const SpinWheelSegment& segment = SegmentsData[segmentToWin];
  // A booster has no counter in the top bar to fly to, and without the manager or the top bar
  // there is no animation to play, so the prize is paid at once.
  if (segment.Type == "Booster" || !core::MainManager::instance || !core::TopUI::instance) {
    ReceiveSpinReward();
    return;
  }
  bool tickets = segment.Type == "Tickets";
  core::MainManager& main = *core::MainManager::instance;
  core::TopUI& top = *core::TopUI::instance;
  GameObject& slice = SpinWheelSegments->gameObject().Child(size_t(segmentToWin));
  GameObject* logo = slice.FindChild("logo");
  Vec3 from = (logo ? *logo : slice).transform().position();
  // The reward templates are built unrotated, so their rotation is the identity.
  GameObject& copy = Instantiate(tickets ? main.TicketsAnim : main.MoneyAnim, from,
                                 Quat::Identity(), gameObject().parent());
  Ref<GameObject> copyRef(copy);
  Ref<SpinWheel> self(this);
  Text& label = tickets ? *top.TicketsText : *top.MoneyText;
  Image& icon = tickets ? *top.TicketsTextIcon : *top.MoneyTextIcon;
  Vec3 to = icon.transform().position();
  // Payment waits for the flight to end, so spinning_ stays true and the spin button hidden until
  // then.
  copy.GetComponent<core::TicketsReceivingAnim>()->PlayAnim(label, {to.x, to.y, 0}, tickets,
                                                            segment.Reward, [self, copyRef] {
                                                              if (self) self->ReceiveSpinReward();
                                                              if (copyRef) Destroy(*copyRef);
                                                            });
}

void SpinWheel::ReceiveSpinReward() {
  // Cleared before SetFreeSpins runs, since its button refresh would otherwise keep the spin
  // button hidden. That refresh also has the last word on the button: when the count goes from 1
  // to 0, it is hidden again and the video offer appears.
  spinning_ = false;
  if (SpinBut) SpinBut->SetActive(true);
  const SpinWheelSegment& segment = SegmentsData[segmentToWin];
  // The spin used and its prize are stored in one transaction: a kill between them would
  // otherwise keep the used spin and lose the prize.
  const auto useSpin = [this] { SetFreeSpins(FreeSpins() - 1); };
  if (segment.Type == "Tickets") {
    core::MainManager::AddTickets(int(segment.Reward), useSpin);
  } else {
    Prefs::Atomically([&] {
      useSpin();
      if (segment.Type == "Money")
        core::MainManager::SetMoney(core::MainManager::Money() + segment.Reward);
    });
    // Adds to the time still left, so 200 seconds become 800.
    if (segment.Type == "Booster") core::MainManager::BoosterTime += kBoosterSeconds;
  }
  PlaySound("coin");
}

void SpinWheel::ShowRvGetSpins() {
  if (!ads::AdsManager::instance) return;
  // The video may pay after the hub is gone; the spins are stored all the same.
  Ref<SpinWheel> self(this);
  ads::AdsManager::instance->ShowRewardedAd(
      [self] {
        // The count is read when the video pays, not when it is requested, so a change in between
        // is kept.
        int spins = FreeSpins() + 2;
        if (self)
          self->SetFreeSpins(spins);
        else
          Prefs::SetInt(kFreeSpinsKey, spins);
      },
      "Get 2 spins");
}

void SpinWheel::ShowSpinWheel() {
  if (SpinWheelRT) core::panel_kit::Slide(*SpinWheelRT, kShownY);
}

// Only the panel moves; spinning_ is left alone, so closing does not cancel a spin under way.
void SpinWheel::HideSpinWheel() {
  if (SpinWheelRT) core::panel_kit::Slide(*SpinWheelRT, kHiddenY);
}

}  // namespace rewards
