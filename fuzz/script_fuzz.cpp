// The automation script parser.
#include "app/script_runner.h"
#include "fuzz/fuzz_support.h"

// Feeds arbitrary bytes as text to the script parser and discards the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)app::ScriptRunner::Parse(std::string(fuzz::Text(data, size)), "fuzz.txt");
  return 0;
}
