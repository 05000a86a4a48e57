#pragma once
// Dodod Eva's ball: hops forward one tile row per hop on a rhythm that quickens with every
// landing, steered sideways by dragging while held. A landing scores a point and asks for the
// next tile; a ball that misses falls, and the attempt ends once the hop's phase passes 2.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::dododeva {

class DododEva_Manager;

class DododEva_Ball : public platform::Behaviour {
 public:
  // Share of the screen height, from the bottom, where drags steer (the top fifth is the
  // session's).
  static constexpr float kSteerAreaTop = 0.8f;
  // Sideways units for a drag across the whole screen width.
  static constexpr float kSteerUnits = 10;
  // Height of a landing and the hop's peak above it (the parabola is 6·t·(1 − t)).
  static constexpr float kLandingY = -2.963f, kHopHeight = 6;
  // The hop's phase after which a missed landing ends the attempt.
  static constexpr float kFallenPhase = 2;
  // Speed gained per landing, and the speed above which it stops growing.
  static constexpr float kSpeedStep = 0.025f, kSpeedCap = 2.5f;
  // PrevMousePos while no drag is going on.
  static constexpr platform::Vec2 kNoDrag{-10000, -10000};

  // The ball's position, written to it every frame.
  float xPos = 0, yPos = -2.939f, zPos = 0;
  // Layout values.
  platform::Ref<DododEva_Manager> DododEvaManager;
  float Speed = 1;  // hops per second

  float hopPhase() const { return yT; }
  bool lost() const { return losed; }

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider3D& other) override;

 private:
  static platform::Vec2 NormalizedMousePos();
  void Steer();
  void EndAttempt();

  float yT = 0;
  platform::Vec2 PrevMousePos = kNoDrag;
  bool losed = false;
};

}  // namespace games::dododeva
