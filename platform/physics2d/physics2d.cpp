#include "platform/physics2d/physics2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <tuple>

#include "platform/math/mathf.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/distance_joint2d.h"
#include "platform/physics2d/physics_listeners.h"
#include "platform/physics2d/pose2d.h"

namespace platform {
namespace {
// The solver's iteration counts the games' bodies and joints are tuned on.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kAxisSnap = 1e-4f;
constexpr int kCircleSegments = 24;

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }
b2Vec2 ToEngine(Vec2 v) { return {v.x, v.y}; }

// Callers use the result without a null check, so a fixture added to this world must carry its
// Collider2D in its user data.
Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

bool InLayers(const Collider2D& c, int layerMask) {
  int layer = c.gameObject().layer;
  // The range check keeps the shift defined; a layer outside 0 to 31 matches no mask, not even
  // kAllLayers. Layer 3 with mask 8 gives 8 >> 3 & 1 = 1, a match.
  return layer >= 0 && layer < 32 && (unsigned(layerMask) >> layer & 1u);
}

// Engine rounding leaves normals like (1e-8, 1); games compare them with exact axes.
Vec2 SnapToAxis(Vec2 n) {
  // A unit normal within 1e-4 of an axis is tilted by at most about 0.8 degrees. Both components
  // are replaced, so (0.01, -0.99995) becomes (0, -1), while (0.6, 0.8) passes unchanged.
  if (std::fabs(std::fabs(n.y) - 1) <= kAxisSnap) return {0, std::copysign(1.0f, n.y)};
  if (std::fabs(std::fabs(n.x) - 1) <= kAxisSnap) return {std::copysign(1.0f, n.x), 0};
  return n;
}

// The broad phase reports fixtures by their enlarged boxes, so each candidate gets an exact shape
// test here. A collider with several fixtures may be found several times; OverlapAreaAll removes
// the repeats.
class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(const b2PolygonShape& box, int layerMask) : box_(box), layerMask_(layerMask) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = ColliderOf(f);
    // The box's vertices are already in world space, so it is tested with no transform of its own.
    b2Transform identity;
    identity.SetIdentity();
    if (InLayers(*c, layerMask_) &&
        b2TestOverlap(&box_, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
      found.push_back(c);
    return true;
  }
  std::vector<Collider2D*> found;

 private:
  // Held by reference: the box must outlive the query.
  const b2PolygonShape& box_;
  int layerMask_;
};

class RayQuery : public b2RayCastCallback {
 public:
  explicit RayQuery(int layerMask) : layerMask_(layerMask) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    Collider2D* c = ColliderOf(f);
    if (!InLayers(*c, layerMask_)) return -1;  // ignore this fixture, go on
    // The distance stays 0 here because the ray's length is not known; RaycastAll fills it in from
    // the fraction.
    hits.push_back({c, c->attachedRigidbody(), ToVec(point), ToVec(normal), 0, fraction});
    return 1;  // keep going: the caller sorts and may want every hit
  }
  std::vector<RaycastHit2D> hits;

 private:
  int layerMask_;
};

// Goes by broad-phase boxes alone, without a shape test, so a body that is merely close may be
// woken too.
class WakeQuery : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
    return true;
  }
};

// Finds the fixtures of static and kinematic bodies that may touch a kinematic body's fixtures
// (the engine itself only pairs bodies when one of them is dynamic): one search for the whole
// body, whose fixtures are then tested against each find.
class KinematicNeighbourQuery : public b2QueryCallback {
 public:
  explicit KinematicNeighbourQuery(b2Body* own) : own_(own) {}
  bool ReportFixture(b2Fixture* other) override {
    b2Body* b = other->GetBody();
    if (b != own_ && b->GetType() != b2_dynamicBody) found.push_back(other);
    return true;
  }
  std::vector<b2Fixture*> found;

 private:
  b2Body* own_;
};

}  // namespace

// Records the engine's reports of shapes that start or stop touching, during its step or when
// shapes are destroyed; nothing is delivered from here.
class Physics2D::ContactRecorder : public b2ContactListener {
 public:
  explicit ContactRecorder(Ledger& ledger) : ledger_(ledger) {}
  void BeginContact(b2Contact* c) override { ledger_.Began(TouchOf(c)); }
  void EndContact(b2Contact* c) override { ledger_.Ended(TouchOf(c)); }

 private:
  // One sensor is enough to make the touch a trigger touch. The sample holds the engine's contact
  // pointer, not a copy of its points, so it can be read only while that contact exists.
  static Ledger::Touch TouchOf(b2Contact* c) {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    ContactSample sample{c};
    return Ledger::Ordered(a->id_, a, b->id_, b, fa->IsSensor() || fb->IsSensor(), &sample);
  }
  Ledger& ledger_;
};

namespace {
void AddCircle(Vec2 c, float r, DebugShape2D& out) {
  // Steps of 15 degrees; the first point is not repeated, since the outline is marked closed by
  // default.
  for (int i = 0; i < kCircleSegments; ++i) {
    float a = 2 * mathf::Pi * float(i) / kCircleSegments;
    out.points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
}
}  // namespace

// The recorder refers to ledger_ and the world points at the recorder. The members are declared in
// the order ledger, recorder, world, so destruction takes the world down first; keep that order.
Physics2D::Physics2D()
    : recorder_(std::make_unique<ContactRecorder>(ledger_)),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  world_->SetContactListener(recorder_.get());
  // A default definition gives a static body at the origin without rotation, so a world point is
  // also a local anchor on it. DistanceJoint2D relies on this when it passes connectedAnchor_
  // unchanged.
  b2BodyDef def;
  ground_ = world_->CreateBody(&def);
}

Physics2D::~Physics2D() {
  // Scenes are unloaded before systems go, so nothing should be left; if something is, it
  // must not touch the world after this.
  assert(bodies_.empty() && colliders_.empty() && joints_.empty() &&
         "physics components outlived the engine's scenes");
}

Vec2 Physics2D::gravity() const { return ToVec(world_->GetGravity()); }

void Physics2D::SetGravity(Vec2 g) {
  world_->SetGravity(ToEngine(g));
  // The engine does not integrate sleeping bodies, so without this they would ignore the new
  // gravity until something else woke them.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// --- the step -------------------------------------------------------------------------

bool Physics2D::Settled() {
  const uint64_t treeChanges = GameObject::TreeChangeCount();
  const bool settled = treeChanges == treeChangesSeen_ &&
                       bodiesMadeOrDeleted_ == bodiesMadeOrDeletedSeen_ &&
                       colliderEdits_ == colliderEditsSeen_;
  treeChangesSeen_ = treeChanges;
  bodiesMadeOrDeletedSeen_ = bodiesMadeOrDeleted_;
  colliderEditsSeen_ = colliderEdits_;
  return settled;
}

void Physics2D::SyncTransforms() {
  ++syncs_;
  // In a settled world a body whose transform was left alone since it and the body agreed has
  // nothing to catch up with (its activity, parent and life are as at the last sync), and
  // neither have the colliders that sit unchanged on its object. Bodies first: colliders on
  // children place themselves relative to their body's pose.
  const bool settled = Settled();
  for (Rigidbody2D::Slot& s : bodies_) {
    const bool alone = settled && s.body &&
                       !(s.root ? s.transform->ChangedHereSince(s.syncedAt)
                                : s.transform->ChangedSince(s.syncedAt));
    s.touched = !alone && s.rb->SyncFromTransform();
  }
  for (ColliderSlot& c : colliders_) {
    if (settled && c.follows != ColliderSlot::kNone && !bodies_[c.follows].touched) continue;
    c.follows = c.collider->Refresh() ? c.collider->placement_.rb->slot_ : ColliderSlot::kNone;
  }
  if (massesDirty_) {
    massesDirty_ = false;
    for (Rigidbody2D::Slot& s : bodies_) {
      if (!s.rb->massDirty_) continue;
      if (s.body)
        s.rb->ApplyMass();
      else
        massesDirty_ = true;  // once it has an engine body
    }
  }
  for (DistanceJoint2D* j : joints_) j->Refresh();
}

void Physics2D::FixedStep(float dt) {
  SyncTransforms();
  BeginStep(dt);
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  std::vector<b2Body*> kinematic;
  EndStep(kinematic);
  Deliver(ledger_.Update(KinematicTriggerTouches(kinematic)));
}

void Physics2D::BeginStep(float dt) {
  for (Rigidbody2D::Slot& s : bodies_) {
    if (!s.body) continue;
    if (s.hasMove) s.rb->BeginMove(dt);
    s.velocityBeforeStep = ToVec(s.body->GetLinearVelocity());
  }
}

// Pending kinematic moves end where they were sent, and moving bodies write their poses back.
// `kinematic` gets the kinematic bodies in the world.
void Physics2D::EndStep(std::vector<b2Body*>& kinematic) {
  for (Rigidbody2D::Slot& s : bodies_) {
    if (!s.body) continue;
    if (s.hasMove) s.rb->EndMove();
    b2Body* b = s.body;
    if (!b->IsEnabled()) continue;
    const b2BodyType type = b->GetType();
    if (type == b2_kinematicBody) kinematic.push_back(b);
    if (b->IsAwake() && type != b2_staticBody) WriteBack(s);
  }
}

void Physics2D::WriteBack(Rigidbody2D::Slot& s) {
  const b2Transform& xf = s.body->GetTransform();
  Transform& t = *s.transform;
  if (s.root && !t.ChangedHereSince(s.syncedAt) && TurnsAboutZOnly(s.syncedRotation)) {
    // The common case: a root left alone since it and the body last agreed holds that pose as
    // its local one, so it is written without reading it back.
    s.syncedPosition = {xf.p.x, xf.p.y, s.syncedPosition.z};
    s.syncedRotation = TurnAboutZ(xf.q.c, xf.q.s);
    t.SetPlainLocalPose(s.syncedPosition, s.syncedRotation);
  } else {
    SetWorldPose2D(t, {ToVec(xf.p), s.body->GetAngle() * mathf::Rad2Deg}, xf.q.c, xf.q.s);
    std::tie(s.syncedPosition, s.syncedRotation) = WorldPlacement(t);
  }
  s.syncedAt = Transform::ChangeStamp();
}

std::vector<Physics2D::Ledger::Touch> Physics2D::KinematicTriggerTouches(
    const std::vector<b2Body*>& kinematic) {
  std::vector<Ledger::Touch> out;
  for (b2Body* body : kinematic) {
    b2Fixture* first = body->GetFixtureList();
    if (!first) continue;
    b2AABB around = first->GetAABB(0);
    for (b2Fixture* f = first->GetNext(); f; f = f->GetNext()) around.Combine(f->GetAABB(0));
    KinematicNeighbourQuery query(body);
    world_->QueryAABB(&query, around);
    if (query.found.empty()) continue;
    for (b2Fixture* f = first; f; f = f->GetNext()) {
      Collider2D* a = ColliderOf(f);
      for (b2Fixture* other : query.found) {
        if (!f->IsSensor() && !other->IsSensor()) continue;
        // Two kinematic bodies find each other twice; the ledger merges the two reports.
        if (!b2TestOverlap(f->GetAABB(0), other->GetAABB(0)) ||
            !b2TestOverlap(f->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                           other->GetBody()->GetTransform()))
          continue;
        Collider2D* b = ColliderOf(other);
        out.push_back(Ledger::Ordered(a->id_, a, b->id_, b, true));
      }
    }
  }
  return out;
}

void Physics2D::Deliver(const std::vector<Ledger::Event>& events) {
  // Every message is made before the first callback runs: callbacks may change the world
  // (and destroy the engine contacts the samples point at).
  struct Message {
    Ref<Collider2D> self, other;
    Ref<GameObject> bodyObject;  // the body's object when the collider sits on a child
    bool begin, trigger;
    Collision2D collision;
  };
  std::vector<Message> messages;
  messages.reserve(events.size() * 2);
  // `sign` turns a direction from a to b into one towards `self`.
  auto side = [&](const Ledger::Event& e, Collider2D& self, Collider2D& other, float sign) {
    Rigidbody2D* ownBody = self.NearestBody();
    GameObject* bodyObject = BodyObjectAbove(self.gameObject(), ownBody);
    if (!AnyoneHears(self.gameObject(), bodyObject)) return;  // no behaviour to hear it
    Message m{&self, &other, bodyObject, e.begin, e.trigger, {}};
    if (!e.trigger) {
      Collision2D& c = m.collision;
      c.collider = &other;
      c.otherCollider = &self;
      c.rigidbody = other.NearestBody();
      c.gameObject = &other.gameObject();
      for (const ContactSample& sample : e.contacts) {
        b2WorldManifold manifold;
        sample.contact->GetWorldManifold(&manifold);
        // The engine's normal points from its first shape to its second.
        Vec2 normal = SnapToAxis(ToVec(manifold.normal)) * (sample.flipped ? -sign : sign);
        for (int i = 0; i < sample.contact->GetManifold()->pointCount; ++i)
          c.contacts.push_back({ToVec(manifold.points[i]), normal});
      }
      Vec2 mine = ownBody ? ownBody->slot().velocityBeforeStep : Vec2{};
      Vec2 theirs = c.rigidbody ? c.rigidbody->slot().velocityBeforeStep : Vec2{};
      c.relativeVelocity = mine - theirs;
    }
    messages.push_back(std::move(m));
  };
  for (const Ledger::Event& e : events) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) continue;  // one side was deleted: nothing to hand over
    side(e, *a, *b, -1);
    side(e, *b, *a, 1);
  }

  for (Message& m : messages) {
    auto call = [&](Behaviour& listener) {
      Collider2D* other = m.other.get();
      if (!other) return;
      if (m.trigger && m.begin) PhysicsCallbacks::TriggerEnter2D(listener, *other);
      if (m.trigger && !m.begin) PhysicsCallbacks::TriggerExit2D(listener, *other);
      if (!m.trigger && m.begin) PhysicsCallbacks::CollisionEnter2D(listener, m.collision);
      if (!m.trigger && !m.begin) PhysicsCallbacks::CollisionExit2D(listener, m.collision);
    };
    if (Collider2D* self = m.self.get()) ForEachPhysicsListener(self->gameObject(), call);
    if (GameObject* o = m.bodyObject.get()) ForEachPhysicsListener(*o, call);
  }
}

void Physics2D::WakeAround(b2Body* body) {
  WakeQuery wake;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    b2AABB box;
    // Computed from the body's pose at this moment, so one call wakes only the surroundings of
    // that pose, not those of a place the body has left.
    f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    world_->QueryAABB(&wake, box);
  }
}

void Physics2D::ForgetBody(Rigidbody2D& rb) {
  for (ColliderSlot& slot : colliders_) {
    Collider2D* c = slot.collider;
    if (c->built_ && c->placement_.rb == &rb) c->DropFixtures();
  }
  for (DistanceJoint2D* j : joints_)
    if (j->Uses(rb.body_)) j->Release();
}

// --- queries ---------------------------------------------------------------------------

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vec2 a, Vec2 b, int layerMask) {
  SyncTransforms();
  // The corners may come in any order; (4, 0) and (0, 2) give lo (0, 0) and hi (4, 2). This also
  // lets OverlapBoxAll take a negative size.
  Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
  Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  b2PolygonShape box;
  // A box without width or height would be a degenerate polygon, so the half sizes have a tiny
  // minimum and a single point can be queried.
  box.SetAsBox(std::max((hi.x - lo.x) * 0.5f, b2_epsilon),
               std::max((hi.y - lo.y) * 0.5f, b2_epsilon), ToEngine((lo + hi) * 0.5f), 0);
  box.m_radius = 0;  // exact edges: things that only touch the box from outside do not count
  OverlapQuery query(box, layerMask);
  b2AABB aabb{ToEngine(lo), ToEngine(hi)};
  world_->QueryAABB(&query, aabb);
  auto& found = query.found;
  // Sorting by id brings repeats of one collider together, as std::unique needs, and makes the
  // order independent of the engine's tree.
  std::sort(found.begin(), found.end(), [](auto* x, auto* y) { return x->id_ < y->id_; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, int layerMask) {
  return OverlapAreaAll(center - size * 0.5f, center + size * 0.5f, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  // Gathers every hit even though one is returned, because the engine reports them in no set
  // order; the first is the nearest after sorting.
  auto hits = RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                int layerMask) {
  SyncTransforms();
  Vec2 dir = direction.Normalized();
  distance = std::min(distance, kMaxRayDistance);
  // The engine needs a ray with some length. The negated test also refuses a NaN distance, which
  // std::min lets through.
  if (dir == Vec2{} || !(distance > 0)) return {};
  RayQuery query(layerMask);
  world_->RayCast(&query, ToEngine(origin), ToEngine(origin + dir * distance));
  auto& hits = query.hits;
  // Equal fractions fall back to the collider id, so ties come out in the same order each time.
  std::sort(hits.begin(), hits.end(), [](auto& x, auto& y) {
    return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->id_ < y.collider->id_;
  });
  // A collider made of several pieces is hit once, where the ray first meets it.
  std::vector<RaycastHit2D> unique;
  for (auto& h : hits) {
    bool seen = std::any_of(unique.begin(), unique.end(),
                            [&](auto& u) { return u.collider == h.collider; });
    if (seen) continue;
    // The direction has unit length, so the fraction scales the capped distance: 0.25 of a ray of
    // 10 is 2.5.
    h.distance = h.fraction * distance;
    unique.push_back(h);
  }
  return unique;
}

// --- debug overlay ---------------------------------------------------------------------

std::vector<DebugShape2D> Physics2D::DebugShapes() const {
  std::vector<DebugShape2D> shapes;
  for (const ColliderSlot& slot : colliders_) {
    for (const b2Fixture* f : slot.collider->fixtures_) {
      const b2Body* body = f->GetBody();
      if (!body->IsEnabled()) continue;
      const b2Transform& xf = body->GetTransform();
      DebugShape2D s;
      s.trigger = f->IsSensor();
      const b2Shape* shape = f->GetShape();
      if (shape->GetType() == b2Shape::e_circle) {
        auto* circle = static_cast<const b2CircleShape*>(shape);
        AddCircle(ToVec(b2Mul(xf, circle->m_p)), circle->m_radius, s);
      } else if (shape->GetType() == b2Shape::e_polygon) {
        auto* polygon = static_cast<const b2PolygonShape*>(shape);
        for (int i = 0; i < polygon->m_count; ++i)
          s.points.push_back(ToVec(b2Mul(xf, polygon->m_vertices[i])));
      } else if (shape->GetType() == b2Shape::e_edge) {
        auto* edge = static_cast<const b2EdgeShape*>(shape);
        s.points = {ToVec(b2Mul(xf, edge->m_vertex1)), ToVec(b2Mul(xf, edge->m_vertex2))};
        s.closed = false;
      }
      shapes.push_back(std::move(s));
    }
  }
  return shapes;
}

}  // namespace platform
