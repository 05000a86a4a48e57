/*
 * Turns an outline into convex pieces the engine accepts. BuildShapes refuses outlines that cross
 * themselves, makes the winding counter-clockwise, then passes a small convex outline on whole or
 * cuts it into triangles. The order matters, because the convexity test and the ear clipping both
 * assume a simple counter-clockwise polygon.
 */
#include "platform/physics2d/polygon_collider2d.h"

#include <algorithm>
#include <string>

#include "platform/object/game_object.h"
#include "platform/util/log.h"

namespace platform {
namespace {
constexpr size_t kMaxPieceVertices = 8;  // the engine's limit for one convex piece

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0, 0), (1, 0), (0, 1)
// gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Straight corners pass. A five-pointed star also turns left at every corner, so self-crossing
// must be ruled out beforehand.
bool IsConvex(const std::vector<Vec2>& ccw) {
  for (size_t i = 0; i < ccw.size(); ++i)
    if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < 0) return false;
  return true;
}

// Only a proper crossing counts; segments that touch at an end or lie along each other do not.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool CrossesItself(const std::vector<Vec2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t k = i + 2; k < n; ++k) {
      if (i == 0 && k == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(p[i], p[(i + 1) % n], p[k], p[(k + 1) % n])) return true;
    }
  return false;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

// Ear clipping of a counter-clockwise simple polygon. Returns false when it gets stuck (points
// on top of each other); the triangles found so far are kept.
bool Triangulate(const std::vector<Vec2>& ccw, std::vector<std::vector<Vec2>>& out) {
  // Holds indices of the corners not yet clipped. Each ear removes one, so n points end as n - 2
  // triangles.
  std::vector<size_t> left(ccw.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  while (left.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < left.size() && !clipped; ++i) {
      size_t n = left.size();
      Vec2 a = ccw[left[(i + n - 1) % n]], b = ccw[left[i]], c = ccw[left[(i + 1) % n]];
      // An inward or straight corner cannot be an ear.
      if (Cross(a, b, c) <= 0) continue;
      bool ear = true;
      for (size_t k = 0; k < n && ear; ++k) {
        size_t v = left[k];
        if (v == left[(i + n - 1) % n] || v == left[i] || v == left[(i + 1) % n]) continue;
        // A point on the triangle's border does not block the ear, since InsideTriangle is strict.
        ear = !InsideTriangle(ccw[v], a, b, c);
      }
      if (!ear) continue;
      out.push_back({a, b, c});
      left.erase(left.begin() + i);
      clipped = true;
    }
    if (!clipped) return false;
  }
  out.push_back({ccw[left[0]], ccw[left[1]], ccw[left[2]]});
  return true;
}
}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const ShapeFrame2D& frame, ShapeSet2D& out) const {
  if (points_.size() < 3) return;
  if (CrossesItself(points_)) {
    log::Warning("PolygonCollider2D on " + gameObject().name() +
                 ": the outline crosses itself; the collider has no shape");
    return;
  }
  std::vector<Vec2> ccw = points_;
  if (SignedArea(ccw) < 0) std::reverse(ccw.begin(), ccw.end());
  std::vector<std::vector<Vec2>> pieces;
  // A convex outline of 8 points stays one piece, while one of 9 goes to Triangulate and normally
  // becomes 7 triangles.
  if (ccw.size() <= kMaxPieceVertices && IsConvex(ccw))
    pieces.push_back(ccw);
  else if (!Triangulate(ccw, pieces))
    log::Warning("PolygonCollider2D on " + gameObject().name() +
                 ": the outline could not be cut into triangles; part of it is left out");
  for (auto& piece : pieces) {
    for (Vec2& p : piece) p = frame.Apply(p + offset());
    out.polygons.push_back(std::move(piece));
  }
}

}  // namespace platform
