// Pictures read from files (the profile picture, captured screens).
#include "fuzz/fuzz_support.h"
#include "platform/files/png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::ScratchFile("picture.png", data, size);
  platform::Png::Load(file.string());
  return 0;
}
