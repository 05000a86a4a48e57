#pragma once
// The banded background of Wood Block: a unit quad of eight vertices in three horizontal
// bands, the outer corners in the material's outer colours and the middle band in its inner
// ones, stretched over the camera's view.
#include <map>
#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace games::woodblock {

// A material with named colour properties ("_Color0", "_Color1", "_Color23", "_Color67").
struct BandMaterial {
  platform::Material material{platform::Color::White(), false, false};
  std::map<std::string, platform::Color> colors;
  // The named colour; white when the material has none of that name.
  platform::Color GetColor(const std::string& name) const;
};

class QuadCenterColor : public platform::Behaviour {
 public:
  // Layout values.
  BandMaterial bgMat;
  platform::Ref<platform::Camera> fitCamera;  // the view the quad is stretched over
  float f = 0.2f;                             // half height of the middle band (quad units)

  platform::Color color0, color1, color23, color67, color4, color5;
  std::shared_ptr<platform::Mesh> mesh;

  // Takes the colours from the material and paints the vertices: color0, color1, color23,
  // color23, color4 (= color1), color5 (= color0), color67, color67.
  void SetColor();

 protected:
  // Adds the mesh and its renderer.
  void Awake() override;
  // Keeps the quad over the whole view, whatever the window's shape.
  void LateUpdate() override;
};

}  // namespace games::woodblock
