#pragma once
// Sends the player to the app's store page.
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::boarddrift {

class RateManager : public platform::Behaviour {
 public:
  static platform::Ref<RateManager> instance;

  std::string androidAppStoreUrl, iOSAppStoreUrl;

  // Opens the store page with the platform's link opener.
  void rateGame();

 protected:
  void Awake() override { instance = this; }
};

}  // namespace games::boarddrift
