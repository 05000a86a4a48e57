#pragma once
// The 3D physics world (Bullet underneath), stepped by the frame loop's fixed steps.
//
// Each fixed step: bodies and colliders catch up with what code changed since the last step
// (moved transforms teleport their bodies and static colliders, new or changed colliders are
// built); the world steps; dynamic bodies write their poses into their transforms; then the
// contacts that began or ended are delivered on the main thread.
//
// Which pairs report: solid pairs report collisions when
// at least one body is dynamic; triggers report overlaps with anything that has a body (a
// kinematic body meets static triggers too). Each begin and end is delivered once per pair, to
// every behaviour of both objects (and of the body's object when a collider sits on a child).
// A pair ends when the two separate or one is disabled, deactivated, made a trigger or solid,
// or destroyed; a collider already deleted gets no further callbacks.
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/vec.h"
#include "platform/physics2d/contact_ledger.h"
#include "platform/physics3d/collider3d.h"
#include "platform/physics3d/collision3d.h"
#include "platform/scene/engine.h"

class btBroadphaseInterface;
struct btCollisionAlgorithmCreateFunc;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace platform {

class Rigidbody;

struct RaycastHit {
  Collider3D* collider = nullptr;  // null when nothing was hit
  Rigidbody* rigidbody = nullptr;
  Vec3 point;
  Vec3 normal;  // the surface normal at the hit, facing the ray
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics3D : public EngineSystem {
 public:
  static constexpr int kAllLayers = -1;
  // Rays longer than this are cut to it.
  static constexpr float kMaxRayDistance = 100000;

  Physics3D();
  ~Physics3D() override;

  // The gravity of a fresh world.
  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

  // Units per second squared for every body that uses gravity. Default kDefaultGravity. It stays
  // as set across scene loads, so a 3D scene sets its own when it starts (ResetGravity when it
  // wants the default).
  Vec3 gravity() const;
  void SetGravity(Vec3 g);
  void ResetGravity() { SetGravity(kDefaultGravity); }

  // The first collider (triggers too) along the ray. Colliders that contain the origin are not
  // hit, so a ray cast from a ball's centre finds what lies below the ball.
  RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance = kMaxRayDistance,
                     int layerMask = kAllLayers);
  // Every collider along the ray, nearest first, one hit each.
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                     float maxDistance = kMaxRayDistance,
                                     int layerMask = kAllLayers);

  // Wireframes of every collider in the world (spheres as three circles).
  std::vector<DebugLine3D> DebugShapes() const;

  void FixedStep(float dt) override;

 private:
  friend class Rigidbody;
  friend class Collider3D;
  class World;
  // A contact point of a pair: the closest points on a and on b, the normal from a towards b.
  struct ContactSample {
    Vec3 onA, onB;
    Vec3 normal;
    float separation = 0;
    void Flip() {
      std::swap(onA, onB);
      normal = -normal;
    }
  };
  using Ledger = ContactLedger<Collider3D, ContactSample>;

  void SyncTransforms();
  // Before a query: the engine's bounds of the bodies that moved since it last worked them out.
  void UpdateStaleBounds();
  std::vector<Ledger::Touch> CollectTouches() const;
  void Deliver(const std::vector<Ledger::Event>& events);
  // Wakes sleeping bodies near a static object that code moved or made.
  void WakeAround(btCollisionObject& object);
  // The collider an engine object (and child shape index) stands for.
  static Collider3D* ColliderOf(const btCollisionObject* object, int childIndex);
  uint64_t NextId() { return nextId_++; }

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> triggerPairs_;  // sphere-box
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider3D*> colliders_;
  uint64_t bodiesMadeOrDeleted_ = 0;  // colliders keep the body they found until it changes
  Ledger ledger_;
  uint64_t nextId_ = 1;
};

}  // namespace platform
