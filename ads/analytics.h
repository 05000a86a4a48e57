#pragma once
// Starts the analytics service and the social SDK when its object is created, and pauses the
// game while the social SDK covers it with its own screens.
#include "platform/object/behaviour.h"

namespace ads {

class Analytics : public platform::Behaviour {
 protected:
  void Awake() override;

 private:
  static void InitCallback();
  static void OnHide(bool isGameShown);
};

}  // namespace ads
