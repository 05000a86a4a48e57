#include "app/sim/sim_bot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "competitions/tournaments_manager.h"
#include "core/main_manager.h"
#include "core/session/games_manager.h"
#include "platform/object/game_object.h"
#include "platform/scene/find.h"
#include "platform/services/ad_mediation.h"
#include "platform/store/prefs.h"
#include "account/profile_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "rewards/spin_wheel.h"

using namespace platform;

namespace app::sim {
namespace {

// Seconds the bot lets pass between taps: a player reads a screen before tapping it.
constexpr double kGlance = 0.2;
// Seconds for the slides, counts and flights that follow a payment.
constexpr double kPayment = 5;
constexpr int kFirstMissionScene = 2, kMissionGames = 5;
// Seconds between looks at a screen that offered nothing to do.
constexpr double kIdleLook = 0.1;
constexpr float kDisplayFrame = 1.0f / 60;

// A full-screen ad is watched to its end, then closed.
class AdStep : public Step {
 public:
  bool Act(SimBot& bot) override {
    const auto& ads = Engine::Current().Get<AdMediation>();
    const FullScreenAd showing = ads.showing();
    if (showing == FullScreenAd::None) return false;
    const float left = ads.secondsLeft();
    if (left <= 0 && bot.Tap("AdClose")) bot.CountAdClosed(showing == FullScreenAd::RewardedVideo);
    bot.WaitSeconds(left > 0 ? left : kGlance);  // the countdown, then the close button
    return true;
  }
  std::string source() const override { return ""; }  // the reward belongs to who asked
};

class LevelUpStep : public Step {
 public:
  bool Act(SimBot& bot) override {
    if (!bot.Active("LevelUpWindowGO")) {
      video_ = {};
      return false;
    }
    if (bot.AskForVideo("levelUpDoubleTickets", video_)) {
    } else if (bot.Tap("ClaimLevelUp") || bot.Tap("ClaimLevelUpInMenu")) {
      bot.WaitSeconds(kPayment);
    }
    return true;
  }
  std::string source() const override { return "level-up"; }

 private:
  VideoOffer video_;
};

bool InMissionGame(SimBot& bot) {
  int scene = bot.activeScene();
  return scene >= kFirstMissionScene && scene < kFirstMissionScene + kMissionGames;
}

// An attempt of a stand-in under way: a tap on the target per point to score, at a player's
// pace, then the stand-in's own timer ends it (so the game clock runs as long as an attempt
// lasts, which paces the interstitials); its result is read before it is tapped.
class Attempt {
 public:
  void Begin(int points) { tapsLeft_ = points; }
  // One tap of the attempt, or a wait for its end; false when none runs.
  bool Play(SimBot& bot) {
    if (tapsLeft_ < 0) return false;
    if (tapsLeft_ > 0 && bot.Tap("Target")) {
      --tapsLeft_;
      bot.WaitSeconds(kTapPause);
      return true;
    }
    bot.WaitSeconds(1);
    return true;
  }
  // True at the first look at the attempt's result: the player reads it first.
  bool ReadResult(SimBot& bot) {
    if (tapsLeft_ < 0) return false;
    tapsLeft_ = -1;
    bot.WaitSeconds(kPayment / 2);
    return true;
  }

 private:
  static constexpr double kTapPause = 0.25;
  int tapsLeft_ = -1;
};

// The mission session: play, score what the chosen outcome needs, read the result, collect.
class MissionStep : public Step {
 public:
  bool Act(SimBot& bot) override {
    if (!InMissionGame(bot) || competitions::TournamentsManager::inTournamentGame) return false;
    const bool won = bot.Active("WinUi");
    const bool lost = !won && bot.Active("LoseUi");
    if ((won || lost) && attempt_.ReadResult(bot)) return true;
    if (won) return OnWin(bot);
    if (lost) {
      ++bot.missionsPlayed;
      bot.Tap(MoreToPlay(bot) ? "ReloadLevel" : "BackToMenu");
      bot.WaitSeconds(kPayment / 2);
      return true;
    }
    if (bot.Tap("HideContinueUi")) return true;
    if (bot.Active("StartUi")) return OnStart(bot);
    return attempt_.Play(bot);
  }
  std::string source() const override { return "missions"; }

 private:
  static bool MoreToPlay(SimBot& bot) { return bot.missionsPlayed < bot.kind().missionsPerStart; }
  bool OnStart(SimBot& bot) {
    video_ = {};
    if (!MoreToPlay(bot)) return bot.Tap("TopUiCloseBut") || bot.Tap("BackToMenu");
    if (!bot.Tap("PlayGameFunc")) return false;
    int needed = core::GamesManager::instance ? core::GamesManager::instance->neededScore : 0;
    bool win = bot.random().Value() < bot.kind().winRate;
    attempt_.Begin(win ? needed : std::max(needed - 1, 0));
    bot.WaitSeconds(kGlance);
    return true;
  }
  bool OnWin(SimBot& bot) {
    if (bot.AskForVideo("winDoubleTickets", video_)) return true;
    if (!bot.Tap("LoadNextMission")) return false;
    ++bot.missionsPlayed;
    bot.WaitSeconds(kPayment);
    return true;
  }
  Attempt attempt_;
  VideoOffer video_;
};

// Tournaments, for the kinds that enter them: from the hub's panel into a slot's game, a few
// attempts, then the standings stay open until the window ends and the hub shows the results.
// A win (at the kind's rate) reaches the slot's leading score; otherwise the attempt scores a
// part of it.
class TournamentStep : public Step {
 public:
  bool Act(SimBot& bot) override {
    if (competitions::TournamentsManager::inTournamentGame) return InGame(bot);
    if (bot.activeScene() != 1 || entered_ >= bot.kind().tournamentsPerStart) return false;
    if (!panelOpen_) {
      panelOpen_ = bot.Tap("TournamentsButton");
      bot.WaitSeconds(kGlance * 2);
      return panelOpen_;
    }
    panelOpen_ = false;
    int slot = bot.random().Range(0, competitions::TournamentsManager::kSlots);
    if (!bot.Tap("LoadTurnament(" + std::to_string(slot) + ")")) return false;
    ++entered_;
    attempts_ = 0;
    bot.WaitSeconds(kGlance);
    return true;
  }
  std::string source() const override { return "tournaments"; }

 private:
  static constexpr int kAttempts = 2;
  bool InGame(SimBot& bot) {
    if (!InMissionGame(bot)) return false;
    if (bot.Active("LoseUiGo")) {
      if (attempt_.ReadResult(bot)) return true;
      if (attempts_ >= kAttempts || !bot.Tap("ReloadLevel")) {
        bot.IdleSeconds(kPayment);  // the standings stay until the window ends
        return true;
      }
      bot.WaitSeconds(kGlance);
      return true;
    }
    if (bot.Active("TournamentStartUi") && bot.Tap("PlayGameFunc")) {
      ++attempts_;
      attempt_.Begin(Points(bot));
      bot.WaitSeconds(kGlance);
      return true;
    }
    return attempt_.Play(bot);
  }
  static int Points(SimBot& bot) {
    int slot = competitions::TournamentsManager::curTournament;
    int leading =
        slot >= 0 ? competitions::TournamentsManager::MaxScoreInTournaments[size_t(slot)] : 1;
    if (bot.random().Value() < bot.kind().winRate) return leading;
    return bot.random().Range(1, std::max(leading, 2));
  }
  int entered_ = 0, attempts_ = 0;
  bool panelOpen_ = false;
  Attempt attempt_;
};

// Results of the competitions waiting in the hub: doubled by the video when the kind watches
// them, then claimed.
class CompetitionResultsStep : public Step {
 public:
  bool Act(SimBot& bot) override {
    return Window(bot, tournament_, "TournamnetResultsWindow", "TournamnetResultsRvBut",
                  "TournamentsManager.ClaimResult", "tournaments") ||
           Window(bot, weekly_, "WeeklyCompetitionReward", "RvBut", "WeeklyCompetition.ClaimResult",
                  "weekly");
  }
  std::string source() const override { return source_; }

 private:
  // One results window: its video, then its claim.
  bool Window(SimBot& bot, VideoOffer& offer, const char* window, const char* video,
              const char* claim, const char* source) {
    if (!bot.Active(window)) {
      offer = {};
      return false;
    }
    source_ = source;
    if (bot.AskForVideo(video, offer)) return true;
    if (!bot.Tap(claim)) return false;
    bot.WaitSeconds(kPayment);
    return true;
  }
  VideoOffer tournament_, weekly_;
  std::string source_ = "weekly";
};

// A hub panel visited once per start: opened, used through `Use`, closed.
class PanelStep : public Step {
 public:
  PanelStep(std::string open, std::string close)
      : open_(std::move(open)), close_(std::move(close)) {}
  bool Act(SimBot& bot) override {
    if (finished_ || bot.activeScene() != 1) return false;
    if (!opened_) {
      opened_ = bot.Tap(open_);
      finished_ = !opened_;
      bot.WaitSeconds(kGlance * 2);
      return opened_;
    }
    if (uses_ < kMaxUses && Use(bot)) {
      ++uses_;
      return true;
    }
    finished_ = true;
    bot.Tap(close_);
    bot.WaitSeconds(kGlance * 2);
    return true;
  }

 protected:
  // One use of the open panel; false when there is nothing more to do in it.
  virtual bool Use(SimBot& bot) = 0;

 private:
  static constexpr int kMaxUses = 12;
  std::string open_, close_;
  bool opened_ = false, finished_ = false;
  int uses_ = 0;
};

class SpinWheelStep : public PanelStep {
 public:
  SpinWheelStep() : PanelStep("SpinWheelButton", "HideSpinWheel") {}
  std::string source() const override { return "spin wheel"; }

 protected:
  bool Use(SimBot& bot) override {
    if (SpinWheelHasSpins() && bot.Tap("SpinBut")) {
      bot.WaitSeconds(kPayment * 2);  // the turn, then the reward's flight
      return true;
    }
    return bot.AskForVideo("GetSpinsBut", video_);
  }

 private:
  static bool SpinWheelHasSpins() { return rewards::SpinWheel::FreeSpins() > 0; }
  VideoOffer video_;
};

class LottoStep : public PanelStep {
 public:
  LottoStep() : PanelStep("LottoButton", "HideLottoUi") {}
  std::string source() const override { return "lotto"; }

 protected:
  bool Use(SimBot& bot) override {
    if (bot.Active("GetReward")) {
      if (bot.AskForVideo("DoubleTicketsBut", video_)) return true;
      bot.Tap("GetReward");
      bot.WaitSeconds(kPayment);
      return true;
    }
    if (bot.Tap("RandomPickBut")) return true;
    return bot.Tap("ConfirmBut");
  }

 private:
  VideoOffer video_;
};

// A withdrawal, as soon as the balance reaches the profile's minimum: the profile, its withdraw
// window, an address, the send button, and back. The request goes to a stand-in for the mail
// server that accepts it, so the wallet changes as the app's own send changes it.
class WithdrawStep : public Step {
 public:
  bool Act(SimBot& bot) override {
    if (done_ || bot.activeScene() != 1 || !account::ProfileUi::instance) return false;
    if (stage_ == Stage::Idle && bot.money() < account::ProfileUi::kMinimumWithdrawal) return false;
    switch (stage_) {
      case Stage::Idle:
        if (!bot.Tap("ProfileButton")) return false;
        stage_ = Stage::Profile;
        break;
      case Stage::Profile:
        if (!bot.Tap("ShowWithdrawUi")) return Close(bot);
        stage_ = Stage::Window;
        break;
      case Stage::Window:
        if (!TypeAddress()) return Close(bot);
        stage_ = Stage::Typed;
        break;
      case Stage::Typed:
        if (!Send(bot)) return Close(bot);
        stage_ = Stage::Sent;
        bot.WaitSeconds(kPayment);
        return true;
      case Stage::Sent:
        return Close(bot);
    }
    bot.WaitSeconds(kGlance * 2);
    return true;
  }
  std::string source() const override { return kWithdrawalSource; }

 private:
  enum class Stage { Idle, Profile, Window, Typed, Sent };
  // The send button shows once the window has checked the address.
  static bool TypeAddress() {
    GameObject* field = FindObject("emailIF");
    InputField* input = field ? field->GetComponent<InputField>() : nullptr;
    if (!input) return false;
    input->SetText("player@example.com");
    return true;
  }
  static bool Send(SimBot& bot) {
    account::ProfileUi::instance->sendRequest =
        [](const account::PendingWithdraw&, const std::string&,
           std::function<void(account::WithdrawOutcome)> done) {
          done({account::WithdrawOutcome::Kind::Accepted, ""});
        };
    return bot.Tap("WithdrawButFunc");
  }
  // Back to the hub; one request a start.
  bool Close(SimBot& bot) {
    bot.Tap("HideWithdrawUi");
    bot.Tap("HideProfileUi");
    stage_ = Stage::Idle;
    done_ = true;
    bot.WaitSeconds(kGlance * 2);
    return true;
  }
  Stage stage_ = Stage::Idle;
  bool done_ = false;
};

// The hub's mission tiles: the next mission game, until the start's missions are played.
class HubTilesStep : public Step {
 public:
  bool Act(SimBot& bot) override {
    if (bot.activeScene() != 1) return false;
    if (bot.missionsPlayed >= bot.kind().missionsPerStart) {
      bot.done = true;
      return true;
    }
    int game = bot.random().Range(0, kMissionGames);
    if (!bot.Tap("ChangeScene(" + std::to_string(kFirstMissionScene + game) + ")")) return false;
    bot.WaitSeconds(kGlance);
    return true;
  }
  std::string source() const override { return "missions"; }
};

}  // namespace

SimBot::SimBot(const PlayerKind& kind, uint64_t seed, Earnings& earnings)
    : kind_(kind), random_(int32_t(seed & 0x7fffffff)), earnings_(earnings) {}

bool SimBot::Active(const std::string& name) const { return FindObject(name) != nullptr; }

bool SimBot::Tap(const std::string& name) {
  GameObject* o = FindObject(name);
  Button* button = o ? o->GetComponent<Button>() : nullptr;
  if (!button || !button->interactable() || !button->isActiveAndEnabled()) return false;
  button->onClick.Invoke();
  return true;
}

int SimBot::activeScene() const { return Engine::Current().scenes().activeScene().buildIndex(); }

bool SimBot::AskForVideo(const std::string& button, VideoOffer& offer) {
  constexpr int kTries = 5;
  if (!kind_.watchesVideos || offer.tries >= kTries) return false;
  if (offer.tries == 0)
    offer.videosBefore = earnings_.videos;
  else if (earnings_.videos > offer.videosBefore)
    return false;  // watched
  if (!Tap(button)) return false;
  ++offer.tries;
  WaitSeconds(1);  // a video that had not loaded may have by then
  return true;
}

void SimBot::CountAdClosed(bool video) { ++(video ? earnings_.videos : earnings_.interstitials); }

void SimBot::CountWallet() {
  if (!core::MainManager::instance) return;
  long long tickets = core::MainManager::Tickets();
  // The balance is read (deciphered) only when its stored text changed.
  std::string moneyText = Prefs::GetString(core::MainManager::kMoneyKey, "");
  if (moneyText != lastMoneyText_ || lastTickets_ < 0) {
    lastMoneyText_ = moneyText;
    currentMoney_ = core::MainManager::Money();
  }
  double money = currentMoney_;
  if (lastTickets_ >= 0) {
    if (tickets != lastTickets_) earnings_.tickets[source_] += tickets - lastTickets_;
    if (money < lastMoney_ && source_ == kWithdrawalSource) {
      earnings_.withdrawn += lastMoney_ - money;
      ++earnings_.withdrawals;
    } else if (money != lastMoney_)
      earnings_.money[source_] += money - lastMoney_;
  }
  lastTickets_ = tickets;
  lastMoney_ = money;
}

double SimBot::Now() const { return Engine::Current().time().unscaledTime; }

void SimBot::WaitSeconds(double seconds) { waitUntil_ = std::max(waitUntil_, Now() + seconds); }

void SimBot::IdleSeconds(double seconds) {
  WaitSeconds(seconds);
  longestFrame_ = kIdleFrame;
}

float SimBot::NextFrameSeconds() const {
  double left = waitUntil_ - Now();
  return float(std::clamp(left, double(kDisplayFrame), double(longestFrame_)));
}

void SimBot::PollInput() {
  // The wallet's changes since the last frame belong to the step that tapped last.
  CountWallet();
  if (done) {
    Engine::Current().Quit();
    return;
  }
  // A new screen is looked at before it is tapped, and it has had its first frame; whatever
  // idling there was, things move on it.
  const Scene* scene = &Engine::Current().scenes().activeScene();
  if (scene != lastScene_) {
    lastScene_ = scene;
    longestFrame_ = kWaitFrame;
    WaitSeconds(kGlance);
  }
  // A tiny tolerance: the frames' lengths add up in floats.
  if (Now() + 1e-4 < waitUntil_) return;
  longestFrame_ = kWaitFrame;
  for (auto& step : steps_) {
    if (step->Act(*this)) {
      if (!step->source().empty()) source_ = step->source();
      return;
    }
  }
  WaitSeconds(kIdleLook);  // nothing to do yet: look again a little later
}

void AddStandardSteps(SimBot& bot) {
  bot.AddStep(std::make_unique<AdStep>());
  bot.AddStep(std::make_unique<LevelUpStep>());
  bot.AddStep(std::make_unique<MissionStep>());
  bot.AddStep(std::make_unique<CompetitionResultsStep>());
  bot.AddStep(std::make_unique<SpinWheelStep>());
  bot.AddStep(std::make_unique<LottoStep>());
  bot.AddStep(std::make_unique<WithdrawStep>());
  bot.AddStep(std::make_unique<TournamentStep>());
  bot.AddStep(std::make_unique<HubTilesStep>());
}

}  // namespace app::sim
