/*
 * Turns the board's entry into the inner area into one Boat::LevelUp call that gives the centre
 * line and the piece's length, and switches the stars back on at each activation.
 */
#include "games/boarddrift/road_part_levelup.h"

#include <cmath>

#include "games/boarddrift/boat.h"
#include "games/boarddrift/collider_checker.h"
#include "games/boarddrift/tags.h"
#include "platform/physics2d/collider2d.h"

using namespace platform;

namespace games::boarddrift {

void RoadPartLevelup::Awake() {
  if (_starsParent)
    for (auto& child : _starsParent->children()) _stars.push_back(child.get());
  // Falls back to a search among the children when no collider was assigned.
  if (!_colliderIn) _colliderIn = gameObject().GetComponentInChildren<ColliderChecker>(true);
  if (_colliderIn)
    _colliderIn->onTriggerEnter2D.AddOwned(lifeline().token(),
                                           [this](Collider2D& c) { OnInnerArea(c); });
}

void RoadPartLevelup::OnEnable() {
  for (auto& star : _stars)
    if (star) star->SetActive(true);
}

void RoadPartLevelup::OnInnerArea(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  Boat* boat = Boat::instance();
  if (!boat || !_alignPoint || !_endPoint) return;
  // Folds opposite headings together: 270 becomes 90, so the line is the align point's y, while 0
  // and 180 both give its x.
  const float a = std::fmod(transform().eulerAngles().z, 180.0f);
  // The piece runs along y; near 180 counts too, as the angle read back may fall just short.
  const bool isCoordX = a < 45 || a > 135;
  const Vec3 align = _alignPoint->transform().position();
  boat->LevelUp(isCoordX ? align.x : align.y, isCoordX, _endPoint->transform().localPosition().y);
}

}  // namespace games::boarddrift
