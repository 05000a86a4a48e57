#pragma once
// Keeps a point of this object's Rigidbody2D at a distance from a point of another body, or
// from a fixed point of the world. As a rope (maxDistanceOnly) it only stops the two from
// moving apart. Changes take effect at the next physics step.
#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

class b2Body;
class b2Joint;

namespace platform {

class Physics2D;
class Rigidbody2D;

class DistanceJoint2D : public Component {
 public:
  DistanceJoint2D();
  ~DistanceJoint2D() override;

  // A disabled joint holds nothing. Default enabled.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // The other body; null (the default) ties this body to the world point connectedAnchor.
  Rigidbody2D* connectedBody() const { return connected_.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // Where the joint holds this body, in this object's own (scaled) space. Default (0, 0).
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 local);
  // In the connected body's own space, or a world point when there is no connected body.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 point);
  // The distance kept, in units. Setting it turns autoConfigureDistance off.
  float distance() const { return distance_; }
  void SetDistance(float distance);
  // When set (the default), the joint keeps the distance the two points have when it is made.
  bool autoConfigureDistance() const { return autoConfigure_; }
  void SetAutoConfigureDistance(bool on);
  // Rope: only the greatest distance is kept; the two may come closer. Default false.
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool on);

 private:
  friend class Physics2D;

  // Before a step: make, remake or remove the engine joint.
  void Refresh();
  void Release();
  bool Uses(const b2Body* body) const;
  void Changed() { dirty_ = true; }

  Physics2D& physics_;
  bool enabled_ = true;
  Ref<Rigidbody2D> connected_;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  float distance_ = 1;
  bool autoConfigure_ = true;
  bool maxDistanceOnly_ = false;

  b2Joint* joint_ = nullptr;
  b2Body* bodyA_ = nullptr;
  b2Body* bodyB_ = nullptr;
  bool dirty_ = true;
};

}  // namespace platform
