#pragma once
// Lays RidEvu's zigzag path: twenty tiles when it starts, then one every 0.2 s once the run has
// begun, each one tile further along +x or +z at random, a quarter of them with a diamond.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"

namespace RidEvu {

class PlatformSpawner : public platform::Behaviour {
 public:
  // Tiles laid when the spawner starts, the delay of the first timed one and the rate after it.
  static constexpr int kStartTiles = 20;
  static constexpr float kFirstDelay = 0.1f, kRepeatRate = 0.2f;
  // Height of a diamond above its tile's centre.
  static constexpr float kDiamondHeight = 1;

  // Layout values.
  platform::Ref<platform::GameObject> platform;  // the first tile, also the new tiles' model
  platform::Template tile;                       // builds a copy of `platform`
  platform::Template diamonds;

  // Starts laying a tile every kRepeatRate seconds, the first after kFirstDelay.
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

  platform::Vec3 lastPosition;
  float size = 1;
};

}  // namespace RidEvu
