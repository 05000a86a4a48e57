/*
 * Serves fruit requests at most one per frame. Start publishes the spawner through instance,
 * resets the speed and requests the first fruit; Update serves the request and clears it. While
 * the template list is empty, the request stays pending.
 */
#include "games/arcade/applepen/apple_pen_generate_enemies.h"

#include "platform/math/quat.h"
#include "platform/util/random.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::applepen {

Ref<ApplePen_GenerateEnemies> ApplePen_GenerateEnemies::instance;

namespace {
const bool kStaticsReset = OnAppRestart([] { ApplePen_GenerateEnemies::instance = nullptr; });
}  // namespace

void ApplePen_GenerateEnemies::Start() {
  instance = this;
  speed = kStartSpeed;
  generateNewFruit = true;
}

void ApplePen_GenerateEnemies::OnDestroy() {
  // A successor may already have taken over instance, and its entry must survive.
  if (instance.get() == this) instance = nullptr;
}

void ApplePen_GenerateEnemies::Update() {
  if (!generateNewFruit || fruits.empty()) return;
  SpawnFruit();
  generateNewFruit = false;
}

// The draws come in a fixed order (height, template, side), so a seeded run repeats.
void ApplePen_GenerateEnemies::SpawnFruit() {
  float y = Random::Range(minPosYFruit, maxPosYFruit);
  int i = Random::Range(0, int(fruits.size()));
  float x;
  if (Random::Range(0, 2) == 1) {
    left = false;
    x = maxPosXFruit;
  } else {
    left = true;
    x = minPosXFruit;
  }
  // The side is already stored, so a fruit reading it at start gets its own.
  Instantiate(fruits[size_t(i)], {x, y, 0}, Quat::Identity());
}

}  // namespace games::applepen
