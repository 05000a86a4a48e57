#pragma once
// The 2D physics world (Box2D underneath), stepped by the frame loop's fixed steps.
//
// Each fixed step: bodies and colliders catch up with what code changed since the last step
// (moved transforms teleport their bodies, new or changed colliders are built); the world
// steps; moving bodies write their poses into their transforms (x, y and the angle about z);
// then the contacts that began or ended are delivered on the main thread.
//
// Which pairs report: solid pairs report collisions when
// at least one body is dynamic; triggers report overlaps with anything that has a body, and a
// kinematic body meets static and kinematic triggers too. Each begin and end is delivered
// once per pair, to every behaviour of both objects (and of the body's object when a collider
// sits on a child). A pair ends when the two separate or one of them is disabled, deactivated,
// made a trigger or solid, or destroyed; a collider already deleted gets no further callbacks.
#include <memory>
#include <vector>

#include "platform/math/vec.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/contact_ledger.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/scene/engine.h"

class b2World;
class b2Body;
class b2Contact;
class b2ContactListener;

namespace platform {

class Collider2D;
class DistanceJoint2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // null when nothing was hit
  Rigidbody2D* rigidbody = nullptr;
  Vec2 point;
  Vec2 normal;  // the surface normal at the hit, facing the ray
  float distance = 0;
  float fraction = 0;  // of the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

// One collider outline in world space, for a debug overlay.
struct DebugShape2D {
  std::vector<Vec2> points;
  bool closed = true;  // false for edge segments
  bool trigger = false;
};

class Physics2D : public EngineSystem {
 public:
  static constexpr int kAllLayers = -1;
  // Rays longer than this are cut to it.
  static constexpr float kMaxRayDistance = 100000;

  Physics2D();
  ~Physics2D() override;

  // Units per second squared for every body (times its gravity scale). Default (0, -9.81).
  Vec2 gravity() const;
  void SetGravity(Vec2 g);

  // Every collider (triggers too) that overlaps the axis-aligned box with corners a and b,
  // in creation order. Only objects whose layer is in `layerMask` count.
  std::vector<Collider2D*> OverlapAreaAll(Vec2 a, Vec2 b, int layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, int layerMask = kAllLayers);
  // The first collider along the ray. Colliders that contain the origin are not hit.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                       int layerMask = kAllLayers);
  // Every collider along the ray, nearest first, one hit each.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                       float distance = kMaxRayDistance,
                                       int layerMask = kAllLayers);

  // World outlines of every collider in the world (circles as 24-gons).
  std::vector<DebugShape2D> DebugShapes() const;

  void FixedStep(float dt) override;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class DistanceJoint2D;
  // An engine contact of a pair; its points are read only when the pair begins.
  struct ContactSample {
    b2Contact* contact = nullptr;
    bool flipped = false;  // the pair's a is the engine's second shape
    void Flip() { flipped = !flipped; }
    bool operator==(const ContactSample&) const = default;
  };
  using Ledger = ReportedContactLedger<Collider2D, ContactSample>;
  class ContactRecorder;

  // A collider in the world's order, and the body whose transform it waits for.
  struct ColliderSlot {
    static constexpr size_t kNone = size_t(-1);
    Collider2D* collider;
    // The place in bodies_ of the body it sits on unchanged (Collider2D::Refresh said so at the
    // last sync), or kNone: it is looked at every sync.
    size_t follows = kNone;
  };

  // Brings the world up to date with the objects (also done before every query).
  void SyncTransforms();
  // Whether no object changed parent or activity or was marked destroyed, no body was made or
  // deleted and no collider setting changed since the last sync; remembers the counts.
  bool Settled();
  // The step's passes over the bodies.
  void BeginStep(float dt);
  void EndStep(std::vector<b2Body*>& kinematic);
  // Writes a moving body's pose into its transform.
  static void WriteBack(Rigidbody2D::Slot& s);
  // The triggers these kinematic bodies overlap, which the engine does not report.
  std::vector<Ledger::Touch> KinematicTriggerTouches(const std::vector<b2Body*>& kinematic);
  void Deliver(const std::vector<Ledger::Event>& events);
  // Wakes the dynamic bodies near `body`, which was moved by hand.
  void WakeAround(b2Body* body);
  // A body is going away: colliders and joints on it let go first.
  void ForgetBody(Rigidbody2D& rb);

  Ledger ledger_;
  std::unique_ptr<b2ContactListener> recorder_;  // feeds the ledger the engine's reports
  std::unique_ptr<b2World> world_;
  b2Body* ground_;  // the world end of joints without a connected body
  std::vector<Rigidbody2D::Slot> bodies_;  // in the order the bodies were made
  std::vector<ColliderSlot> colliders_;    // in the order the colliders were made
  std::vector<DistanceJoint2D*> joints_;
  uint64_t nextColliderId_ = 1;
  uint64_t bodiesMadeOrDeleted_ = 0;  // colliders keep the body they found until it changes
  uint64_t colliderEdits_ = 0;        // changes of a collider's settings (enabled, shape)
  bool massesDirty_ = false;          // some body may wait for its mass data
  uint64_t syncs_ = 0;  // SyncTransforms calls so far: what a body works out once per sync
  // The counts Settled() compares, as of the last sync.
  uint64_t treeChangesSeen_ = 0;
  uint64_t bodiesMadeOrDeletedSeen_ = 0;
  uint64_t colliderEditsSeen_ = 0;
};

}  // namespace platform
