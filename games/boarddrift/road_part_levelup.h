#pragma once
// The level-up piece: when the board enters it, the board speeds up and dashes along the
// piece's centre line; its stars come back each time the piece is reused.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace games::boarddrift {

class ColliderChecker;

class RoadPartLevelup : public platform::Behaviour {
 public:
  platform::Ref<ColliderChecker> _colliderIn;
  platform::Ref<platform::GameObject> _alignPoint;  // a point on the centre line
  platform::Ref<platform::GameObject> _endPoint;    // its local y is the piece's length
  platform::Ref<platform::GameObject> _starsParent;
  std::vector<platform::Ref<platform::GameObject>> _stars;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnInnerArea(platform::Collider2D& other);
};

}  // namespace games::boarddrift
