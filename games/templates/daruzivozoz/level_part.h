#pragma once
// LevelPart: one stretch of track (obstacles, stars) from its origin up to its end point, where
// the next stretch begins. It goes once the ball is 10 units above its end.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace games::daruzivozoz {

class Player;

class LevelPart : public platform::Behaviour {
 public:
  static constexpr float _playerDistanceFromlevelPart = 10;

  // Layout values.
  platform::Ref<platform::Transform> _endPoint;
  bool _is4Color = true;  // the part uses all four colours (else the first three)

  platform::Vec3 GetEndPoint() const;
  bool IsFourColor() const { return _is4Color; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Ref<Player> _player;
};

}  // namespace games::daruzivozoz
