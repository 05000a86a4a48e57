#pragma once
// Lays RidEvu's zigzag path: twenty tiles when it starts, then one every 0.2 s once the run has
// begun, each one tile further along +x or +z at random, a quarter of them with a diamond. The
// ball uses about three tiles a second, so the path is laid only up to kTilesAhead tiles ahead
// of it, and what lies kTilesBehind tiles behind it goes (tiles back to the pool new tiles come
// from): a run of any length keeps the same few tiles in play.
#include <deque>
#include <optional>

#include "games/arcade/pools/pool.h"
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"

namespace games::ridevu {

class PlatformSpawner : public platform::Behaviour {
 public:
  // Tiles laid when the spawner starts, the delay of the first timed one and the rate after it.
  static constexpr int kStartTiles = 20;
  static constexpr float kFirstDelay = 0.1f, kRepeatRate = 0.2f;
  // The path's reach ahead of the ball and behind it, in tiles.
  static constexpr int kTilesAhead = 30, kTilesBehind = 10;
  // Height of a diamond above its tile's centre.
  static constexpr float kDiamondHeight = 1;

  // Layout values.
  platform::Ref<platform::GameObject> platform;  // the first tile, also the new tiles' model
  platform::Template tile;                       // builds a copy of `platform`
  platform::Template diamonds;
  platform::Ref<platform::GameObject> ball;  // the path is laid ahead of it

  // Starts laying a tile every kRepeatRate seconds, the first after kFirstDelay, while the path
  // ahead of the ball is shorter than kTilesAhead.
  void StartSpawningPlatforms();

  platform::Vec3 lastTilePosition() const { return lastPosition; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SpawnPlatform();
  void SpawnX();
  void SpawnZ();
  void Lay(platform::Vec3 at);
  // Tiles from the ball to the last tile laid.
  float TilesAhead() const;
  // Parks the pool's tiles and destroys the diamonds that lie kTilesBehind behind the ball.
  void ClearBehind();
  // Steps along the path to a point: every tile is one step further along +x or +z.
  float Steps(platform::Vec3 at) const { return (at.x + at.z) / size; }

  platform::Vec3 lastPosition;
  float size = 1;
  std::optional<pools::Pool> tiles_;
  std::deque<platform::Ref<platform::GameObject>> diamonds_;  // in the order laid
};

}  // namespace games::ridevu
