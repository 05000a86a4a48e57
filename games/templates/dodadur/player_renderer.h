#pragma once
// PlayerRenderer: gives the ball a colour of its own each game (a random hue, soft saturation).
#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace games::dodadur {

class PlayerRenderer : public platform::Behaviour {
 public:
  platform::Color _ballColor;
  platform::Material _defaultMaterial;  // the renderer's material as the scene made it

 protected:
  void Start() override;

 private:
  platform::Ref<platform::MeshRenderer> _renderer;
};

}  // namespace games::dodadur
