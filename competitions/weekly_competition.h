#pragma once
// The weekly competition: tickets are a weekly tally. When the week changes (on the app clock,
// UTC - 5 h, weeks starting on Monday with week 1 holding 1 January), a tally below 10000 is
// cleared; one at or above it opens a reward window with a generated place among the week's
// competitors and a reward that grows with the tally, paid as the first tickets of the new week.
#include <optional>
#include <string>
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/util/date_time.h"

namespace competitions {

class WeeklyCompetition : public platform::Behaviour {
 public:
  static constexpr const char* kWeekKey = "TournamentWeek";
  // The reward on show, kept until it is paid so that closing the app does not lose it (the
  // week's tickets are already cleared): the tickets collected, the place and the reward.
  static constexpr const char* kCollectedKey = "WeeklyRewardCollected";
  static constexpr const char* kPlaceKey = "WeeklyRewardPlace";
  static constexpr const char* kRewardKey = "WeeklyReward";
  static constexpr int kGoal = 10000;

  // Progress (tally + "/10000") on the hub badge and in the window; shown below the goal.
  platform::Ref<platform::Text> CollectedTickets, CollectedTicketsWindow;
  // Shown instead of the progress once the goal is reached.
  platform::Ref<platform::GameObject> OnTicketsCollected, OnTicketsCollectedWindow;
  // The countdown line, on the badge and in the window.
  platform::Ref<platform::Text> Timer, TimerWindow;
  platform::Ref<platform::RectTransform> WeeklyCompetitionWindow;  // slid in and out
  platform::Ref<platform::GameObject> WeeklyCompetitionReward;     // the reward window
  platform::Ref<platform::Button> RvBut;                           // its doubling video offer
  // Entries 0..2: generated competitors; entry 3: the player.
  std::vector<platform::Ref<platform::Image>> ProfilePicsImages;
  std::vector<platform::Ref<platform::Text>> ProfileNames;
  // The player's place, the reward (with a child "Logo" where the flying tickets start) and the
  // collected-tickets sentence.
  platform::Ref<platform::Text> Place, Reward, RewardCollectedTickets;
  std::vector<platform::PictureRef> ProfilePics;  // competitor pictures

  int RewardTicketCount = 0;  // the reward on show; 0 after a claim

  // The reward window's claim: the tally is cleared and the reward flies to the top bar.
  void ClaimResult();
  // The reward window's "Double weekly reward" video.
  void ShowRvDoubleMoney();
  // Slide the competition window in and out.
  void ShowWindow();
  void HideWindow();

  // The app clock: UTC now - 5 h.
  static platform::DateTime AppNow();
  // Week of the year of an app-clock moment: Monday first, week 1 holds 1 January.
  static int WeekNumber(platform::DateTime t);
  // "Ends in 6d 24h 60m" at Monday 00:00: days, hours (24..1) and minutes (60..1) to the next
  // change of week, Monday 00:00 of the app clock.
  static std::string CountdownLine(platform::DateTime t);
  // The generated place of a tally at or above the goal; `a` (70000..89999) is the place of a
  // tally of exactly 10000, and 60000 or more give 154.
  static int PlaceOf(int tickets, int a);
  // The reward of a place: 3999 for 154, 973 for 70000, 106 for 89999.
  static int RewardOf(int place);

 protected:
  void Start() override;
  void Update() override;

 private:
  // The stored week, or nullopt (with a warning line) when it is not a week number.
  std::optional<int> StoredWeek(int current) const;
  void ShowWeeklyCompetitionReward();
  // Opens the reward window with new generated competitors and the player's picture.
  void ShowCompetitors();
  // Its labels: the tickets collected, the place and RewardTicketCount.
  void ShowReward(int collected, int place);
  // A reward left unclaimed by an earlier run is shown again.
  void RestoreReward();
  void ShowPlayerPicture();
  void UpdateProgress();

  bool claiming_ = false;
};

}  // namespace competitions
