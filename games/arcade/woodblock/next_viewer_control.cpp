/*
 * Fills the three viewers with random pieces and decides when play is over. A drawn set is tested
 * against the current board and redrawn until it is acceptable or the draws run out. After a
 * placement, UpdatePattems either draws or tests what is left, and both dead ends lead to
 * LostScript.
 */
#include "games/arcade/woodblock/next_viewer_control.h"

#include "games/arcade/woodblock/in_game_script.h"
#include "games/arcade/woodblock/lost_script.h"
#include "platform/util/log.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::woodblock {

int NextViewerControl::ColorOf(Types type, int colorCount) {
  // The colour depends on the type alone, so a restored piece gets its colour back without storing
  // it: type 10 with 8 colours gives 2.
  return colorCount > 0 ? int(type) % colorCount : 0;
}

bool NextViewerControl::AllEmpty() const {
  for (const auto& view : listView)
    if (view && view->state == 1) return false;
  return true;
}

bool NextViewerControl::SetAcceptable() const {
  bool anyFits = false, allO2 = true;
  for (const auto& view : listView) {
    if (!view) continue;
    // Each piece is tested alone on the board as it is now; one that fits is enough for the set.
    anyFits = anyFits || !grid->InvalidPlacePattem(view->listBlock);
    allO2 = allO2 && view->myType == Types::O2;
  }
  return anyFits && !allO2;
}

bool NextViewerControl::GetNewPattems(int score) {
  if (!table || !grid) return false;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    for (const auto& view : listView) {
      if (!view) continue;
      const PattemInfor* info = table->Find(table->GetFixedRandomType(score));
      if (!info) continue;
      view->SetPattem(*info, Random::Range(0, 4), ColorOf(info->type, int(view->colors.size())));
    }
    if (SetAcceptable()) return true;
  }
  log::Info("WoodBlock: no set of pieces fits the board after " + std::to_string(kMaxDraws) +
            " draws; the game ends");
  // The refused pieces must not stay: they would count as waiting and be saved.
  for (const auto& view : listView)
    if (view) view->Clear();
  return false;
}

bool NextViewerControl::IsGameOver() const {
  for (const auto& view : listView)
    if (view && view->state == 1 && !grid->InvalidPlacePattem(view->listBlock)) return false;
  // Empty viewers also give true, which is why UpdatePattems looks at AllEmpty first.
  return true;
}

void NextViewerControl::UpdatePattems() {
  if (AllEmpty()) {
    // An accepted set has a piece that fits, so a successful draw needs no game-over test.
    if (!GetNewPattems(game ? game->scoreInt : 0)) EndGame();
    return;
  }
  CheckGameOver();
}

void NextViewerControl::CheckGameOver() {
  if (IsGameOver()) EndGame();
}

void NextViewerControl::EndGame() {
  if (lost) lost->GameOver(true);
}

}  // namespace games::woodblock
