/*
 * Keeps the trivia counters in Prefs and mirrors them on labels. The object caches no count: a
 * change reads the store through Count, works on that value, then writes and shows the result, so
 * both end on the same number. Answers also reach the session through GamesManager and InGameUi
 * when those instances exist. Lifelines are spent and granted through one shared method,
 * ChangeLifeline, and the two rewards are built on the increase methods.
 */
#include "games/trivia/game_score_manager.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/trivia/game_statics.h"
#include "platform/store/prefs.h"
#include "platform/util/log.h"

using namespace platform;

namespace games::trivia {

namespace {

void SetLabel(Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void GameScoreManager::Awake() { LoadGameStats(); }

int GameScoreManager::Count(const char* key) {
  int value = Prefs::GetInt(key, 0);
  if (value >= 0) return value;
  log::Warning(std::string("Trivia: the stored \"") + key + "\" is " + std::to_string(value) +
               "; it counts as 0");
  return 0;
}

void GameScoreManager::LoadGameStats() {
  // The presence of the key decides, not its value, so a stored 0 is no first run. The writes come
  // before the labels below, which then read the new counts back.
  if (!Prefs::HasKey(GameStatics::RIGHT_ANSWER)) {
    Prefs::SetInt(GameStatics::FIFTY_LIFELINE_COUNT, kFirstRunLifelines);
    Prefs::SetInt(GameStatics::AUDIENCE_POLL_LIFELINE_COUNT, kFirstRunLifelines);
    Prefs::SetInt(GameStatics::SKIP_LIFELINE_COUNT, kFirstRunLifelines);
  }
  SetLabel(rightCountText.get(), "Right | " + std::to_string(Count(GameStatics::RIGHT_ANSWER)));
  SetLabel(wrongCountText.get(), "Wrong | " + std::to_string(Count(GameStatics::WRONG_ANSWER)));
  SetLabel(fiftyCountText.get(), std::to_string(Count(GameStatics::FIFTY_LIFELINE_COUNT)));
  SetLabel(audiencePollCountText.get(),
           std::to_string(Count(GameStatics::AUDIENCE_POLL_LIFELINE_COUNT)));
  SetLabel(skipCountText.get(), std::to_string(Count(GameStatics::SKIP_LIFELINE_COUNT)));
}

void GameScoreManager::IncreaseRightCount() {
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(1);
  // A damaged -2 reads as 0 here, so the store gets 1 and the bad value is gone.
  int right = Count(GameStatics::RIGHT_ANSWER) + 1;
  Prefs::SetInt(GameStatics::RIGHT_ANSWER, right);
  SetLabel(rightCountText.get(), "Right | " + std::to_string(right));
}

void GameScoreManager::IncreaseWrongCount() {
  // With a needed score of 3, a score of 2 brings the lose screen and 3 the win screen. The
  // counter below is saved with or without a session.
  if (core::InGameUi::instance && core::GamesManager::instance) {
    if (core::GamesManager::Score < core::GamesManager::instance->neededScore)
      core::InGameUi::instance->ShowLoseUi();
    else
      core::InGameUi::instance->ShowWinUi();
  }
  int wrong = Count(GameStatics::WRONG_ANSWER) + 1;
  Prefs::SetInt(GameStatics::WRONG_ANSWER, wrong);
  SetLabel(wrongCountText.get(), "Wrong | " + std::to_string(wrong));
}

// `label` must be the one that belongs to `key`; a mixed pair would show one lifeline's count on
// another's badge.
void GameScoreManager::ChangeLifeline(const char* key, int delta, Text* label) {
  int count = Count(key) + delta;
  if (count < 0) count = 0;  // only reached when a caller skipped the availability check
  Prefs::SetInt(key, count);
  SetLabel(label, std::to_string(count));
}

void GameScoreManager::DecreseFiftyCount() {
  ChangeLifeline(GameStatics::FIFTY_LIFELINE_COUNT, -1, fiftyCountText.get());
}
void GameScoreManager::DecresePollCount() {
  ChangeLifeline(GameStatics::AUDIENCE_POLL_LIFELINE_COUNT, -1, audiencePollCountText.get());
}
void GameScoreManager::DecreseSkipCount() {
  ChangeLifeline(GameStatics::SKIP_LIFELINE_COUNT, -1, skipCountText.get());
}
void GameScoreManager::IncreaseFiftyCount(int count) {
  ChangeLifeline(GameStatics::FIFTY_LIFELINE_COUNT, count, fiftyCountText.get());
}
void GameScoreManager::IncreasePollCount(int count) {
  ChangeLifeline(GameStatics::AUDIENCE_POLL_LIFELINE_COUNT, count, audiencePollCountText.get());
}
void GameScoreManager::IncreaseSkipCount(int count) {
  ChangeLifeline(GameStatics::SKIP_LIFELINE_COUNT, count, skipCountText.get());
}

// Reads the store afresh, so a lifeline just spent or granted counts at once.
bool GameScoreManager::IsFiftyAvailable() const {
  return Count(GameStatics::FIFTY_LIFELINE_COUNT) > 0;
}
bool GameScoreManager::IsPollAvailable() const {
  return Count(GameStatics::AUDIENCE_POLL_LIFELINE_COUNT) > 0;
}
bool GameScoreManager::IsSkipAvailable() const {
  return Count(GameStatics::SKIP_LIFELINE_COUNT) > 0;
}

void GameScoreManager::AddDailyReward() {
  IncreaseFiftyCount(1);
  IncreasePollCount(1);
  IncreaseSkipCount(1);
}

// Changes counts and labels only. The buttons keep their state until
// TriviaGameManager::RefreshLifelineButtons runs, which the reward callback calls right after
// this.
void GameScoreManager::AddAdReward() {
  IncreaseFiftyCount(3);
  IncreasePollCount(3);
  IncreaseSkipCount(3);
}

}  // namespace games::trivia
