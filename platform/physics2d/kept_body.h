#pragma once
// The body a collider belongs to (the nearest one on its object or above), kept between steps: it
// is looked up again only when an object anywhere changed parents, a body was made or deleted,
// or the kept body is being destroyed. Shared by the 2D and 3D colliders.
#include <cstdint>

#include "platform/object/game_object.h"

namespace platform {

template <class Body>
class KeptBody {
 public:
  // The kept body, or what `find` says now when something may have changed; `bodiesMadeOrDeleted`
  // is the world's count of bodies made and deleted.
  template <class Find>
  Body* Get(uint64_t bodiesMadeOrDeleted, Find find) {
    const uint64_t reparents = GameObject::ReparentCount();
    if (known_ && reparents == reparents_ && bodiesMadeOrDeleted == bodies_ &&
        !(body_ && body_->destroying()))
      return body_;
    body_ = find();
    known_ = true;
    reparents_ = reparents;
    bodies_ = bodiesMadeOrDeleted;
    return body_;
  }

 private:
  Body* body_ = nullptr;
  bool known_ = false;
  uint64_t reparents_ = 0;  // GameObject::ReparentCount() when it was found
  uint64_t bodies_ = 0;     // the world's count of bodies made and deleted then
};

}  // namespace platform
