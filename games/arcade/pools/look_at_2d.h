#pragma once
// Turns an object, or a physics body, in the screen plane so that its +x axis lies along the
// line to a target, on the side that turns it by at most 90 degrees.
//
// Settled cases: a target exactly 90 degrees from the +x direction takes the +x axis straight
// to it (the angle becomes the direction to the target); a target at the object's own position
// gives no direction, so the angle is kept.
#include "platform/math/vec.h"
#include "platform/object/transform.h"
#include "platform/physics2d/rigidbody2d.h"

namespace games::pools {

// The new angle in degrees for an object at `position` turned `angle` degrees (counter-clockwise
// from +x) that looks at `target`.
float LookAt2DAngle(platform::Vec2 position, float angle, platform::Vec2 target);

// Sets the object's rotation about the viewer axis (its other angles kept).
void LookAt2D(platform::Transform& object, const platform::Transform& target);
// Sets the body's rotation.
void LookAt2D(platform::Rigidbody2D& body, const platform::Transform& target);

}  // namespace games::pools
