/*
 * Turns a piece's corners into world points at this marker through Place, then asks physics,
 * through the shared AnyTagged, whether a collider with the road's or the camera's tag overlaps
 * them.
 */
#include "games/boarddrift/road_checker.h"

#include "games/boarddrift/tags.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/scene/engine.h"

using namespace platform;

namespace games::boarddrift {

namespace {

// Walks up the parents, so a collider on a child, such as a piece's road area, counts as the
// piece's own.
bool BelongsTo(const GameObject& o, const GameObject* root) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p == root) return true;
  return false;
}

bool AnyTagged(Vec2 a, Vec2 b, const char* tag, const GameObject* exclude) {
  for (Collider2D* c : Engine::Current().Get<Physics2D>().OverlapAreaAll(a, b)) {
    const GameObject& o = c->gameObject();
    if (o.CompareTag(tag) && !(exclude && BelongsTo(o, exclude))) return true;
  }
  return false;
}

}  // namespace

// Two corners describe an upright box, so the result fits the piece only while the marker stands
// at a quarter turn: at -90 degrees, (1, 3) lands at (3, -1) from the marker.
void RoadChecker::Place(Vec2& check1, Vec2& check2, bool mirror) const {
  for (Vec2* corner : {&check1, &check2}) {
    Vec3 local{mirror ? -corner->x : corner->x, corner->y, 0};
    Vec3 world = transform().rotation() * local + transform().position();
    *corner = {world.x, world.y};
  }
}

bool RoadChecker::CheckRoad(Vec2 check1, Vec2 check2, bool mirror,
                            const GameObject* exclude) const {
  Place(check1, check2, mirror);
  return AnyTagged(check1, check2, Tags::Road, exclude);
}

bool RoadChecker::CheckCamera(Vec2 check1, Vec2 check2, bool mirror) const {
  Place(check1, check2, mirror);
  return CameraSees(check1, check2);
}

bool RoadChecker::CameraSees(Vec2 worldA, Vec2 worldB) {
  return AnyTagged(worldA, worldB, Tags::MainCamera, nullptr);
}

}  // namespace games::boarddrift
