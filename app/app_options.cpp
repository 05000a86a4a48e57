/*
 * Turns the argument list into an AppOptions value or a failure message, with CLI11 doing the
 * parsing. Describe binds each option to a field, either of the result or of RawValues, which
 * holds what still needs a check or a presence test. ParseOptions then reads help and version from
 * CLI11's exceptions, rejects leftovers, converts the raw values and last fills in the soak run's
 * defaults. Usage builds the same description again, so the help text and the parser cannot drift
 * apart.
 */
#include "app_options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "platform/util/version.h"

namespace app {
namespace {

// What --help tells besides the options: the settings read (names only) and the files written.
constexpr const char* kFooter =
    "Settings (environment, or `key = value` lines in the config file; the environment wins):\n"
    "  HUB_DATA_DIR, HUB_CONFIG, HUB_MONEY_KEY, HUB_ADS_APP_KEY, HUB_ADS_LOAD_SECONDS,\n"
    "  HUB_ADS_FILL_RATE, HUB_ADS_SHOW_FAILURE_RATE, HUB_ADS_INTERSTITIAL_SECONDS,\n"
    "  HUB_ADS_VIDEO_SECONDS, HUB_ADS_BANNER_FAILS, HUB_STORE_LINK, HUB_APP_ID, HUB_SMTP_HOST,\n"
    "  HUB_SMTP_PORT, HUB_SMTP_USER, HUB_SMTP_PASSWORD, HUB_PAYOUT_MAILBOX, HUB_SMTP_CA_FILE,\n"
    "  HUB_SIGN_IN, HUB_REMOTE_CONFIG, HUB_REMOTE_CONFIG_SECONDS\n"
    "Files: the data folder is --data-dir, else $HUB_DATA_DIR, else $XDG_DATA_HOME/game-hub,\n"
    "  else ~/.local/share/game-hub; it holds settings.db (the player's progress), hub.log (the\n"
    "  log), analytics.jsonl and social.jsonl (events) and hub.conf (the config file unless\n"
    "  HUB_CONFIG names another).\n";

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be the number: "540px" stops at the p and fails, as do an empty text and a
  // value too large for T.
  return ec == std::errc() && end == text.data() + text.size();
}

// Accepts a lowercase x between two whole numbers from 1 to 8192: "540x960" gives 540 and 960,
// while "540x960x2" fails because "960x2" is not a number. A failure can leave `out` half written,
// so callers must drop it.
bool ParseSize(const std::string& text, platform::PixelSize& out) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), out.width) && ParseNumber(text.substr(x + 1), out.height) &&
         out.width > 0 && out.height > 0 && out.width <= 8192 && out.height <= 8192;
}

// The values of the options that need a check or a default after parsing.
struct RawValues {
  // Zero is a valid seed, so these defaults cannot show whether the option was given; ParseOptions
  // asks CLI11's count for that.
  unsigned long long seed = 0, monkey = 0;
  std::string size;
};

// The hub's command line, bound to `o` and `raw`.
void Describe(CLI::App& cli, AppOptions& o, RawValues& raw) {
  cli.set_help_flag("-h,--help", "print this text and exit");
  cli.set_version_flag("--version", platform::Version(), "print the version and exit");
  cli.add_option("--data-dir", o.dataDir, "persistent data folder")->type_name("DIR");
  cli.add_option("--clock", o.clock, "start time, ISO UTC (2024-05-01T12:00:00Z)")
      ->type_name("TIME");
  cli.add_option("--seed", raw.seed, "engine random seed")->type_name("N");
  cli.add_flag("--headless", o.headless, "no window and no sound device");
  cli.add_flag("--fast", o.fast, "run frames as fast as possible (each counts 1/60 s)");
  cli.add_option("--frames", o.frames, "stop after N frames")->type_name("N");
  cli.add_option("--screenshot", o.screenshot, "write the last frame as a PNG when the app ends")
      ->type_name("FILE");
  auto* script = cli.add_option("--script", o.script, "run an automation script (see README)")
                     ->type_name("FILE");
  cli.add_option("--record", o.record,
                 "write what you do in the window as a script that replays it")
      ->type_name("FILE");
  // A script and the random player cannot be combined; CLI11 turns the pair into a parse error.
  cli.add_option("--monkey", raw.monkey,
                 "soak run: a seeded random player for --frames frames (default 100000)")
      ->type_name("SEED")
      ->excludes(script);
  cli.add_option("--scene", o.scene, "start in scene N (default 0)")
      ->type_name("N")
      ->check(CLI::Range(0, 9999));
  cli.add_option("--size", raw.size,
                 "window or offscreen size in pixels (default: offscreen 540x960, a window as "
                 "large as the screen allows)")
      ->type_name("WxH");
  cli.add_flag("--software", o.software, "draw the window with the software renderer");
  cli.add_flag("--physics-debug", o.physicsDebug,
               "draw the outlines of the colliders over every scene");
  cli.add_flag("--stand-ins", o.standIns,
               "the mission games (scenes 2 to 6) are point-per-tap stand-ins");
  cli.footer(kFooter);
  // Unknown options are reported by us, in one line.
  cli.allow_extras();
}

}  // namespace

platform::Result<AppOptions> ParseOptions(const std::vector<std::string>& args) {
  using platform::Fail;
  AppOptions o;
  RawValues raw;
  CLI::App cli("The game hub: arcade mini-games in a reward economy.", "hub");
  Describe(cli, o, raw);
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them backwards
  try {
    // Help and version arrive as exceptions derived from ParseError, so their handlers must stand
    // before the general one. Both return before the check for unknown options, so --help beside a
    // misspelt option still prints the help.
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    o.help = true;
    return o;
  } catch (const CLI::CallForVersion&) {
    o.version = true;
    return o;
  } catch (const CLI::ParseError& e) {
    return Fail(e.what());
  }
  if (!cli.remaining().empty()) return Fail("unknown option " + cli.remaining()[0]);
  if (cli.count("--seed")) o.seed = raw.seed;
  if (cli.count("--monkey")) o.monkey = raw.monkey;
  o.sizeChosen = !raw.size.empty();
  if (o.sizeChosen && !ParseSize(raw.size, o.size))
    return Fail("--size needs WIDTHxHEIGHT, not " + raw.size);
  // Tests whether a seed was given, not its value, so --monkey 0 is a soak run too. Explicit
  // --seed and --clock win over the defaults below, but --frames 0 becomes kMonkeyFrames like a
  // missing one.
  if (o.monkey) {
    // A soak run replays exactly: the same seed for every draw and a fixed start time.
    if (!o.seed) o.seed = o.monkey;
    if (o.clock.empty()) o.clock = kMonkeyClock;
    if (o.frames == 0) o.frames = kMonkeyFrames;
  }
  return o;
}

std::string Usage() {
  AppOptions o;
  RawValues raw;
  CLI::App cli("The game hub: arcade mini-games in a reward economy.", "hub");
  Describe(cli, o, raw);
  return cli.help();
}

}  // namespace app
