#pragma once
// The simulated player of one app start: it plays the hub the way a player taps it (it raises
// the buttons' own clicks, so every reward is paid by the hub's code), in steps tried in order
// each time the screen has settled. A feature joins the simulation as one more step.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/util/seeded_random.h"

namespace app::sim {

// How a kind of player plays.
struct PlayerKind {
  std::string name;
  int startsPerDay = 1;         // app starts (sessions) a day
  int missionsPerStart = 1;     // missions played in each start
  float winRate = 0.5f;         // share of attempts the bot wins
  bool watchesVideos = false;   // accepts the rewarded-video offers
  int tournamentsPerStart = 0;  // tournaments entered in each start
};

// What one start earned, by source, and what its player withdrew.
struct Earnings {
  std::map<std::string, long long> tickets;
  std::map<std::string, double> money;
  int interstitials = 0;
  int videos = 0;
  double withdrawn = 0;  // dollars taken out of the wallet by accepted withdrawal requests
  int withdrawals = 0;
};

// What the wallet's changes after a withdrawal request are counted as: money taken out, not
// earned.
inline constexpr const char* kWithdrawalSource = "withdrawal";

class SimBot;

// One offer of a rewarded video, as a kind that watches videos takes it: asked for again while
// no video has been watched through it (the video may not have loaded yet), a little apart and a
// few times at most.
struct VideoOffer {
  int tries = 0;
  int videosBefore = 0;  // videos watched when it was first asked for
};

// One feature the bot uses. Act is called when the screen has settled; it returns true when it
// tapped something (the bot then waits again).
class Step {
 public:
  virtual ~Step() = default;
  virtual bool Act(SimBot& bot) = 0;
  // What the wallet's changes after this step's taps are counted as ("" keeps the last one).
  virtual std::string source() const = 0;
};

class SimBot : public platform::EngineSystem {
 public:
  // The longest frame while the bot waits, and while it idles on a screen where nothing moves
  // but clocks; the simulator lifts the engine's cut of long frames to the latter, so the game
  // clock keeps pace with real time.
  static constexpr float kWaitFrame = 1, kIdleFrame = 5;

  SimBot(const PlayerKind& kind, uint64_t seed, Earnings& earnings);
  // Adds a step; earlier steps go first.
  void AddStep(std::unique_ptr<Step> step) { steps_.push_back(std::move(step)); }

  // --- for steps ---
  // Raises the click of the active, interactable button `name`; false when there is none.
  bool Tap(const std::string& name);
  bool Active(const std::string& name) const;
  int activeScene() const;
  const PlayerKind& kind() const { return kind_; }
  // The wallet's balance as of this frame.
  double money() const { return currentMoney_; }
  platform::SeededRandom& random() { return random_; }
  // Taps the video offer `button` when the kind watches videos and the offer is still open;
  // true when it tapped.
  bool AskForVideo(const std::string& button, VideoOffer& offer);
  // Real seconds to wait before the next step acts (animations, counts, a player reading).
  void WaitSeconds(double seconds);
  // The same on a screen where nothing moves but clocks (the standings while a tournament's
  // window runs out): its frames may be longer.
  void IdleSeconds(double seconds);
  // How long the next frame should last: a display frame while the bot plays, longer frames
  // while it only waits and nothing but timers and animations run (nothing is drawn headless;
  // every timer, tween and routine runs on the frame's length, as on a phone that stalls).
  float NextFrameSeconds() const;
  void CountAdClosed(bool video);
  int missionsPlayed = 0;
  bool done = false;  // nothing more to do in this start: the app quits

 protected:
  void PollInput() override;

 private:
  void CountWallet();
  double Now() const;

  PlayerKind kind_;
  platform::SeededRandom random_;
  Earnings& earnings_;
  std::vector<std::unique_ptr<Step>> steps_;
  // Before the first tap of a start the only change is the week's clearing of the tally.
  std::string source_ = "weekly reset";
  double waitUntil_ = 0;  // unscaled time
  float longestFrame_ = kWaitFrame;
  const platform::Scene* lastScene_ = nullptr;
  long long lastTickets_ = -1;
  double lastMoney_ = 0, currentMoney_ = 0;
  std::string lastMoneyText_;
};

// The steps every kind takes, in order: ads, the level-up window, the mission session, the
// competitions' results, the spin wheel, the lotto, a withdrawal once the balance allows it, the
// tournaments, then the hub's mission tiles.
void AddStandardSteps(SimBot& bot);

}  // namespace app::sim
