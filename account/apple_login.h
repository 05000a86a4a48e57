#pragma once
// Sign-in with the platform account: fills the player's name and e-mail once and goes on to the
// hub when the platform confirms the account. A returning player whose account is still
// authorised goes straight on; a revoked or unknown account is forgotten. Without a sign-in
// service on the device the button hides and nothing else happens.
#include <memory>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/services/sign_in_service.h"
#include "platform/util/event.h"

namespace account {

class AppleLogin : public platform::Behaviour {
 public:
  // Settings keys written here.
  static constexpr const char* kUserIdKey = "AppleUserId";
  static constexpr const char* kNameKey = "PlayerName";
  static constexpr const char* kEmailKey = "PlayerEmail";
  static constexpr int kHubScene = 1;

  // The sign-in button; hidden when the device has no sign-in service.
  platform::Ref<platform::GameObject> LoginButGO;
  // Raised instead of loading the hub when the hub is the scene that holds this object, so the
  // hub shows the new name without loading itself again and again.
  platform::Event<> OnSignedInHere;

  // Bound to the sign-in button.
  void SignInWithAppleButtonPressed();

 protected:
  void Start() override;
  void Update() override;

 private:
  void InitializeLoginMenu();
  void CheckCredentialStatusForUserId(const std::string& appleUserId);
  void SignInWithApple();
  void AttemptQuickLogin();
  // Stores the name and the e-mail of a credential, each only while it is still unset.
  static void ApplyNameAndEmail(const platform::Credential& credential);
  void LoadHub();

  std::unique_ptr<platform::SignInService> service_;
};

}  // namespace account
