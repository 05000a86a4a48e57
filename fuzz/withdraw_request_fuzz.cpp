// A received withdrawal request mail, read the way hub-desk reads one.
#include "account/withdraw_request.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::log::SetQuiet(true);
  auto request = account::withdraw_request::Parse(fuzz::Text(data, size));
  // A refused mail always says why; a read one holds single lines only.
  if (!request && request.error().empty()) __builtin_trap();
  if (request)
    for (const auto* field : {&request->address, &request->balanceText, &request->moneyText})
      if (field->find('\n') != std::string::npos) __builtin_trap();
  return 0;
}
