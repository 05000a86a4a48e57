/*
 * Keeps two scores, the game's own in scoreInt and the displayed one in shown_, and closes the gap
 * between them in a coroutine. While counting, each rise of shown_ is matched by the same points
 * handed to the session, so stopping the coroutine between steps loses nothing. Start loads the
 * best score, then restores or begins a game; a restored score reaches the session only in OnPlay.
 * SaveGame writes the texts and the flag that RestoreGame reads at the next start.
 */
#include "games/arcade/woodblock/in_game_script.h"

#include <algorithm>

#include "core/session/games_manager.h"
#include "games/arcade/woodblock/settings.h"
#include "platform/scene/application.h"
#include "platform/store/prefs.h"
#include "platform/util/log.h"

using namespace platform;

namespace games::woodblock {
namespace {

void FeedSession(int points) {
  if (points > 0 && core::GamesManager::instance) core::GamesManager::instance->AddScore(points);
}

}  // namespace

void InGameScript::OnEnable() {
  // Saving on each of these keeps the board whichever way the player leaves.
  pauseId_ = Application::pauseEvent().Add([this](bool paused) {
    if (paused) SaveGame();
  });
  focusId_ = Application::focusEvent().Add([this](bool focused) {
    if (!focused) SaveGame();
  });
  quitId_ = Application::quitEvent().Add([this] { SaveGame(); });
}

// The listeners capture this, so they are taken off by their ids as soon as the object is
// disabled.
void InGameScript::OnDisable() {
  Application::pauseEvent().Remove(pauseId_);
  Application::focusEvent().Remove(focusId_);
  Application::quitEvent().Remove(quitId_);
}

void InGameScript::Start() {
  if (background) background->SetColor();
  bestInt = std::max(0, Prefs::GetInt(Settings::kBest, 0));
  if (bestTxt) bestTxt->SetText(std::to_string(bestInt));
  if (!RestoreGame()) NewGame();
  // Show also raises bestInt, so the stored best has to be loaded first; a restored score above it
  // becomes the new best.
  Show(scoreInt);
}

void InGameScript::NewGame() {
  scoreInt = shown_ = 0;
  if (grid) grid->Clear();
  // The draw tests its pieces against the board, so the board must be emptied first.
  if (nextViewers) nextViewers->GetNewPattems(0);
}

bool InGameScript::RestoreGame() {
  if (Prefs::GetInt(Settings::kContinue, 0) != 1 || !grid || !nextViewers) return false;
  auto saved = Settings::Decode(Prefs::GetString(Settings::kContinueData, ""), grid->numberRow,
                                grid->numberCol);
  if (!saved) {
    log::Warning("WoodBlock: the saved game under \"continuedata\" is damaged (" + saved.error() +
                 "); a fresh board starts");
    Prefs::SetInt(Settings::kContinue, 0);
    return false;
  }
  grid->Clear();
  // The colours are kept beside the saved game; a game saved without them restores in wood.
  const int wood = int(grid->colors.size()) - 1;
  const auto colors = Settings::DecodeColors(Prefs::GetString(Settings::kContinueColors, ""),
                                             saved->cells.size(), int(grid->colors.size()));
  for (int r = 0; r < grid->numberRow; ++r)
    for (int c = 0; c < grid->numberCol; ++c) {
      const size_t at = size_t(r * grid->numberCol + c);
      if (!saved->cells[at]) continue;
      const int color = colors ? (*colors)[at] : -1;
      grid->SetCell(r, c, color >= 0 ? color : wood);
    }
  scoreInt = shown_ = saved->score;
  bool anyPiece = false;
  for (size_t i = 0; i < nextViewers->listView.size(); ++i) {
    NextViewer* view = nextViewers->listView[i].get();
    if (!view) continue;
    view->Clear();
    const auto& piece = saved->pieces[i];
    const PattemInfor* info =
        piece && nextViewers->table ? nextViewers->table->Find(piece->type) : nullptr;
    // A piece that was not saved, or whose type the table lacks, leaves its viewer empty, as Clear
    // has just set it.
    if (!info) continue;
    view->SetPattem(*info, piece->turns,
                    NextViewerControl::ColorOf(info->type, int(view->colors.size())));
    anyPiece = true;
  }
  // A set cannot be drawn now: the game-over test waits for play (OnPlay).
  if (!anyPiece) nextViewers->GetNewPattems(scoreInt);
  restored_ = true;
  return true;
}

void InGameScript::OnPlay() {
  if (restored_) FeedSession(shown_);
  // If restoring found no piece and no set could be drawn, the viewers are all empty; IsGameOver
  // is then true and the game ends here.
  if (nextViewers) nextViewers->CheckGameOver();
}

void InGameScript::SaveGame() {
  // GameOver has set the continue flag to 0; saving after that would set it to 1 again and bring
  // back a finished game.
  if (state == MainState::Over || !grid || !nextViewers) return;
  Settings::SavedGame game;
  std::vector<int> colors;
  for (int r = 0; r < grid->numberRow; ++r)
    for (int c = 0; c < grid->numberCol; ++c) {
      game.cells.push_back(grid->Occupied(r, c));
      colors.push_back(grid->Cell(r, c));
    }
  game.score = scoreInt;
  game.hasPieces = !nextViewers->AllEmpty();
  for (size_t i = 0; i < nextViewers->listView.size(); ++i) {
    const NextViewer* view = nextViewers->listView[i].get();
    // A held piece is only hidden and keeps state 1, so a save in mid-drag stores it as still
    // waiting.
    if (view && view->state == 1)
      game.pieces[i] = Settings::SavedPiece{view->myType, view->rotateTime};
  }
  Prefs::Atomically([&] {
    Prefs::SetString(Settings::kContinueData, Settings::Encode(game));
    Prefs::SetString(Settings::kContinueColors, Settings::EncodeColors(colors));
    Prefs::SetInt(Settings::kContinue, 1);
  });
  if (bestInt > Prefs::GetInt(Settings::kBest, 0)) Prefs::SetInt(Settings::kBest, bestInt);
}

void InGameScript::UpScoreTxt(int add) {
  if (add < 1) return;
  scoreInt += add;
  // The old count-up stops before a new one starts, as two at once would both raise shown_.
  StopCoroutine(countRoutine_);
  scoreRuning = true;
  countRoutine_ = StartCoroutine(CountUp());
}

Routine InGameScript::CountUp() {
  co_await WaitSeconds(kCountDelay);
  // A sixth of the gap, rounded down, but at least 1 so that the loop ends: 25 points give six
  // steps of 4 and one of 1.
  const int step = std::max(1, (scoreInt - shown_) / 6);
  while (shown_ < scoreInt) {
    // The last step is cut to what is left, so the session ends on the game's own score.
    const int added = std::min(step, scoreInt - shown_);
    Show(shown_ + added);
    FeedSession(added);
    co_await WaitSeconds(kCountStep);
  }
  scoreRuning = false;
}

void InGameScript::FinishCountUp() {
  StopCoroutine(countRoutine_);
  scoreRuning = false;
  // Taken before Show, which sets shown_ to scoreInt and would make the rest 0.
  const int rest = scoreInt - shown_;
  Show(scoreInt);
  FeedSession(rest);
}

void InGameScript::Show(int value) {
  shown_ = value;
  if (scoreTxt) scoreTxt->SetText(std::to_string(value));
  if (value > bestInt) {
    bestInt = value;
    if (bestTxt) bestTxt->SetText(std::to_string(bestInt));
  }
}

}  // namespace games::woodblock
