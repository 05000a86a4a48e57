/*
 * Builds a random script from a seed and turns scripts into text. Each round of MonkeyScript draws
 * a pause and a kind of action, appends the action's commands and then the pause, and adds their
 * estimated frames to a running total until it reaches the request. The order of the random draws
 * is part of the result: moving one changes the script that a seed gives.
 */
#include "app/monkey.h"

#include <sstream>

#include "platform/util/seeded_random.h"

namespace app {
namespace {

ScriptCommand Command(std::string verb, std::vector<std::string> args = {}) {
  ScriptCommand c;
  c.verb = std::move(verb);
  c.args = std::move(args);
  return c;
}

std::string Pixel(float v) { return std::to_string(int(v)); }

}  // namespace

std::vector<ScriptCommand> MonkeyScript(uint64_t seed, unsigned long long frames,
                                        platform::PixelSize screen) {
  platform::SeededRandom random{int32_t(seed)};
  auto x = [&] { return Pixel(random.Range(0.0f, float(screen.width))); };
  auto y = [&] { return Pixel(random.Range(0.0f, float(screen.height))); };
  std::vector<ScriptCommand> out;
  unsigned long long planned = 0;
  while (planned < frames) {
    const int pause = random.Range(1, 40);
    const float kind = random.Range(0.0f, 1.0f);
    if (kind < 0.55f) {  // a tap
      // Braces evaluate left to right, so x is drawn before y on every compiler.
      out.push_back(Command("press", {x(), y()}));
      out.push_back(Command("release"));
      planned += 2;
    } else if (kind < 0.75f) {  // a drag of up to half a second
      const float seconds = random.Range(0.05f, 0.5f);
      out.push_back(Command("drag", {x(), y(), x(), y(), std::to_string(seconds)}));
      // Counts 60 frames a second, cut to a whole number: a drag of 0.5 seconds adds 2 + 30 = 32.
      planned += 2 + (unsigned long long)(seconds * 60);
    } else if (kind < 0.92f) {  // a hold
      const int held = random.Range(10, 120);
      out.push_back(Command("press", {x(), y()}));
      out.push_back(Command("frames", {std::to_string(held)}));
      out.push_back(Command("release"));
      planned += 2 + held;
    } else {
      out.push_back(Command("key", {"back"}));
      planned += 2;
    }
    out.push_back(Command("frames", {std::to_string(pause)}));
    planned += pause;
  }
  // Numbered from 1, matching the lines that ScriptText writes for the same commands.
  for (size_t i = 0; i < out.size(); ++i) out[i].line = int(i) + 1;
  return out;
}

std::string ScriptText(const std::vector<ScriptCommand>& commands) {
  std::ostringstream text;
  for (const ScriptCommand& c : commands) {
    text << c.verb;
    for (const std::string& a : c.args) text << ' ' << a;
    text << '\n';
  }
  return text.str();
}

}  // namespace app
