/*
 * Keeps three platforms in the roles of current, next and pending, and passes them on by one role
 * after each landing. The view's width, read once in Start, sets how far right the pending one
 * waits and is copied to each platform for its slides.
 */
#include "games/arcade/stick/stand_spawner.h"

#include "platform/render/camera.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::stick {

float ScreenWidth() {
  Camera* camera = Camera::main();
  return camera ? 2 * camera->aspect() * camera->orthographicSize : 0;
}

void StandSpawner::Start() {
  screenWidth = ScreenWidth();
  GameObject& first = Instantiate(stand, &gameObject());
  const Vec3 p = first.transform().position();
  // Centred on the view's left edge, the first platform shows its right half, whose edge is where
  // the hinge stands.
  first.transform().SetPosition({-screenWidth / 2, p.y, p.z});
  currentStand = *first.GetComponent<Stand>();
  currentStand->screenWidth = screenWidth;
  nextStand = SpawnStand(0);
  pendingStand = SpawnStand(screenWidth);
}

Stand& StandSpawner::SpawnStand(float offset) {
  const Vec3 near = neareast->transform().position();
  const float x = Random::Range(near.x + offset, farthest->transform().position().x + offset);
  GameObject& copy = Instantiate(stand, {x, near.y, near.z}, Quat::Identity(), &gameObject());
  Vec3 scale = copy.transform().localScale();
  scale.x += Random::Range(-0.8f, 0.2f);
  copy.transform().SetLocalScale(scale);
  Stand& made = *copy.GetComponent<Stand>();
  made.screenWidth = screenWidth;
  return made;
}

void StandSpawner::MoveStands() {
  if (currentStand) currentStand->MoveToDestroy();
  if (nextStand) nextStand->MoveToStart();
  if (pendingStand) pendingStand->MoveDistance(screenWidth);
  // The roles pass on from left to right, so each reference is copied before it is overwritten.
  currentStand = nextStand;
  nextStand = pendingStand;
  pendingStand = SpawnStand(screenWidth);
}

}  // namespace games::stick
