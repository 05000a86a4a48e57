/*
 * Builds ready-made meshes from corner positions, triangle indices and white vertex colours. Box
 * and Sphere list triangles without regard to winding and let FaceOutwards turn them, while Quad
 * lies in a plane through the origin and so fixes its winding by hand. SetColor has to follow the
 * vertices, because it sizes the colour list by them.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/mathf.h"

namespace platform {
namespace {
// Closed shapes around the origin: turn every triangle so its front faces away from the centre.
void FaceOutwards(Mesh& m) {
  for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
    Vec3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
         c = m.vertices[m.triangles[t + 2]];
    // a + b + c points towards the triangle's centroid, so a negative dot product means the normal
    // points inwards.
    if (Vec3::Dot(Vec3::Cross(b - a, c - a), a + b + c) < 0)
      std::swap(m.triangles[t + 1], m.triangles[t + 2]);
  }
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Box(Vec3 size) {
  auto m = std::make_shared<Mesh>();
  Vec3 h = size * 0.5f;
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {1.0f, -1.0f}) {
      Vec3 n = axes[axis] * side;
      Vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      int base = int(m->vertices.size());
      for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
        m->vertices.push_back(Vec3::Scale(n + u * corner.x + v * corner.y, h));
      for (int i : {0, 1, 2, 0, 2, 3}) m->triangles.push_back(base + i);
    }
  }
  FaceOutwards(*m);
  m->SetColor(Color::White());
  return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(segments, 6);
  int rings = segments / 2;
  for (int r = 0; r <= rings; ++r) {
    float lat = mathf::Pi * r / rings;  // 0 at the top
    for (int s = 0; s <= segments; ++s) {
      float lon = 2 * mathf::Pi * s / segments;
      Vec3 n{std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon)};
      m->vertices.push_back(n * radius);
      m->normals.push_back(n);
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // Rings hold segments + 1 vertices, the last at the place of the first. With 6 segments, r =
      // 1 and s = 2 give a = 9 and b = 16, one ring further down.
      int a = r * (segments + 1) + s, b = a + segments + 1;
      // A ring at a pole is a single point, so the triangle with two corners there is left out.
      if (r > 0) m->triangles.insert(m->triangles.end(), {a, b, a + 1});
      if (r < rings - 1) m->triangles.insert(m->triangles.end(), {a + 1, b, b + 1});
    }
  }
  FaceOutwards(*m);
  m->SetColor(Color::White());
  return m;
}

std::shared_ptr<Mesh> Mesh::Quad(Vec2 size) {
  auto m = std::make_shared<Mesh>();
  Vec2 h = size * 0.5f;
  m->vertices = {{-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}};
  m->triangles = {0, 1, 2, 0, 2, 3};  // normal (0, 0, -1)
  m->SetColor(Color::White());
  return m;
}

}  // namespace platform
