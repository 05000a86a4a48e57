#include "platform/physics3d/physics3d.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/physics_listeners.h"
#include "platform/physics3d/bullet_glue.h"
#include "platform/physics3d/rigidbody.h"

namespace platform {
using namespace bullet;

namespace {
constexpr float kAxisSnap = 1e-4f;

// Engine rounding leaves normals like (1e-7, 0.99999994, 0); games compare them with exact axes.
Vec3 SnapToAxis(Vec3 n) {
  // The sign survives the snap: (0.001, -0.9999995, 0) becomes (0, -1, 0). A unit vector can have
  // only one component this close to 1, so the order of the three tests doesn't matter for it.
  if (std::fabs(std::fabs(n.y) - 1) <= kAxisSnap) return {0, std::copysign(1.0f, n.y), 0};
  if (std::fabs(std::fabs(n.x) - 1) <= kAxisSnap) return {std::copysign(1.0f, n.x), 0, 0};
  if (std::fabs(std::fabs(n.z) - 1) <= kAxisSnap) return {0, 0, std::copysign(1.0f, n.z)};
  return n;
}

bool InLayers(const Collider3D& c, int layerMask) {
  int layer = c.gameObject().layer;
  // The range test must come first, because shifting by a negative count or by 32 and more is
  // undefined. As unsigned, kAllLayers (-1) has all 32 bits set and lets layers 0 to 31 through.
  return layer >= 0 && layer < 32 && (unsigned(layerMask) >> layer & 1u);
}

// Groups and masks, and never a body against its own triggers.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // Both sides must accept each other. Bullet drops its own group and mask test once a filter
    // callback is set, so it has to be repeated here.
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    // Rigidbody::Body stores its id as the user index; objects with equal indexes never become a
    // pair.
    return oa->getUserIndex() != ob->getUserIndex();
  }
};

// The dispatcher's default distance at which a shape's contacts are kept: the reach of its
// bounding sphere times the world's threshold. Worked out directly for boxes and spheres (the
// engine computes their bounds for it).
btScalar BreakingDistance(const btCollisionShape& shape) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin().length() *
             gContactBreakingThreshold;
    case SPHERE_SHAPE_PROXYTYPE:
      return static_cast<const btSphereShape&>(shape).getRadius() * btSqrt(btScalar(3)) *
             gContactBreakingThreshold;
    default:
      return shape.getContactBreakingThreshold(gContactBreakingThreshold);
  }
}

// Whether a pair with a trigger in it lies too far apart for the engine to keep a contact (the
// engine's bounds hold the shapes, so the gap between them is at most the shapes' distance).
bool TriggerPairApart(const btBroadphasePair& pair) {
  const btBroadphaseProxy& p0 = *pair.m_pProxy0;
  const btBroadphaseProxy& p1 = *pair.m_pProxy1;
  btScalar gap = 0;
  for (int i = 0; i < 3; ++i)
    gap = std::max({gap, p0.m_aabbMin[i] - p1.m_aabbMax[i], p1.m_aabbMin[i] - p0.m_aabbMax[i]});
  if (gap <= 0) return false;
  auto* a = static_cast<const btCollisionObject*>(p0.m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(p1.m_clientObject);
  if (a->hasContactResponse() && b->hasContactResponse()) return false;
  // The smaller of the two is kept, as the dispatcher does; a hundredth to spare for rounding.
  const btScalar keep =
      std::min(BreakingDistance(*a->getCollisionShape()), BreakingDistance(*b->getCollisionShape()));
  return gap > keep * btScalar(1.01);
}

// The engine tests every pair the broadphase holds, and a trigger's bounds overlap those of its
// neighbours (a path of tiles). A trigger pair it has not yet looked at and that lies apart
// cannot touch: it is left until it comes near. Pairs the engine has looked at go to it as ever,
// so it keeps and ends their contacts as before, and what touches is the same.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
  if (!pair.m_algorithm && TriggerPairApart(pair)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// A pair with a trigger in it only tells whether the two touch (triggers get no contact points),
// and the engine's own test of a sphere against a box tells that from the same rounded box as
// its general convex test, for a small part of the cost: the general one solves a sphere deep in
// a box (a ball inside a tile's trigger) by an iterative penetration search every step. Solid
// pairs keep the general test that every game's contacts are tuned on.
class SphereBoxForTriggers : public btCollisionAlgorithmCreateFunc {
 public:
  SphereBoxForTriggers(btCollisionAlgorithmCreateFunc* general, bool boxFirst) : general_(general) {
    sphereBox_.m_swapped = boxFirst;
  }
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    if (a->getCollisionObject()->hasContactResponse() &&
        b->getCollisionObject()->hasContactResponse())
      return general_->CreateCollisionAlgorithm(info, a, b);
    return sphereBox_.CreateCollisionAlgorithm(info, a, b);
  }

 private:
  btCollisionAlgorithmCreateFunc* general_;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_;
};

struct WakeCallback : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // activate(true) skips Bullet's own check for static and kinematic objects, so that check is
    // made here.
    if (!o->isStaticOrKinematicObject()) o->activate(true);
    return true;
  }
};

// The engine's saveKinematicState for one body, or what it would set again: the velocities kept
// for this pose, worked out when the body stood there through an earlier step.
void SaveKinematicState(btRigidBody& body, std::unique_ptr<KinematicRest>& rest, btScalar dt) {
  const btTransform& pose = body.getWorldTransform();
  const bool still = Same(body.getInterpolationWorldTransform(), pose);
  if (still && rest && rest->dt == dt && Same(rest->pose, pose)) {
    if (!Same(body.getLinearVelocity(), rest->linear)) body.setLinearVelocity(rest->linear);
    if (!Same(body.getAngularVelocity(), rest->angular)) body.setAngularVelocity(rest->angular);
    body.setInterpolationLinearVelocity(rest->linear);
    body.setInterpolationAngularVelocity(rest->angular);
    return;
  }
  body.saveKinematicState(dt);
  if (!still) return rest.reset();
  if (!rest) rest = std::make_unique<KinematicRest>();
  *rest = {pose, dt, body.getLinearVelocity(), body.getAngularVelocity()};
}
}  // namespace

// Before each step the engine works out the bounds of every object; most of ours have not moved
// since it last did (a path of tiles), so only those that may have are brought up to date, in
// the engine's order: dynamic bodies (their bounds reach to where they are heading), and the
// bodies and colliders added or moved by hand since.
class Physics3D::World : public btDiscreteDynamicsWorld {
 public:
  World(btCollisionDispatcher* dispatcher, btBroadphaseInterface* broadphase,
        btSequentialImpulseConstraintSolver* solver, btCollisionConfiguration* config)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {}

  // Before a step the engine works out each kinematic body's velocities from its move since the
  // last step. A body that stands still (a path of tiles) gets the same ones at every step, so
  // they are worked out once for its pose and then kept.
  void saveKinematicState(btScalar dt) override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
      if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
        SaveKinematicState(*body, static_cast<Rigidbody*>(body->getUserPointer())->kinematicRest_,
                           dt);
    }
  }

  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* o = m_collisionObjects[i];
      bool& stale = o->getUserIndex2() == kBodyLink
                        ? static_cast<Rigidbody*>(o->getUserPointer())->boundsStale_
                        : static_cast<Collider3D*>(o->getUserPointer())->boundsStale_;
      if (stale || !o->isStaticOrKinematicObject()) updateSingleAabb(o);
      stale = false;
    }
  }
};

Physics3D::Physics3D()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<World>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                     config_.get())) {
  world_->setGravity(btVector3(kDefaultGravity.x, kDefaultGravity.y, kDefaultGravity.z));
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  dispatcher_->setNearCallback(NearCallback);
  for (bool boxFirst : {false, true}) {
    const int first = boxFirst ? BOX_SHAPE_PROXYTYPE : SPHERE_SHAPE_PROXYTYPE;
    const int second = boxFirst ? SPHERE_SHAPE_PROXYTYPE : BOX_SHAPE_PROXYTYPE;
    auto& create = triggerPairs_.emplace_back(std::make_unique<SphereBoxForTriggers>(
        config_->getCollisionAlgorithmCreateFunc(first, second), boxFirst));
    dispatcher_->registerCollisionCreateFunc(first, second, create.get());
  }
}

Physics3D::~Physics3D() {
  // A Rigidbody destroyed later would still reach through its physics_ reference to leave the
  // world and bodies_, by then gone.
  assert(bodies_.empty() && colliders_.empty() &&
         "physics components outlived the engine's scenes");
}

Vec3 Physics3D::gravity() const { return ToVec(world_->getGravity()); }

void Physics3D::SetGravity(Vec3 g) {
  world_->setGravity(ToBt(g));  // also given to every body that uses it
  for (Rigidbody* rb : bodies_)
    if (rb->body_) rb->body_->activate(true);
}

// --- the step -------------------------------------------------------------------------

void Physics3D::SyncTransforms() {
  // Bodies first: child colliders place themselves relative to their body's pose.
  for (Rigidbody* rb : bodies_) rb->SyncFromTransform();
  for (Collider3D* c : colliders_) c->Refresh();
}

void Physics3D::FixedStep(float dt) {
  SyncTransforms();
  for (Rigidbody* rb : bodies_) {
    if (!rb->body_) continue;
    rb->ApplyDrag(dt);
    rb->velocityBeforeStep_ = rb->velocity();
  }
  world_->stepSimulation(dt, 0);  // exactly one step of dt
  for (Rigidbody* rb : bodies_) {
    if (!rb->body_) continue;
    rb->boundsStale_ = rb->inWorld_ && !rb->kinematic_;  // the step moved it after its bounds
    rb->EndStep();
  }
  Deliver(ledger_.Update(CollectTouches()));
}

Collider3D* Physics3D::ColliderOf(const btCollisionObject* object, int childIndex) {
  // The second user index tells which type the user pointer holds; a cast to the wrong one would
  // be undefined. For a body the child index then picks the collider, and the result may be null.
  if (object->getUserIndex2() == kBodyLink)
    return static_cast<Rigidbody*>(object->getUserPointer())->ChildCollider(childIndex);
  return static_cast<Collider3D*>(object->getUserPointer());
}

std::vector<Physics3D::Ledger::Touch> Physics3D::CollectTouches() const {
  std::vector<Ledger::Touch> touches;
  int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* oa = m->getBody0();
    const btCollisionObject* ob = m->getBody1();
    // A compound drops a child resting at exactly zero distance from its test for a step now
    // and then; such pairs end only after two steps apart.
    bool blinks = oa->getCollisionShape()->isCompound() || ob->getCollisionShape()->isCompound();
    // Makes one touch per contact point, so a pair resting on four points adds four. Bullet also
    // keeps manifolds for pairs whose boxes merely overlap; those have no points and add nothing.
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      Collider3D* a = ColliderOf(oa, p.m_index0);
      Collider3D* b = ColliderOf(ob, p.m_index1);
      if (!a || !b) continue;
      // One trigger is enough to make the pair a trigger pair. It passes no sample, and Deliver
      // fills in no collision details for it.
      bool trigger = a->isTrigger_ || b->isTrigger_;
      // The engine's normal points from body 1 towards body 0; the ledger wants a to b.
      ContactSample sample{ToVec(p.getPositionWorldOnA()), ToVec(p.getPositionWorldOnB()),
                           SnapToAxis(-ToVec(p.m_normalWorldOnB)), p.getDistance()};
      touches.push_back(
          Ledger::Ordered(a->id_, a, b->id_, b, trigger, trigger ? nullptr : &sample));
      touches.back().lingers = blinks;
    }
  }
  return touches;
}

void Physics3D::Deliver(const std::vector<Ledger::Event>& events) {
  // Every message is made before the first callback runs: callbacks may change the world.
  struct Message {
    Ref<Collider3D> self, other;
    Ref<GameObject> bodyObject;  // the body's object when the collider sits on a child
    bool begin, trigger;
    Collision3D collision;
  };
  std::vector<Message> messages;
  auto side = [&](const Ledger::Event& e, Collider3D& self, Collider3D& other, bool isA) {
    Rigidbody* ownBody = self.attachedRigidbody();
    GameObject* bodyObject = BodyObjectAbove(self.gameObject(), ownBody);
    if (!AnyoneHears(self.gameObject(), bodyObject)) return;  // no behaviour to hear it
    Message m{&self, &other, bodyObject, e.begin, e.trigger, {}};
    if (!e.trigger) {
      Collision3D& c = m.collision;
      c.collider = &other;
      c.otherCollider = &self;
      c.rigidbody = other.attachedRigidbody();
      c.gameObject = &other.gameObject();
      // Each side gets the point on its own surface (where a landing leaves its mark).
      for (const ContactSample& p : e.contacts)
        c.contacts.push_back({isA ? p.onA : p.onB, isA ? -p.normal : p.normal, p.separation});
      Vec3 mine = ownBody ? ownBody->velocityBeforeStep_ : Vec3{};
      Vec3 theirs = c.rigidbody ? c.rigidbody->velocityBeforeStep_ : Vec3{};
      c.relativeVelocity = mine - theirs;
    }
    messages.push_back(std::move(m));
  };
  for (const Ledger::Event& e : events) {
    Collider3D* a = e.a.get();
    Collider3D* b = e.b.get();
    if (!a || !b) continue;  // one side was deleted: nothing to hand over
    side(e, *a, *b, true);
    side(e, *b, *a, false);
  }

  for (Message& m : messages) {
    auto call = [&](Behaviour& listener) {
      Collider3D* other = m.other.get();
      if (!other) return;
      if (m.trigger && m.begin) PhysicsCallbacks::TriggerEnter(listener, *other);
      if (m.trigger && !m.begin) PhysicsCallbacks::TriggerExit(listener, *other);
      if (!m.trigger && m.begin) PhysicsCallbacks::CollisionEnter(listener, m.collision);
      if (!m.trigger && !m.begin) PhysicsCallbacks::CollisionExit(listener, m.collision);
    };
    if (Collider3D* self = m.self.get()) ForEachPhysicsListener(self->gameObject(), call);
    if (GameObject* o = m.bodyObject.get()) ForEachPhysicsListener(*o, call);
  }
}

void Physics3D::WakeAround(btCollisionObject& object) {
  btVector3 lo, hi;
  // Works on bounding boxes, so bodies that are near but not touching are woken too.
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  WakeCallback wake;
  broadphase_->aabbTest(lo, hi, wake);
}

// --- queries ---------------------------------------------------------------------------

void Physics3D::UpdateStaleBounds() {
  // Colliders with objects of their own update theirs as they move (one just made has bounds
  // without the contact margin, which hold its shape all the same: the step adds the margin);
  // every other bound is as the world would work it out now.
  for (Rigidbody* rb : bodies_) {
    if (rb->boundsStale_ && rb->inWorld_) world_->updateSingleAabb(rb->body_.get());
    rb->boundsStale_ = false;
  }
}

namespace {
struct RayQuery : btCollisionWorld::RayResultCallback {
  using Lookup = Collider3D* (*)(const btCollisionObject*, int);
  // The lookup comes in as a function pointer because ColliderOf is private to Physics3D;
  // RaycastAll, a member, can hand it over.
  RayQuery(Lookup colliderOf, int layerMask) : colliderOf(colliderOf), layerMask(layerMask) {}
  // Bodies without solid colliders have an empty mask and nothing to hit.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Replaces Bullet's group test. Layers are checked per hit instead, because one body's
    // colliders can sit on objects in different layers.
    return proxy->m_collisionFilterMask != 0;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For a compound Bullet puts the child's index in m_triangleIndex. A lone sphere comes without
    // shape info, and -1 makes ChildCollider return the only collider.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider3D* c = colliderOf(r.m_collisionObject, child);
    if (c && InLayers(*c, layerMask)) {
      btVector3 n = normalInWorld
                        ? r.m_hitNormalLocal
                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      hits.push_back({c, r.m_hitFraction, ToVec(n.normalized())});
    }
    return m_closestHitFraction;  // keep looking along the whole ray
  }
  struct Hit {
    Collider3D* collider;
    float fraction;
    Vec3 normal;
  };
  Lookup colliderOf;
  int layerMask;
  std::vector<Hit> hits;
};
}  // namespace

RaycastHit Physics3D::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
  // Needs the full list: the nearest engine hit may be a collider around the origin, which
  // RaycastAll drops.
  auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
  return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> Physics3D::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                              int layerMask) {
  SyncTransforms();
  UpdateStaleBounds();  // moved objects are found where they are now
  Vec3 dir = direction.Normalized();
  float length = std::min(maxDistance, kMaxRayDistance);
  if (dir == Vec3{} || !(length > 0)) return {};
  Vec3 to = origin + dir * length;
  RayQuery query(&Physics3D::ColliderOf, layerMask);
  world_->rayTest(ToBt(origin), ToBt(to), query);
  std::sort(query.hits.begin(), query.hits.end(), [](auto& x, auto& y) {
    return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->id_ < y.collider->id_;
  });
  std::vector<RaycastHit> out;
  for (auto& h : query.hits) {
    bool seen =
        std::any_of(out.begin(), out.end(), [&](auto& o) { return o.collider == h.collider; });
    if (seen || h.collider->Contains(h.collider->WorldShapePose(), origin)) continue;
    out.push_back({h.collider, h.collider->attachedRigidbody(),
                   origin + dir * (length * h.fraction), h.normal, length * h.fraction});
  }
  return out;
}

// --- debug overlay ---------------------------------------------------------------------

std::vector<DebugLine3D> Physics3D::DebugShapes() const {
  std::vector<DebugLine3D> lines;
  for (const Collider3D* c : colliders_)
    if (c->mode_ != Collider3D::Mode::None) c->AddDebugLines(c->WorldShapePose(), lines);
  return lines;
}

}  // namespace platform
