#pragma once
// A component with a life cycle, driven by the frame loop.
//
// Order of calls for one behaviour:
//   Awake      once, when its object is first active in the hierarchy (after the scene or
//              template that made it has set all values);
//   OnEnable   right after Awake, and each time it becomes enabled and active again;
//   Start      once, before its first Update (in the frame after it was made when made mid-frame);
//   FixedUpdate at 50 Hz of game time, Update and LateUpdate once a frame, while enabled and
//   active; OnDisable  when it stops being enabled and active (also before OnDestroy); OnDestroy
//   once, at the end of the frame in which it or its object was destroyed.
// Timed routines and delayed calls belong to the behaviour: they stop when it is destroyed or
// its object is deactivated, so nothing of a behaviour runs on while it is out of play.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/object/component.h"
#include "platform/routine/routine.h"

namespace platform {

struct Collision2D;
class Collider2D;
struct Collision3D;
class Collider3D;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  Behaviour* asBehaviour() final { return this; }

  // Starts a timed routine now: it runs up to its first wait before this call returns.
  RoutineHandle StartCoroutine(Routine routine);
  // Stops one routine; a finished or foreign handle is ignored.
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Calls fn after `delaySeconds` of game time.
  RoutineHandle Invoke(std::function<void()> fn, float delaySeconds);
  // Calls fn after `delaySeconds`, then every `rateSeconds` of game time.
  RoutineHandle InvokeRepeating(std::function<void()> fn, float delaySeconds, float rateSeconds);
  // Cancels every delayed call of this behaviour (routines started otherwise go on).
  void CancelInvoke();
  bool IsInvoking() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty defaults note that the behaviour has no such step, so the frame's passes skip it
  // from then on (an override must not call them).
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics callbacks, delivered between fixed steps on the main thread.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter(const Collision3D&) {}
  virtual void OnCollisionExit(const Collision3D&) {}
  virtual void OnTriggerEnter(Collider3D&) {}
  virtual void OnTriggerExit(Collider3D&) {}

 private:
  friend class Lifecycle;
  friend class PhysicsCallbacks;
  friend class Scheduler;
  static constexpr uint8_t kSkipUpdate = 1, kSkipFixedUpdate = 2, kSkipLateUpdate = 4;
  size_t lifecycleIndex_ = 0;  // place in the lifecycle's lists
  size_t unstartedIndex_ = 0;
  RoutineEntry* routines_ = nullptr;  // the last routine the scheduler holds for it
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

// Delivers physics callbacks to behaviours (the physics adapters call these).
class PhysicsCallbacks {
 public:
  static void CollisionEnter2D(Behaviour& b, const Collision2D& c) { b.OnCollisionEnter2D(c); }
  static void CollisionExit2D(Behaviour& b, const Collision2D& c) { b.OnCollisionExit2D(c); }
  static void TriggerEnter2D(Behaviour& b, Collider2D& c) { b.OnTriggerEnter2D(c); }
  static void TriggerExit2D(Behaviour& b, Collider2D& c) { b.OnTriggerExit2D(c); }
  static void CollisionEnter(Behaviour& b, const Collision3D& c) { b.OnCollisionEnter(c); }
  static void CollisionExit(Behaviour& b, const Collision3D& c) { b.OnCollisionExit(c); }
  static void TriggerEnter(Behaviour& b, Collider3D& c) { b.OnTriggerEnter(c); }
  static void TriggerExit(Behaviour& b, Collider3D& c) { b.OnTriggerExit(c); }
};

}  // namespace platform
