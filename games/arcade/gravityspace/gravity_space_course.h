#pragma once
// The Gravity Space course: a row of gates the spaceman runs through, each with spiked blocks
// on the floor or ceiling, a floating mine or both, and a star to collect. A gate left behind
// the camera is moved ahead of the last one with a new layout, so the run never ends until the
// spaceman touches a hazard; the first gates are the gentlest. Stars score through the session;
// a crash ends the attempt on the result screen the score decides.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/render/particle_system.h"

namespace games::gravityspace {

class GravitySpace_Spaceman;

class GravitySpace_Course : public platform::Behaviour {
 public:
  // Distance between two gates; a gate this far behind the camera is moved ahead.
  static constexpr float kGateSpacing = 4.5f;
  static constexpr float kBehindCamera = 8;
  // Gates of the first layouts only (one block, star on the free side) before the mixed ones.
  static constexpr int kGentleGates = 3;

  // The layouts a gate can take.
  enum class Layout { FloorBlock, CeilBlock, Mine, Staggered };

  // Layout values: the gates (each with children "FloorBlock", "CeilBlock", "Mine" and "Star"),
  // the spaceman, the camera and the burst played where he crashes.
  std::vector<platform::Ref<platform::GameObject>> Gates;
  platform::Ref<GravitySpace_Spaceman> Spaceman;
  platform::Ref<platform::Transform> CameraTr;
  platform::Ref<platform::ParticleSystem> CrashPS;

  // Gives a gate one of the layouts, its star ready to collect.
  void Arrange(platform::GameObject& gate, Layout layout);
  // A star was reached: one point, and it is gone.
  void Collect(platform::GameObject& star);
  // The spaceman touched a hazard: he stops, bursts, and the attempt ends.
  void Crash();

  bool crashed() const { return crashed_; }
  int gatesPlaced() const { return gatesPlaced_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Layout NextLayout();

  bool crashed_ = false;
  int gatesPlaced_ = 0;  // gates arranged so far, the scene's own included
  float lastGateX_ = 0;
};

// On a star: its trigger hands it to the course when the spaceman reaches it.
class GravitySpace_Pickup : public platform::Behaviour {
 public:
  platform::Ref<GravitySpace_Course> Course;

 protected:
  void OnTriggerEnter2D(platform::Collider2D& other) override;
};

// On a hazard: its trigger tells the course when the spaceman touches it.
class GravitySpace_Obstacle : public platform::Behaviour {
 public:
  platform::Ref<GravitySpace_Course> Course;

 protected:
  void OnTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace games::gravityspace
