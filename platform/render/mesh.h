#pragma once
// Triangles with vertex colours. Triangles list three vertex indices each; their front side is
// the one their corners wind around (normal = cross(b - a, c - a) points out of the front).
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace platform {

struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Color> colors;   // one per vertex, or empty for white
  std::vector<Vec3> normals;   // one per vertex for smooth light, or empty for flat faces
  std::vector<int> triangles;  // three indices per triangle

  // Sets every vertex colour.
  void SetColor(Color c) { colors.assign(vertices.size(), c); }

  // A box of `size` centred on the origin, flat faces.
  static std::shared_ptr<Mesh> Box(Vec3 size = Vec3::One());
  // A sphere of `radius` centred on the origin, `segments` around (>= 6), smooth.
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24);
  // A square in the XY plane facing -z (towards a camera in front of it).
  static std::shared_ptr<Mesh> Quad(Vec2 size = {1, 1});
};

}  // namespace platform
