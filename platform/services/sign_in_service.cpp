/*
 * Keeps one factory for the whole program: Provide replaces it, IsSupported tests it and Create
 * calls it for a new handle.
 */
#include "platform/services/sign_in_service.h"

#include "platform/util/static_reset.h"

namespace platform {
namespace {

SignInService::Factory& CurrentFactory() {
  static SignInService::Factory factory;
  return factory;
}

// Exists for its initialiser, which registers the reset while the program's statics are set up.
const bool staticsRegistered = OnAppRestart([] { CurrentFactory() = nullptr; });

}  // namespace

bool SignInService::IsSupported() { return bool(CurrentFactory()); }

std::unique_ptr<SignInService> SignInService::Create() {
  // Calling an empty std::function would throw, so a missing factory is answered with nullptr.
  return CurrentFactory() ? CurrentFactory()() : nullptr;
}

void SignInService::Provide(Factory factory) { CurrentFactory() = std::move(factory); }

const char* ToString(CredentialState state) {
  switch (state) {
    case CredentialState::Revoked:
      return "Revoked";
    case CredentialState::Authorized:
      return "Authorized";
    case CredentialState::NotFound:
      return "NotFound";
    case CredentialState::Transferred:
      return "Transferred";
  }
  return "Unknown";
}

}  // namespace platform
