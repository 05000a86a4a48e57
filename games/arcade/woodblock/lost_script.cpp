#include "games/arcade/woodblock/lost_script.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/woodblock/grid.h"
#include "games/arcade/woodblock/in_game_script.h"
#include "games/arcade/woodblock/settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::woodblock {

void LostScript::GameOver(bool afterPlay) {
  if (over_) return;
  over_ = true;
  Prefs::SetInt(Settings::kContinue, 0);
  if (panel) panel->SetActive(true);
  if (game) game->state = MainState::Over;
  StartCoroutine(ShowResult(afterPlay ? kResultDelay : kQuickResultDelay));
}

Routine LostScript::ShowResult(float delay) {
  co_await WaitSeconds(delay);
  // The session decides by its score, so the count-up's rest goes in first. The best score is
  // stored now: a player who leaves the result screen at once must not lose it.
  if (game) {
    game->FinishCountUp();
    if (game->bestInt > Prefs::GetInt(Settings::kBest, 0))
      Prefs::SetInt(Settings::kBest, game->bestInt);
  }
  if (core::InGameUi::instance && core::GamesManager::instance) {
    if (core::GamesManager::Score < core::GamesManager::instance->neededScore)
      core::InGameUi::instance->ShowLoseUi();
    else
      core::InGameUi::instance->ShowWinUi();
  }
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("failure"), {});
  if (grid) grid->TurnGrey();
  // The result screens stop the game clock.
  co_await WaitRealSeconds(kPanelDelay);
  if (panel)
    Engine::Current()
        .Get<TweenRunner>()
        .ScaleTo(panel->transform(), 1.1f, 0.4f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(2, LoopType::Yoyo)
        .SetUnscaled();
}

}  // namespace games::woodblock
