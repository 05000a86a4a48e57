#pragma once
// The fruit spawner: one fruit at a time, at a random height, on the left or right spawn point.
// A hit raises the sweep speed of every fruit and asks for the next one.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"

namespace games::applepen {

class ApplePen_GenerateEnemies : public platform::Behaviour {
 public:
  // Sweeps per second when the spawner starts, and what each hit adds.
  static constexpr float kStartSpeed = 0.85f;
  static constexpr float kSpeedPerHit = 0.05f;

  // The spawner of the running scene, set when it starts.
  static platform::Ref<ApplePen_GenerateEnemies> instance;

  // Layout values: the range of a new fruit's height, the left and right spawn points (world
  // units) and the fruit templates.
  float minPosYFruit = 0, maxPosYFruit = 0;
  float minPosXFruit = 0, maxPosXFruit = 0;
  std::vector<platform::Template> fruits;

  // A new fruit is due (spawned in the next Update).
  bool generateNewFruit = true;
  // Side of the last spawn: true when it was spawned on the left.
  bool left = false;
  // Sweeps per second of every fruit.
  float speed = kStartSpeed;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SpawnFruit();
};

}  // namespace games::applepen
