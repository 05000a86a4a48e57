/*
 * Spawns the next tile on demand, reading the session score once and passing it through two pure
 * lookups, one for scale and one for colour.
 */
#include "games/arcade/dododeva/dodod_eva_manager.h"

#include "core/session/games_manager.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::dododeva {

float DododEva_Manager::ScaleForScore(int score) {
  if (score >= 100) return 0.65f;
  if (score >= 80) return 0.75f;
  if (score >= 60) return 0.85f;
  if (score >= 40) return 0.9f;
  if (score >= 20) return 0.95f;
  return 0;
}

// The band changes six points before a multiple of 20: score 13 gives 19 / 20 = 0, score 14 gives
// 20 / 20 = 1. colorCount must not be zero; NewTile returns before the call when TileColors is
// empty.
size_t DododEva_Manager::ColorIndexForScore(int score, size_t colorCount) {
  return size_t((score + 6) / 20) % colorCount;
}

void DododEva_Manager::NewTile() {
  if (!Tile) return;
  // Advanced before use, so the first tile is made at 25 + 7 = 32.
  PrevZ += kRowStep;
  const float x = Random::Range(-kSpreadX, kSpreadX);
  GameObject& tile = Instantiate(Tile, {x, kTileY, PrevZ}, Quat::Identity());
  if (auto* anim = tile.GetComponent<Animator>()) anim->SetTrigger(kStartAnim);

  const int score = core::GamesManager::Score;
  if (float scale = ScaleForScore(score); scale > 0)
    tile.transform().SetLocalScale({scale, scale, scale});
  if (TileColors.empty() || tile.childCount() == 0) return;
  if (auto* look = tile.Child(0).GetComponentInChildren<MeshRenderer>(true))
    look->material.color = TileColors[ColorIndexForScore(score, TileColors.size())];
}

}  // namespace games::dododeva
