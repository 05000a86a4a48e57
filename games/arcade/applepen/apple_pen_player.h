#pragma once
// The thrower: a tap below the session's strip throws a pen straight up from the throw point.
// Any number of pens can be in flight; each one vanishes 1.5 s after its throw.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"
#include "platform/object/transform.h"

namespace games::applepen {

class ApplePen_Player : public platform::Behaviour {
 public:
  // Share of the screen height, from the bottom, where taps throw (the top fifth is left to
  // the session's controls).
  static constexpr float kTapAreaTop = 0.8f;
  // Game seconds a thrown pen lives.
  static constexpr float kPenLifetime = 1.5f;

  // The thrower of the running scene, set when it starts.
  static platform::Ref<ApplePen_Player> instance;

  // Layout values: throw strength (the pen's speed is this times the frame time), the pen
  // template and the throw point.
  int speedPen = 900;
  platform::Template penTemplate;
  platform::Ref<platform::Transform> positionPen;

  // Throws one pen now.
  void Throw();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool ThrowPressed() const;
};

}  // namespace games::applepen
