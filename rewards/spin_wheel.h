#pragma once
// The hub's spin wheel: ten segments paying tickets, money or booster time. The first two spins
// ever land on segments 0 and 2; later ones are drawn by the segments' weights, never on money
// while the balance is above 8.9. Free spins come back each day and by a rewarded video.
#include <optional>
#include <string>
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/util/result.h"
#include "core/panel_kit.h"

namespace rewards {

// One segment of the wheel, in the order of the disc's children.
struct SpinWheelSegment {
  float Chance = 0;  // weight in the draw; the weights of a wheel add up to 1
  std::string Type;  // "Tickets", "Money" or "Booster"
  float Reward = 0;  // tickets (cut toward zero) or money; unused for "Booster"
};

class SpinWheel : public platform::Behaviour {
 public:
  // The wheel of the hub, set when it is created.
  static platform::Ref<SpinWheel> instance;

  // Settings keys: free spins left (default 2) and spins ever started (never reset).
  static constexpr const char* kFreeSpinsKey = "FreeSpins";
  static constexpr const char* kSpinCountKey = "SpinCount";
  // Anchored y of the panel in view and out of view.
  static constexpr float kShownY = core::panel_kit::kShownY;
  static constexpr float kHiddenY = core::panel_kit::kHiddenY;
  // Seconds of the turn with its full turns, then of the settling turn onto the segment's middle.
  static constexpr float kTurnSeconds = 1.33f;
  static constexpr float kSettleSeconds = 0.33f;
  // Above this balance a money segment is never the result of a drawn spin.
  static constexpr float kMoneyCap = 8.9f;
  // Seconds of doubled rewards a "Booster" segment adds.
  static constexpr float kBoosterSeconds = 600;
  // UpdateWheelButtonsUi's stand-in for the stored count.
  static constexpr int kStoredCount = -999;

  // Layout values.
  platform::Ref<platform::RectTransform> SpinWheelRT;           // the panel, slid in and out
  platform::Ref<platform::RectTransform> SpinWheelSegments;     // the disc: child i is segment i
  platform::Ref<platform::GameObject> SpinWheelSegmentsShadow;  // hidden while the disc turns
  platform::Ref<platform::GameObject> SpinBut;
  platform::Ref<platform::Text> AvailableSpinText;             // on the panel
  platform::Ref<platform::Text> MainMenuButAvailableSpinText;  // on the hub's wheel tile
  platform::Ref<platform::GameObject> GetSpinsBut;
  std::vector<SpinWheelSegment> SegmentsData;

  // The segment of the current or last spin.
  int segmentToWin = 0;

  // Free spins under "FreeSpins" as stored (default 2; a count below 0 is shown as it is, and
  // the wheel offers the video instead of a spin).
  // Writing stores the count and refreshes the labels.
  static int FreeSpins();
  void SetFreeSpins(int value);

  // The spin button: draws the result and turns the disc onto it; the reward is paid when it
  // has flown to the top bar. Refused while the disc turns, without free spins, or when the
  // segment layout was rejected.
  void SpinButFunc();
  // Bound to GetSpinsBut: 2 more free spins for the "Get 2 spins" rewarded video.
  void ShowRvGetSpins();
  // The hub's wheel tile and the panel's close button.
  void ShowSpinWheel();
  void HideSpinWheel();
  // Rewrites the two counts for `n` free spins (the stored count for kStoredCount) and shows the
  // spin button or the video offer.
  void UpdateWheelButtonsUi(int n = kStoredCount);

  // The segment a draw value `v` in [0, 1] falls in when the weights are walked in order;
  // `previous` when v lies beyond them all.
  static int SegmentAt(const std::vector<SpinWheelSegment>& segments, float v, int previous);
  // The result of the spin numbered `spinCount` (1 for the first ever), with the shared random
  // source for the draws. Sets segmentToWin.
  int ChooseSegment(int spinCount);
  // The disc's final rotation for a segment, after k full turns and before the settling turn.
  static float FinalSegmentDegree(int segment, int fullTurns);
  // Success when a segment layout works on a disc of `discChildren` segments, else why not: too
  // few entries, not one per disc child, or no reachable segment that is not money.
  static platform::Result<> CheckSegmentsData(const std::vector<SpinWheelSegment>& segments,
                                              size_t discChildren);

  // True from a spin's start until its reward is paid.
  bool spinning() const { return spinning_; }

 protected:
  void Awake() override;

 private:
  void Settle(float finalSegmentDegree, float finalDegree);
  void FlyReward();
  void ReceiveSpinReward();

  bool spinning_ = false;
  bool layoutRejected_ = false;
};

}  // namespace rewards
