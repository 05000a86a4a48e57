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

namespace sim {

// How a kind of player plays.
struct PlayerKind {
  std::string name;
  int startsPerDay = 1;        // app starts (sessions) a day
  int missionsPerStart = 1;    // missions played in each start
  float winRate = 0.5f;        // share of attempts the bot wins
  bool watchesVideos = false;  // accepts the rewarded-video offers
};

// What one start earned, by source.
struct Earnings {
  std::map<std::string, long long> tickets;
  std::map<std::string, double> money;
  int interstitials = 0;
  int videos = 0;
};

class SimBot;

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
  SimBot(const PlayerKind& kind, uint64_t seed, Earnings& earnings);
  // Adds a step; earlier steps go first.
  void AddStep(std::unique_ptr<Step> step) { steps_.push_back(std::move(step)); }

  // --- for steps ---
  // Raises the click of the active, interactable button `name`; false when there is none.
  bool Tap(const std::string& name);
  bool Active(const std::string& name) const;
  int activeScene() const;
  const PlayerKind& kind() const { return kind_; }
  platform::SeededRandom& random() { return random_; }
  // Frames to wait before the next step acts (animations, counts).
  void WaitFrames(int frames) { wait_ = std::max(wait_, frames); }
  void CountAdClosed(bool video);
  int missionsPlayed = 0;
  bool done = false;  // nothing more to do in this start: the app quits

 protected:
  void PollInput() override;

 private:
  void CountWallet();

  PlayerKind kind_;
  platform::SeededRandom random_;
  Earnings& earnings_;
  std::vector<std::unique_ptr<Step>> steps_;
  std::string source_ = "start";
  int wait_ = 0;
  long long frame_ = 0;
  long long lastTickets_ = -1;
  double lastMoney_ = 0;
};

// The steps every kind takes, in order: ads, the level-up window, the mission session, the
// competitions' results, the spin wheel, the lotto, then the hub's mission tiles.
void AddStandardSteps(SimBot& bot);

}  // namespace sim
