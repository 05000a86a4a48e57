/*
 * Turns the command-line words into an AppOptions in one pass from left to right, then settles the
 * options that depend on each other. The first bad word ends the parse with error set and nothing
 * returned; a repeated option keeps its last value. Numbers and sizes go through two strict
 * helpers that refuse leftover characters.
 */
#include "app_options.h"

#include <charconv>

namespace app {
namespace {

// The whole text has to be the number: from_chars stops at the x of "12x", so end falls short and
// the result is false. Empty text and values too large for T fail through ec, and a minus sign is
// refused for unsigned types.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because the second
// part is not a number. Each side must be 1 to 8192.
bool ParseSize(const std::string& text, platform::PixelSize& out) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), out.width) && ParseNumber(text.substr(x + 1), out.height) &&
         out.width > 0 && out.height > 0 && out.width <= 8192 && out.height <= 8192;
}

}  // namespace

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moving i on makes the loop skip the value it has just taken.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fast") {
      o.fast = true;
    } else if (a == "--software") {
      o.software = true;
    } else if (a == "--physics-debug") {
      o.physicsDebug = true;
    } else if (a == "--stand-ins") {
      o.standIns = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--clock") {
      if (!value(o.clock)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--record") {
      if (!value(o.record)) return std::nullopt;
    } else if (a == "--seed") {
      unsigned long long seed = 0;
      if (!value(v)) return std::nullopt;
      // The comma operator sets error first and then returns nullopt, as in the other checks of
      // this form.
      if (!ParseNumber(v, seed))
        return error = "--seed needs a whole number, not " + v, std::nullopt;
      o.seed = seed;
    } else if (a == "--monkey") {
      unsigned long long seed = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, seed))
        return error = "--monkey needs a whole number, not " + v, std::nullopt;
      o.monkey = seed;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.frames))
        return error = "--frames needs a count, not " + v, std::nullopt;
    } else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      // scene is a signed int, so "-1" parses and needs its own test.
      if (!ParseNumber(v, o.scene) || o.scene < 0)
        return error = "--scene needs a build index, not " + v, std::nullopt;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.size)) return error = "--size needs WIDTHxHEIGHT, not " + v, std::nullopt;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // monkey is an optional, so this asks whether the option was given; a seed of 0 counts.
  if (o.monkey && !o.script.empty())
    return error = "--monkey and --script exclude each other", std::nullopt;
  if (o.monkey) {
    // A soak run replays exactly: the same seed for every draw and a fixed start time.
    if (!o.seed) o.seed = o.monkey;
    if (o.clock.empty()) o.clock = kMonkeyClock;
    // 0 would mean no limit; a soak run gets an end even with --frames 0.
    if (o.frames == 0) o.frames = kMonkeyFrames;
  }
  return o;
}

// The defaults in this text are typed by hand and must be kept in step with kMonkeyFrames and the
// initial values in AppOptions.
std::string Usage() {
  return "usage: hub [options]\n"
         "  --data-dir DIR      persistent data folder\n"
         "  --clock TIME        start time, ISO UTC (2024-05-01T12:00:00Z)\n"
         "  --seed N            engine random seed\n"
         "  --headless          no window and no sound device\n"
         "  --fast              run frames as fast as possible (each counts 1/60 s)\n"
         "  --frames N          stop after N frames\n"
         "  --screenshot FILE   write the last frame as a PNG when the app ends\n"
         "  --script FILE       run an automation script (see README)\n"
         "  --record FILE       write what you do in the window as a script that replays it\n"
         "  --monkey SEED       soak run: a seeded random player taps, drags, holds and presses\n"
         "                      back for --frames frames (default 100000); a wallet that goes\n"
         "                      negative or NaN, or a leaked object, stops it with a replay "
         "script\n"
         "  --scene N           start in scene N (default 0)\n"
         "  --size WxH          window or offscreen size in pixels (default 540x960)\n"
         "  --software          draw the window with the software renderer\n"
         "  --physics-debug     draw the outlines of the colliders over every scene\n"
         "  --stand-ins         the mission games (scenes 2 to 6) are point-per-tap stand-ins\n";
}

}  // namespace app
