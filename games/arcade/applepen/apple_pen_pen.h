#pragma once
// A thrown pen: touching a border ends the attempt on the result screen the score decides.
#include "platform/object/behaviour.h"

namespace games::applepen {

class ApplePen_Pen : public platform::Behaviour {
 public:
  // Tag of the colliders that end the attempt.
  static constexpr const char* kBorderTag = "border";

 protected:
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

}  // namespace games::applepen
