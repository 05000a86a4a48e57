// The remote configuration's JSON, read the way the analytics service reads it.
#include "fuzz/fuzz_support.h"
#include "platform/util/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto doc = platform::ParseJson(fuzz::Text(data, size));
  if (doc && doc->is_object())
    for (auto& [key, value] : doc->items())
      if (!value.is_string()) value.dump();
  return 0;
}
