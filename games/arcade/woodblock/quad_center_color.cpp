/*
 * Builds a banded quad mesh, paints its vertices from named material colours and rescales it to
 * fill a camera's view. Awake creates the mesh in white, so SetColor has to run after it for the
 * band colours to reach the vertices.
 */
#include "games/arcade/woodblock/quad_center_color.h"

#include "platform/object/game_object.h"
#include "platform/render/mesh_renderer.h"

using namespace platform;

namespace games::woodblock {

Color BandMaterial::GetColor(const std::string& name) const {
  auto it = colors.find(name);
  return it == colors.end() ? Color::White() : it->second;
}

void QuadCenterColor::Awake() {
  mesh = std::make_shared<Mesh>();
  // Clockwise from the top-left corner: 7 and 2 bound the middle band above, 6 and 3 below.
  // SetColor lists its colours in this order.
  mesh->vertices = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0},   {0.5f, f, 0},   {0.5f, -f, 0},
                    {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, -f, 0}, {-0.5f, f, 0}};
  mesh->triangles = {0, 1, 7, 7, 1, 2, 7, 2, 6, 6, 2, 3, 6, 3, 5, 5, 3, 4};
  mesh->SetColor(Color::White());
  auto& renderer = gameObject().AddComponent<MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material = bgMat.material;
}

void QuadCenterColor::SetColor() {
  color0 = bgMat.GetColor("_Color0");
  color1 = bgMat.GetColor("_Color1");
  color23 = bgMat.GetColor("_Color23");
  color67 = bgMat.GetColor("_Color67");
  color4 = color1;
  color5 = color0;
  if (mesh) mesh->colors = {color0, color1, color23, color23, color4, color5, color67, color67};
}

void QuadCenterColor::LateUpdate() {
  if (!fitCamera) return;
  // orthographicSize is half the view's height: 5 at aspect 0.5 gives a quad 5 wide and 10 high.
  const float height = 2 * fitCamera->orthographicSize;
  transform().SetLocalScale({height * fitCamera->aspect(), height, 1});
}

}  // namespace games::woodblock
