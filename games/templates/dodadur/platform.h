#pragma once
// Platform: one platform of the track. When made it takes a random material, sets its body at a
// random whole sideways offset and rises into place; a landing on its top scores
// (OnCollideWithPlayer) and splats; the wall behind the camera removes it.
#include <memory>

#include "games/templates/dodadur/game_data.h"
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/util/event.h"

namespace games::dodadur {

class Platform : public platform::Behaviour {
 public:
  // A landing of the ball on a platform's top.
  static platform::Event<> OnCollideWithPlayer;

  // Layout values.
  int maxPosX = 5;  // the body's offset is a whole number in -maxPosX..maxPosX
  platform::Ref<platform::MeshRenderer> _renderer;
  std::shared_ptr<const GameData> _data;
  platform::Ref<platform::ParticleSystem> _splatFx;
  platform::Vec3 childPos;  // the body's local position once placed

  // Local height the renderer's object rises to, and in how long (quadratic ease-out).
  static constexpr float kRestY = -0.5f;
  static constexpr float kRiseSeconds = 0.5f;

 protected:
  void Start() override;
  void OnCollisionEnter(const platform::Collision3D& collision) override;
  void OnTriggerEnter(platform::Collider3D& other) override;
};

}  // namespace games::dodadur
