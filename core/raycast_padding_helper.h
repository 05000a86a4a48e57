#pragma once
// A marker put on user-interface objects in the layout; it has no behaviour of its own.
#include "platform/object/behaviour.h"

namespace core {

class RaycastPaddingHelper : public platform::Behaviour {};

}  // namespace core
