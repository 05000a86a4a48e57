#pragma once
// The platform account sign-in. A device either offers a service (IsSupported) or not; the
// feature makes one handle with Create and gives it a per-frame turn (Update), in which every
// answer and event is delivered, on the main thread like the rest of the frame.
//
// The desktop's service is LocalAccountProvider (an accounts file in the data folder), switched
// on by the HUB_SIGN_IN setting (see service_settings.h); tests put their own in with Provide.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

// An answer that failed: the authorisation error's code name ("Canceled", "Failed", "Unknown")
// and a description.
struct SignInError {
  std::string code;
  std::string description;
};

// What a sign-in answers with. An account credential also carries the full name (formatted as
// text) and the e-mail address, either of which may be empty when the platform does not give it
// again.
struct Credential {
  std::string userId;
  bool isAccount = true;
  std::string fullName;
  std::string email;
};

class SignInService {
 public:
  using OnError = std::function<void(const SignInError&)>;
  using Factory = std::function<std::unique_ptr<SignInService>()>;

  virtual ~SignInService() = default;

  // Delivers the answers and events that are due; call once per frame.
  virtual void Update() = 0;
  // Called with a result text when the platform revokes the signed-in account.
  virtual void SetRevokedCallback(std::function<void(const std::string&)> onRevoked) = 0;
  // The state of a user identifier's credential.
  virtual void GetCredentialState(const std::string& userId,
                                  std::function<void(CredentialState)> onState,
                                  OnError onError) = 0;
  // Reuses an existing authorisation without asking the player; answers with no credential when
  // there is none.
  virtual void QuickLogin(std::function<void(const std::optional<Credential>&)> onAnswer,
                          OnError onError) = 0;
  // Asks the player to sign in, requesting the full name and the e-mail address.
  virtual void Login(std::function<void(const Credential&)> onCredential, OnError onError) = 0;

  // Whether this device offers the service.
  static bool IsSupported();
  // A new handle; nullptr when the device offers none.
  static std::unique_ptr<SignInService> Create();
  // Chooses the device's service; an empty factory means the device has none (the default).
  static void Provide(Factory factory);
};

// "Revoked", "Authorized", "NotFound", "Transferred".
const char* ToString(CredentialState state);

}  // namespace platform
