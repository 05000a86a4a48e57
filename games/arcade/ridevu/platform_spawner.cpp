/*
 * Start lays the first stretch from the placed tile, and StartSpawningPlatforms then repeats a
 * cycle of clearing behind the ball and laying ahead of it. lastPosition links the two, as each
 * new tile is set one size on from it. Tiles cycle through the pool, while diamonds are created
 * and destroyed. Update ends the cycle once the game is over.
 */
#include "games/arcade/ridevu/platform_spawner.h"

#include "games/arcade/ridevu/rid_evu_game.h"
#include "platform/object/game_object.h"
#include "platform/util/log.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::ridevu {

void PlatformSpawner::Start() {
  if (!platform) {
    log::Warning("RidEvu: PlatformSpawner has no first tile; the path stays empty");
    return;
  }
  lastPosition = platform->transform().position();
  // The tile's x scale is the step length for both directions, so tiles must be square for the
  // path to join up.
  size = platform->transform().localScale().x;
  if (tile.build) tiles_.emplace(tile, 0);
  for (int i = 0; i < kStartTiles; ++i) SpawnPlatform();
}

void PlatformSpawner::Update() {
  if (RidEvuGame::instance && RidEvuGame::instance->gameOver) CancelInvoke();
}

void PlatformSpawner::StartSpawningPlatforms() {
  InvokeRepeating(
      [this] {
        // Clearing first lets the tile laid next reuse one that was just parked.
        ClearBehind();
        if (TilesAhead() < kTilesAhead) SpawnPlatform();
      },
      kFirstDelay, kRepeatRate);
}

float PlatformSpawner::TilesAhead() const {
  // With size 1.2, a last tile at x + z = 24 and the ball at -3.6 are 20 and -3 steps, so 23 tiles
  // lie ahead. Without a ball the result is 0 and laying goes on.
  return ball ? Steps(lastPosition) - Steps(ball->transform().position()) : 0;
}

void PlatformSpawner::ClearBehind() {
  if (!ball) return;
  const float limit = Steps(ball->transform().position()) - kTilesBehind;
  if (tiles_)
    for (const Ref<GameObject>& copy : tiles_->copies())
      if (copy && copy->activeSelf() && Steps(copy->transform().position()) < limit)
        copy->SetActive(false);
  // Steps grow in laying order, so the loop can stop at the first diamond still in range. Refs of
  // collected diamonds are dropped when they reach the front.
  while (!diamonds_.empty() &&
         (!diamonds_.front() || Steps(diamonds_.front()->transform().position()) < limit)) {
    if (diamonds_.front()) Destroy(*diamonds_.front());
    diamonds_.pop_front();
  }
}

void PlatformSpawner::SpawnPlatform() {
  // 0, 1, 2 of 0..5: along x; 3, 4, 5: along z.
  if (Random::Range(0, 6) < 3)
    SpawnX();
  else
    SpawnZ();
}

void PlatformSpawner::SpawnX() { Lay(lastPosition + Vec3{size, 0, 0}); }

void PlatformSpawner::SpawnZ() { Lay(lastPosition + Vec3{0, 0, size}); }

void PlatformSpawner::Lay(Vec3 at) {
  if (!tiles_) return;
  GameObject& laid = tiles_->Get();
  laid.transform().SetPosition(at);
  laid.transform().SetRotation(Quat::Identity());
  // Activated after placing, so the tile never appears at its old spot, and before the next Get,
  // which would otherwise return it again.
  laid.SetActive(true);
  lastPosition = at;
  if (Random::Range(0, 4) == 0 && diamonds.build) {
    GameObject& diamond = Instantiate(diamonds);
    Quat turn = diamond.transform().rotation();  // the template's own
    diamond.transform().SetPosition(at + Vec3{0, kDiamondHeight, 0});
    diamond.transform().SetRotation(turn);
    diamonds_.push_back(diamond);
  }
}

}  // namespace games::ridevu
