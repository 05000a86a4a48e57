#pragma once
// The ball-fall ball: falls down the shaft of ring groups; a press kicks it up and opens the
// parachute, which slows it while held. Every ring passed is a point and a fifth of the fever
// gauge, which also fills while falling freely and drains under the parachute; a full gauge
// starts about a second of fever, in which obstacles shatter instead of ending the attempt.
// From the third point on, every ring passed moves the oldest ring group below the newest.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"

namespace games::ballfall {

class Ball : public platform::Behaviour {
 public:
  // Share of the screen height, from the bottom, where presses count (the top fifth is the
  // session's).
  static constexpr float kPressAreaTop = 0.8f;
  // Upward impulses of the jump and of the opening parachute; the parachute's drag.
  static constexpr float kJumpImpulse = 80, kParachuteImpulse = 10, kParachuteDrag = 10;
  // The gauge: filled by frame time over kFillSeconds while falling or on release, drained by
  // frame time over kDrainSeconds under the parachute, kRingFever per ring, and by frame time
  // during fever.
  static constexpr float kFillSeconds = 40, kDrainSeconds = 10, kRingFever = 0.2f;
  // Points after which every ring passed recycles the oldest ring group.
  static constexpr int kRecycleFrom = 3;
  // Depth of a new ring group below the newest one, drawn between these.
  static constexpr float kNextGroupMin = -12.5f, kNextGroupMax = -11.5f;
  // Push of a broken piece away from the ball, per unit of distance.
  static constexpr float kShatterImpulse = 3;
  // How long broken pieces fly before they are cleared away.
  static constexpr float kPieceSeconds = 2;
  // "Anim" of ParashuteAnim.
  static constexpr int kParachuteOpen = 1, kParachuteClosed = 2;

  // Layout values.
  platform::Ref<platform::Animator> ParashuteAnim;
  platform::Template DeathPsGO;
  platform::Ref<platform::Image> FeverCircle;
  platform::Ref<platform::ParticleSystem> FeverPS;
  std::vector<platform::Ref<platform::GameObject>> CircleParents;  // oldest (highest) first
  std::vector<platform::Template> CircleParentsTemplates;
  float maxSpeed = 10;

  // State.
  platform::Ref<platform::Rigidbody> RB;
  bool Pressed = false;
  bool ParachuteEnabled = false;
  float CurFeverVal = 0;
  bool isFever = false;

  bool dead() const { return dead_; }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider3D& other) override;
  void OnTriggerExit(platform::Collider3D& other) override;
  void OnCollisionEnter(const platform::Collision3D& collision) override;

 private:
  static bool PressedThisFrame();
  void Steer(float dt);
  void SetFever(bool on);
  void PassRing(platform::GameObject& ringObject);
  void RecycleGroup();
  void TouchObstacle(platform::GameObject& obstacle);
  void Shatter(platform::GameObject& obstacle);
  void Die();

  bool dead_ = false;
};

}  // namespace games::ballfall
