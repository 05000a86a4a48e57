#include "competitions/weekly_competition.h"

#include <filesystem>

#include "ads/ads_manager.h"
#include "core/panel_kit.h"
#include "competitions/place_text.h"
#include "core/main_manager.h"
#include "platform/files/png.h"
#include "platform/math/mathf.h"
#include "platform/store/prefs.h"
#include "platform/tween/easing.h"
#include "platform/util/clock.h"
#include "platform/util/files.h"
#include "platform/util/log.h"
#include "platform/util/random.h"

namespace competitions {

using namespace platform;
using namespace core::panel_kit;

namespace {

constexpr int kLastWeek = 53;  // a year holds weeks 1..53 by the first-day rule
// The places a tally at or above the goal can give.
constexpr int kBestPlace = 154;
// The highest place that the draw of 70000 to 89999 in ShowWeeklyCompetitionReward can give;
// RestoreReward rejects anything above it, so the two must change together.
constexpr int kLastPlace = 89999;

void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void Show(const Ref<GameObject>& object, bool on) {
  // UpdateProgress calls this every frame, so the object is touched only when its state really
  // changes.
  if (object && object->activeSelf() != on) object->SetActive(on);
}

}  // namespace

// Monday 03:00 UTC is still Sunday 22:00 here, so the old week goes on until 05:00 UTC.
DateTime WeeklyCompetition::AppNow() { return Clock::UtcNow().AddHours(-5); }

int WeeklyCompetition::WeekNumber(DateTime t) { return t.FirstDayWeekOfYear(); }

std::string WeeklyCompetition::CountdownLine(DateTime t) {
  // Days count from Sunday as 0, so the shift makes Monday 0 and Sunday 6; a Sunday then has 0
  // whole days left after today.
  const int daysSinceMonday = (int(t.dayOfWeek()) + 6) % 7;
  const int days = 6 - daysSinceMonday;  // whole days after today
  return "Ends in " + std::to_string(days) + "d " + std::to_string(24 - t.hour()) + "h " +
         std::to_string(60 - t.minute()) + "m";
}

int WeeklyCompetition::PlaceOf(int tickets, int a) {
  // Falls from 1 at 10000 tickets to 0 at 60000. The fourth power makes early tickets count most:
  // 35000 tickets give 0.5, which eases to 0.0625, so with `a` = 80154 the place is 154 + 80000 *
  // 0.0625 = 5154.
  const float v = 1 - mathf::Clamp01(float(tickets - kGoal) / 50000);
  return int(Easing::EaseInQuart(154, float(a), v));
}

int WeeklyCompetition::RewardOf(int place) {
  // The line runs from 4000 at place 150 down to 100 at place 90150, and the fraction is cut off.
  // Place 45150 lies halfway and gives 2050. RestoreReward recomputes this to check a stored
  // reward, so a changed formula drops rewards stored under the old one.
  return int(mathf::Lerp(100, 4000, 1 - float(place - 150) / 90000));
}

std::optional<int> WeeklyCompetition::StoredWeek(int current) const {
  if (!Prefs::HasKey(kWeekKey)) return current;  // first run: nothing happens
  // Two different defaults tell a stored int from a value of another type, which the store
  // reports itself (and keeps aside when the week is written over it).
  const int week = Prefs::GetInt(kWeekKey, -1);
  // A stored -1 comes back as -1 from both reads, so it passes here and is caught by the range
  // check below.
  if (week == -1 && Prefs::GetInt(kWeekKey, -2) == -2) return std::nullopt;
  if (week < 1 || week > kLastWeek) {
    log::Warning(std::string(kWeekKey) + " holds " + std::to_string(week) +
                 ", not a week of the year; the weekly competition starts again from this week");
    return std::nullopt;
  }
  return week;
}

void WeeklyCompetition::Update() {
  const DateTime t = AppNow();
  const int w = WeekNumber(t);
  // A damaged week starts the competition again: the tally stays and nothing is paid.
  const std::optional<int> stored = StoredWeek(w);
  if (stored && *stored != w) {
    if (core::MainManager::Tickets() >= kGoal)
      ShowWeeklyCompetitionReward();
    else
      core::MainManager::SetTickets(0);
  }
  const std::string line = CountdownLine(t);
  SetLabel(Timer, line);
  SetLabel(TimerWindow, line);
  // Written when it differs, not every frame: every write goes to the store's file.
  if (!stored || *stored != w || !Prefs::HasKey(kWeekKey)) Prefs::SetInt(kWeekKey, w);
  UpdateProgress();
}

void WeeklyCompetition::UpdateProgress() {
  const int tickets = core::MainManager::Tickets();
  const bool reached = tickets >= kGoal;
  Show(OnTicketsCollected, reached);
  Show(OnTicketsCollectedWindow, reached);
  for (const Ref<Text>& label : {CollectedTickets, CollectedTicketsWindow}) {
    if (!label) continue;
    Show(Ref<GameObject>(label->gameObject()), !reached);
    if (!reached) label->SetText(std::to_string(tickets) + "/" + std::to_string(kGoal));
  }
}

void WeeklyCompetition::Start() { RestoreReward(); }

void WeeklyCompetition::ShowWeeklyCompetitionReward() {
  ShowCompetitors();
  const int tickets = core::MainManager::Tickets();
  const int place = PlaceOf(tickets, Random::Range(70000, 90000));
  RewardTicketCount = RewardOf(place);
  // The reward is stored as the tally is cleared and the week moves on, in one transaction:
  // however the app ends, the week is judged once and its reward stays owed until claimed.
  Prefs::Atomically([&] {
    Prefs::SetInt(kCollectedKey, tickets);
    Prefs::SetInt(kPlaceKey, place);
    Prefs::SetInt(kRewardKey, RewardTicketCount);
    Prefs::SetInt(kWeekKey, WeekNumber(AppNow()));
    core::MainManager::SetTickets(0);
  });
  ShowReward(tickets, place);
}

void WeeklyCompetition::RestoreReward() {
  if (!Prefs::HasKey(kRewardKey)) return;
  const int collected = Prefs::GetInt(kCollectedKey, 0);
  const int place = Prefs::GetInt(kPlaceKey, 0);
  const int reward = Prefs::GetInt(kRewardKey, 0);
  // The reward must follow from its place, either plain or doubled by the video: place 154 accepts
  // 3999 and 7998 and nothing else.
  const bool sound = collected >= kGoal && place >= kBestPlace && place <= kLastPlace &&
                     (reward == RewardOf(place) || reward == 2 * RewardOf(place));
  if (!sound) {
    log::Warning(std::string(kRewardKey) + " holds no reward of the weekly competition (" +
                 std::to_string(collected) + " tickets, place " + std::to_string(place) +
                 ", reward " + std::to_string(reward) + "); it is dropped");
    for (const char* key : {kCollectedKey, kPlaceKey, kRewardKey}) Prefs::DeleteKey(key);
    return;
  }
  // Set before ShowReward, which takes the amount from this field and not from a parameter.
  RewardTicketCount = reward;
  ShowCompetitors();
  ShowReward(collected, place);
  // Corrects what ShowReward has just set up for a fresh reward. A doubled one loses the leading
  // space and its video button, so it cannot be doubled again after a restart.
  SetLabel(Reward, (reward == RewardOf(place) ? " " : "") + std::to_string(reward));
  if (RvBut) RvBut->gameObject().SetActive(reward == RewardOf(place));
}

void WeeklyCompetition::ShowCompetitors() {
  Show(WeeklyCompetitionReward, true);
  if (WeeklyCompetitionReward) core::panel_kit::RaiseOverPanels(*WeeklyCompetitionReward);
  for (int i = 0; i < 3 && i < int(ProfilePicsImages.size()); ++i) {
    if (ProfilePicsImages[i] && !ProfilePics.empty())
      ProfilePicsImages[i]->sprite = ProfilePics[Random::Range(0, int(ProfilePics.size()))];
    const int nameSeed = Random::Range(0, 1000000000);
    if (i < int(ProfileNames.size()))
      SetLabel(ProfileNames[i], core::MainManager::GetRandomName(nameSeed));
  }
  ShowPlayerPicture();
}

void WeeklyCompetition::ShowReward(int collected, int place) {
  SetLabel(RewardCollectedTickets, "Congratulations! You collected " + std::to_string(collected));
  SetLabel(Place, NumbertoPlaceFormat(place));
  SetLabel(Reward, " " + std::to_string(RewardTicketCount));
  if (RvBut) RvBut->gameObject().SetActive(true);
}

void WeeklyCompetition::ShowPlayerPicture() {
  if (ProfilePicsImages.size() < 4 || !ProfilePicsImages[3]) return;
  if (core::MainManager::ProfilePic) {
    ProfilePicsImages[3]->sprite = core::MainManager::ProfilePic;
    return;
  }
  const std::filesystem::path file = files::DataDir() / "ProfilePic.png";
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  if (PictureRef picture = Png::Load(file.string())) ProfilePicsImages[3]->sprite = picture;
}

void WeeklyCompetition::ShowRvDoubleMoney() {
  if (!ads::AdsManager::instance) return;
  Ref<WeeklyCompetition> self(this);
  ads::AdsManager::instance->ShowRewardedAd(
      [self] {
        if (!self) return;
        self->RewardTicketCount *= 2;
        Prefs::SetInt(kRewardKey, self->RewardTicketCount);
        SetLabel(self->Reward, std::to_string(self->RewardTicketCount));
        if (self->RvBut) self->RvBut->gameObject().SetActive(false);
      },
      "Double weekly reward");
}

void WeeklyCompetition::ClaimResult() {
  // One payment per claim, however often the button is tapped.
  if (claiming_ || !core::panel_kit::CanFlyTickets()) return;
  claiming_ = true;
  // Tickets won since the window opened belong to the old week too.
  core::MainManager::SetTickets(0);
  Ref<WeeklyCompetition> self(this);
  core::panel_kit::FlyTicketsToTopBar(Reward, transform(), float(RewardTicketCount), [self] {
    if (!self) return;
    // Taken out of the store as it is paid, in one transaction: paid once, and never lost.
    core::MainManager::AddTickets(self->RewardTicketCount, [] {
      for (const char* key : {kCollectedKey, kPlaceKey, kRewardKey}) Prefs::DeleteKey(key);
    });
    Show(self->WeeklyCompetitionReward, false);
    self->RewardTicketCount = 0;
    self->claiming_ = false;
  });
}

void WeeklyCompetition::ShowWindow() { core::panel_kit::SlideIn(WeeklyCompetitionWindow); }

void WeeklyCompetition::HideWindow() { core::panel_kit::SlideOut(WeeklyCompetitionWindow); }

}  // namespace competitions
