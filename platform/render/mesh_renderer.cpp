/*
 * Transforms and projects the vertices of a mesh once, then culls, lights and batches its
 * triangles one by one. Each triangle goes to the batch with a depth of its own, which lets it
 * sort among other items.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/graphics.h"

namespace platform {

void MeshRenderer::Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) {
  if (!mesh || mesh->triangles.empty()) return;
  const Graphics& g = Engine::Current().Get<Graphics>();
  const Vec3 toLight = -g.lightDirection.Normalized();
  const Transform& t = transform();
  const Quat rotation = t.rotation();

  // World positions and screen points once per vertex.
  std::vector<Vec3> world(mesh->vertices.size());
  std::vector<Vec3> screen(mesh->vertices.size());
  for (size_t i = 0; i < world.size(); ++i) {
    world[i] = t.TransformPoint(mesh->vertices[i]);
    screen[i] = camera.WorldToScreen(world[i]);
  }
  auto light = [&](Vec3 normal) {
    if (!material.lit) return 1.0f;
    float diffuse = std::max(Vec3::Dot(normal, toLight), 0.0f);
    // Ambient light is the floor and diffuse light fills the rest up to 1: with ambient 0.4 and a
    // normal 60 degrees off the light, 0.4 + 0.6 * 0.5 = 0.7.
    return g.ambientLight + (1 - g.ambientLight) * diffuse;
  };
  auto colorOf = [&](int i, float lightLevel) {
    Color c = mesh->colors.empty() ? Color::White() : mesh->colors[i];
    c = c * material.color;
    return Color{c.r * lightLevel, c.g * lightLevel, c.b * lightLevel, c.a};
  };

  const Vec3 viewDir = camera.forward();
  for (size_t k = 0; k + 2 < mesh->triangles.size(); k += 3) {
    int ia = mesh->triangles[k], ib = mesh->triangles[k + 1], ic = mesh->triangles[k + 2];
    Vec3 a = world[ia], b = world[ib], c = world[ic];
    // In perspective, one corner nearer than the near plane drops the whole triangle; nothing is
    // clipped.
    if (!camera.orthographic &&
        std::min({screen[ia].z, screen[ib].z, screen[ic].z}) < camera.nearClip)
      continue;
    Vec3 normal = Vec3::Cross(b - a, c - a).Normalized();
    // Perspective sight lines differ from triangle to triangle. Corner a serves as well as b or c,
    // since the normal is perpendicular to the edges between them.
    Vec3 eye = camera.orthographic ? viewDir : a - camera.position;
    if (material.cullBack && Vec3::Dot(normal, eye) >= 0) continue;
    Vertex v[3];
    int idx[3] = {ia, ib, ic};
    for (int j = 0; j < 3; ++j) {
      // Without vertex normals the three corners share the face normal and so get one light level.
      Vec3 n = mesh->normals.empty() ? normal : (rotation * mesh->normals[idx[j]]).Normalized();
      v[j] = ctx.MakeVertex(screen[idx[j]].xy(), colorOf(idx[j], light(n)));
    }
    static constexpr int kTri[3] = {0, 1, 2};
    float depth = (screen[ia].z + screen[ib].z + screen[ic].z) / 3;
    batch.Add(sortingOrder, depth, nullptr, v, kTri);
  }
}

MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, Color color, int order) {
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material.color = color;
  renderer.sortingOrder = order;
  return renderer;
}

}  // namespace platform
