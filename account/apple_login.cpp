#include "account/apple_login.h"

#include "core/main_manager.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/util/log.h"

namespace account {

using namespace platform;

namespace {

std::string Reason(const SignInError& error) { return error.code + " " + error.description; }

}  // namespace

void AppleLogin::Start() {
  if (SignInService::IsSupported())
    service_ = SignInService::Create();
  else if (LoginButGO)
    LoginButGO->SetActive(false);
  InitializeLoginMenu();
}

void AppleLogin::Update() {
  if (service_) service_->Update();
}

void AppleLogin::InitializeLoginMenu() {
  if (!service_) return;
  // Set before the first request goes out. It captures nothing of this object, so it needs no Ref,
  // and it removes only the user id: the stored name and e-mail stay.
  service_->SetRevokedCallback([](const std::string& result) {
    log::Info("Received revoked callback " + result);
    Prefs::DeleteKey(kUserIdKey);
  });
  if (Prefs::HasKey(kUserIdKey))
    CheckCredentialStatusForUserId(Prefs::GetString(kUserIdKey));
  else
    AttemptQuickLogin();
}

void AppleLogin::CheckCredentialStatusForUserId(const std::string& appleUserId) {
  // The answer may come after the object is gone, so the callback holds a Ref and tests it before
  // calling LoadHub. The settings are static and can be changed either way.
  Ref<AppleLogin> self(*this);
  service_->GetCredentialState(
      appleUserId,
      [self](CredentialState state) {
        switch (state) {
          case CredentialState::Revoked:
          case CredentialState::NotFound:
            Prefs::DeleteKey(kUserIdKey);
            break;
          case CredentialState::Authorized:
            if (self) self->LoadHub();
            break;
          // A transferred account keeps its stored id and does not move on to the hub.
          case CredentialState::Transferred:
            break;
        }
      },
      [](const SignInError& error) {
        log::Warning("Error while trying to get credential state " + Reason(error));
      });
}

void AppleLogin::AttemptQuickLogin() {
  log::Info("AttemptQuickLogin1");
  Ref<AppleLogin> self(*this);
  service_->QuickLogin(
      [self](const std::optional<Credential>& credential) {
        log::Info("AttemptQuickLogin2");
        if (credential) {
          log::Info("AttemptQuickLogin3");
          // Only an account credential is stored. One of another kind, or none at all, writes
          // nothing, yet LoadHub below still runs for it.
          if (credential->isAccount) {
            Prefs::SetString(kUserIdKey, credential->userId);
            ApplyNameAndEmail(*credential);
          }
        }
        if (self) self->LoadHub();
      },
      [](const SignInError& error) { log::Warning("Quick Login Failed " + Reason(error)); });
}

void AppleLogin::SignInWithAppleButtonPressed() { SignInWithApple(); }

void AppleLogin::SignInWithApple() {
  if (!service_) return;
  Ref<AppleLogin> self(*this);
  service_->Login(
      [self](const Credential& credential) {
        Prefs::SetString(kUserIdKey, credential.userId);
        ApplyNameAndEmail(credential);
        if (self) self->LoadHub();
      },
      [](const SignInError& error) { log::Warning("Sign in with Apple failed " + Reason(error)); });
}

void AppleLogin::ApplyNameAndEmail(const Credential& credential) {
  // A platform that gives no name again leaves "You", so a later sign-in can still fill it.
  if (Prefs::GetString(kNameKey, "You") == "You" && !credential.fullName.empty())
    Prefs::SetString(kNameKey, credential.fullName);
  // A credential without an e-mail writes an empty text, which still counts as unset the next
  // time.
  if (Prefs::GetString(kEmailKey, "").empty()) Prefs::SetString(kEmailKey, credential.email);
}

void AppleLogin::LoadHub() {
  if (Engine::Current().scenes().activeIndex() == kHubScene) {
    OnSignedInHere.Invoke();
    return;
  }
  if (core::MainManager::instance)
    core::MainManager::instance->ChangeScene(kHubScene);
  else
    Engine::Current().scenes().LoadScene(kHubScene);
}

}  // namespace account
