// The deployment config file's text (key = value lines).
#include "fuzz/fuzz_support.h"
#include "platform/util/app_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::log::SetQuiet(true);
  platform::AppSettings settings = platform::AppSettings::Parse(fuzz::Text(data, size), "fuzz");
  settings.Get("HUB_MONEY_KEY");
  return 0;
}
