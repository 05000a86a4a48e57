#pragma once
// One piece of the road. It takes its id when activated, tells the road builder when the board
// enters its inner area, hides its sling point once the board has moved on, and goes back to
// its pool once it is far enough behind and out of the camera's view. Every piece has a child
// "out" where the next piece starts.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace games::boarddrift {

class ColliderChecker;

class RoadPart : public platform::Behaviour {
 public:
  // --- layout values ---
  int spawnChance = 1;  // weight among the road templates
  int _direction = 0;   // 0 straight, otherwise the turn it adds (+1 right, -1 left)
  platform::Ref<platform::GameObject> _slingPointSprite;  // the sling point's marker
  platform::Vec2 _check1, _check2;  // corners of the area the piece takes, own coordinates
  platform::Ref<platform::GameObject> _textCounter;  // the turn number (turns only)
  bool checkLeft = false, checkRight = false, checkFrontNear = false, checkFrontFar = false,
       checkLeftDouble = false, checkRightDouble = false;
  platform::Ref<ColliderChecker> _colliderIn;

  // --- state ---
  int id = 0;
  bool _isWaitCamera = false;  // waiting to leave the camera's view before going back

  platform::Vec2 check1Pos() const { return _check1; }
  platform::Vec2 check2Pos() const { return _check2; }
  int direction() const { return _direction; }
  // The child that marks where the next piece starts.
  platform::GameObject* out() const;

  // The board entered section n: markers behind it go, pieces far behind leave.
  void CheckPosition(int n);
  // Back to the pool once the camera no longer sees the piece (checked every 0.3 s).
  void Disable();

  static constexpr float kCameraCheckSeconds = 0.3f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnInnerArea(platform::Collider2D& other);
  bool SeenByCamera() const;
  platform::Routine WaitForCamera();

  platform::ListenerId sectionListener_ = 0;
};

}  // namespace games::boarddrift
