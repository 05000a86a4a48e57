#include "core/session/games_manager.h"

#include <algorithm>

#include "core/main_manager.h"
#include "core/session/in_game_ui.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/util/static_reset.h"

namespace core {

using namespace platform;

Ref<GamesManager> GamesManager::instance;
bool GamesManager::GameStarted = false;
int GamesManager::Score = 0;
int GamesManager::CurLevel = 0;

namespace {
const bool kStaticsReset = OnAppRestart([] {
  GamesManager::instance = nullptr;
  GamesManager::GameStarted = false;
  GamesManager::Score = 0;
  GamesManager::CurLevel = 0;
});
}  // namespace

int GamesManager::ShownTickets() const {
  // Without a MainManager the base amount stands. With 30 base tickets and a multiplier of 1.25,
  // 37.5 becomes 37.
  float mult = MainManager::instance ? MainManager::instance->CurSumRewardMult() : 1.0f;
  return int(float(BaseTickets()) * mult);
}

void GamesManager::Awake() { ChooseMission(); }

void GamesManager::ChooseMission() {
  int stored = Prefs::GetInt(missionKey(), 0);
  // With four missions, a stored 0 gives mission 1; a stored 4 gives 5, cut back to 4, so the last
  // mission repeats.
  missionNumber = std::clamp(stored + 1, 0, int(neededScores.size()));
  // Mission 0 exists only with an empty list, which the scene builder rejects.
  neededScore = missionNumber > 0 ? neededScores[missionNumber - 1] : 0;
}

void GamesManager::Start() {
  // Set first, because the InGameUi calls below read the mission through it.
  instance = this;
  GameStarted = false;
  bool continuing = MainManager::PrevScene == Engine::Current().scenes().activeIndex() &&
                    SaveScoreAfterSceneReload;
  if (continuing) {
    GameStarted = true;
    InGameUi::instance->HideStartUi();  // a running attempt: the strip shows pause, not close
  } else {
    CurLevel = 0;
    Score = 0;
    Time::SetTimeScale(0);  // the scene stands still behind the start screen
    InGameUi::instance->ShowStartUi();
  }
  InGameUi::instance->UpdateTopUi();
}

void GamesManager::StartGame() {
  Time::SetTimeScale(1);
  InGameUi::instance->HideStartUi();
  // Set before the event, so its handlers already see a running attempt.
  GameStarted = true;
  StartEvent.Invoke();
}

void GamesManager::AddScore(int addNum) {
  if (!GameStarted) return;  // an ended attempt's score is what its result card shows
  Score += addNum;
  InGameUi::instance->UpdateTopUi();
}

}  // namespace core
