// The desktop sign-in's accounts file, read the way each sign-in request reads it.
#include "fuzz/fuzz_support.h"
#include "platform/services/local_account_provider.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::LocalAccountProvider provider(fuzz::ScratchFile("accounts.json", data, size));
  int answers = 0;
  auto error = [&](const platform::SignInError& e) {
    if (e.code.empty()) __builtin_trap();
    ++answers;
  };
  provider.GetCredentialState(
      "001.ada", [&](platform::CredentialState) { ++answers; }, error);
  provider.QuickLogin([&](const std::optional<platform::Credential>&) { ++answers; }, error);
  provider.Login(
      [&](const platform::Credential& c) {
        if (c.userId.empty()) __builtin_trap();
        ++answers;
      },
      error);
  provider.Update();
  // Every request is answered exactly once, whatever the file holds.
  if (answers != 3) __builtin_trap();
  return 0;
}
