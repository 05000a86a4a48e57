/*
 * Forwards these lookups to the owning object, so they need owner_ set: a component's constructor
 * must not call them.
 */
#include "platform/object/component.h"

#include "platform/object/game_object.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }

}  // namespace platform
