#include "platform/physics2d/collider2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/pose2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace platform {
namespace {
// A child collider's place in its body is worked out from world poses each step; rounding
// must not count as a move, or its shapes would be rebuilt every step.
constexpr float kPlaceTolerance = 1e-4f;
constexpr float kAngleTolerance = 1e-3f;

b2Vec2 ToEngine(Vec2 v) { return {v.x, v.y}; }

bool Near(Vec2 a, Vec2 b) {
  return std::fabs(a.x - b.x) <= kPlaceTolerance && std::fabs(a.y - b.y) <= kPlaceTolerance;
}

// The engine asserts on degenerate polygons; those pieces are left out instead.
bool MakePolygon(const std::vector<Vec2>& points, b2PolygonShape& shape) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  float area2 = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 a = points[i], b = points[(i + 1) % points.size()];
    area2 += a.x * b.y - b.x * a.y;
  }
  if (std::fabs(area2) < 4 * b2_linearSlop * b2_linearSlop) return false;
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < points.size(); ++i) v[i] = ToEngine(points[i]);
  // Set() welds points closer than half a slop; make sure three distinct ones remain.
  int distinct = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    bool unique = true;
    for (size_t k = 0; k < i && unique; ++k)
      unique = b2DistanceSquared(v[i], v[k]) > 0.25f * b2_linearSlop * b2_linearSlop;
    distinct += unique;
  }
  if (distinct < 3) return false;
  shape.Set(v, int32(points.size()));
  return true;
}
}  // namespace

Collider2D::Collider2D()
    : physics_(Engine::Current().Get<Physics2D>()), id_(physics_.nextColliderId_++) {
  physics_.colliders_.push_back({this});
}

Collider2D::~Collider2D() {
  DropFixtures();
  ReleaseOwnStatic();
  std::erase_if(physics_.colliders_, [this](auto& slot) { return slot.collider == this; });
}

void Collider2D::SetEnabled(bool on) {
  enabled_ = on;
  ++physics_.colliderEdits_;
}

void Collider2D::ShapeChanged() {
  ++version_;
  ++physics_.colliderEdits_;
}

void Collider2D::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && !rb->destroying()) return rb;
  return nullptr;
}

Rigidbody2D* Collider2D::NearestBody() {
  return nearestBody_.Get(physics_.bodiesMadeOrDeleted_, [this] { return attachedRigidbody(); });
}

void Collider2D::Replace() {
  if (!enabled_ || destroying() || !gameObject().activeInHierarchy()) {
    DropFixtures();
    ReleaseOwnStatic();
    return;
  }
  // Nothing the shapes were placed from changed: no setting, no body, no transform from the
  // collider's object up to the root.
  if (built_ && version_ == placement_.version && !transform().ChangedSince(placedAt_) &&
      NearestBody() == placement_.rb)
    return;
  bool unchanged = UnchangedBelowBody();
  placedAt_ = Transform::ChangeStamp();
  if (unchanged) return;
  Placement p = CurrentPlacement();
  if (p.rb && !p.onOwnObject) placedBodyScale_ = p.rb->CarryNow().scale;
  if (built_ && Matches(p)) return;
  Build(p);
}

Collider2D::Placement Collider2D::CurrentPlacement() {
  Placement p;
  p.version = version_;
  p.rb = NearestBody();
  Vec3 scale = transform().lossyScale();
  if (!p.rb) {
    p.body = OwnStaticBody();
    p.frame = ShapeFrame2D({}, 0, scale.xy());
    return p;
  }
  p.body = p.rb->Body();
  p.onOwnObject = &p.rb->gameObject() == &gameObject();
  if (p.onOwnObject) {
    p.frame = ShapeFrame2D({}, 0, scale.xy());
    return p;
  }
  // On a child: place the pieces where the child sits relative to the body's object.
  Pose2D self = WorldPose2D(transform());
  Pose2D body = WorldPose2D(p.rb->transform());
  float a = -body.angle * mathf::Deg2Rad;
  Vec2 d = self.position - body.position;
  Vec2 local{std::cos(a) * d.x - std::sin(a) * d.y, std::sin(a) * d.x + std::cos(a) * d.y};
  p.frame = ShapeFrame2D(local, mathf::DeltaAngle(body.angle, self.angle), scale.xy());
  return p;
}

bool Collider2D::UnchangedBelowBody() {
  const Placement& p = placement_;
  if (!built_ || !p.rb || p.onOwnObject || version_ != p.version || NearestBody() != p.rb)
    return false;
  if (transform().ChangedSince(placedAt_, &p.rb->transform())) return false;
  // The body and what carries it turn about z only, and what carries it scales evenly: then the
  // body's moves and turns leave the collider's place in it as it was. The collider's scale is
  // the body's times that of its own unchanged objects: the body's scale of the last check
  // keeps the scale its shapes were built for.
  const Rigidbody2D::Carry& carry = p.rb->CarryNow();
  return carry.rigid && carry.scale == placedBodyScale_;
}

bool Collider2D::Matches(const Placement& p) const {
  const Placement& b = placement_;
  return p.rb == b.rb && p.body == b.body && p.version == b.version &&
         p.frame.scale() == b.frame.scale() && Near(p.frame.position(), b.frame.position()) &&
         std::fabs(mathf::DeltaAngle(p.frame.angle(), b.frame.angle())) <= kAngleTolerance;
}

void Collider2D::Build(const Placement& p) {
  DropFixtures();
  if (p.rb) ReleaseOwnStatic();
  ShapeSet2D set;
  BuildShapes(p.frame, set);

  b2FixtureDef def;
  def.friction = friction_;
  def.restitution = bounciness_;
  def.isSensor = isTrigger_;
  def.density = isTrigger_ ? 0.0f : 1.0f;  // triggers add no mass
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    fixtures_.push_back(p.body->CreateFixture(&def));
  };
  for (auto& points : set.polygons) {
    b2PolygonShape polygon;
    if (MakePolygon(points, polygon)) add(polygon);
  }
  for (auto& c : set.circles) {
    if (!(c.radius > 0)) continue;
    b2CircleShape circle;
    circle.m_p = ToEngine(c.center);
    circle.m_radius = c.radius;
    add(circle);
  }
  for (auto& [from, to] : set.segments) {
    if (Vec2::Distance(from, to) < b2_linearSlop) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(ToEngine(from), ToEngine(to));
    add(edge);
  }
  built_ = true;
  placement_ = p;
  if (p.rb) p.rb->MarkMassDirty();
  // Sleeping bodies would not notice new shapes next to them.
  if (p.body->GetType() == b2_staticBody)
    physics_.WakeAround(p.body);
  else
    p.body->SetAwake(true);
}

void Collider2D::DropFixtures() {
  for (b2Fixture* f : fixtures_) f->GetBody()->DestroyFixture(f);
  fixtures_.clear();
  if (built_ && placement_.rb) placement_.rb->MarkMassDirty();
  built_ = false;
  placement_ = {};
}

b2Body* Collider2D::OwnStaticBody() {
  Vec3 position = transform().position();
  Quat rotation = transform().rotation();
  if (ownStatic_ && position == staticPosition_ && rotation == staticRotation_) return ownStatic_;
  staticPosition_ = position;
  staticRotation_ = rotation;
  Pose2D pose = WorldPose2D(transform());
  if (!ownStatic_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToEngine(pose.position);
    def.angle = pose.angle * mathf::Deg2Rad;
    ownStatic_ = physics_.world_->CreateBody(&def);
    return ownStatic_;
  }
  ownStatic_->SetTransform(ToEngine(pose.position), pose.angle * mathf::Deg2Rad);
  physics_.WakeAround(ownStatic_);
  return ownStatic_;
}

void Collider2D::ReleaseOwnStatic() {
  if (!ownStatic_) return;
  physics_.world_->DestroyBody(ownStatic_);
  ownStatic_ = nullptr;
}

}  // namespace platform
