/*
 * Reuses a fixed set of hoop groups and floor and ceiling segments, with running counters picking
 * the next piece and a running x placing each group.
 */
#include "games/arcade/hopdunk/hop_dunk.h"

#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::hopdunk {

namespace {
// A new group lands this far beyond the last one, with its hoop this high above the group.
constexpr float kMinStep = 6.5f, kMaxStep = 7.3f;
constexpr float kGroupY = -0.13f;
constexpr float kCircleX = 0.67f;
constexpr float kMinCircleY = -1, kMaxCircleY = 2;
}  // namespace

void HopDunk::CircleComplete() {
  // The count wraps round the four groups, so the fifth hoop passed (count 4) plays group 0 again.
  if (Transform* group = CircleWithObstacles[size_t(completedCicles_ % 4)].get())
    if (auto* animation = group->gameObject().GetComponent<Animator>())
      animation->Play(kPassedState);
  ++completedCicles_;
}

void HopDunk::ChangeCirclePos(Transform& CircleParentTr) {
  // Steps add up from the last placement: the first move lands between 28.77 and 29.57.
  prevX_ += Random::Range(kMinStep, kMaxStep);
  CircleParentTr.SetPosition({prevX_, kGroupY, 0});
  if (GameObject* circle = CircleParentTr.gameObject().FindChild("Circle"))
    circle->transform().SetLocalPosition({kCircleX, Random::Range(kMinCircleY, kMaxCircleY), 0});
}

void HopDunk::Update() {
  // The threshold is 20 before the first leap and 40 after it, with at most one leap a frame.
  if (transform().position().x <= kLeapEvery * float(floorReplace_) + kLeapEvery) return;
  for (auto* segments : {&Floor, &Ceil})
    if (Transform* segment = (*segments)[size_t(floorReplace_ % 2)].get())
      segment->SetPosition(segment->position() + Vec3{kSegmentLeap, 0, 0});
  ++floorReplace_;
}

}  // namespace games::hopdunk
