/*
 * Turns one command line into a conversion or a check and its exit code. Run parses the arguments
 * first, then makes the settings current and tests the money key, and only then calls a command,
 * so help, version and usage errors need no settings. Results go to `out` and problems to `err`.
 * Each command's return value is passed on unchanged as the exit code.
 */
#include "desk.h"

#include <CLI/CLI.hpp>

#include "account/withdraw_request.h"
#include "app/desk/reports.h"
#include "core/main_manager.h"
#include "platform/util/app_settings.h"
#include "platform/util/files.h"
#include "platform/util/format.h"
#include "platform/util/version.h"

using namespace platform;

namespace app::desk {
namespace {

// 1,048,576 bytes. reports.cpp has its own limit of the same value; changing one alone would make
// `request` and `mailbox` accept different mails.
constexpr size_t kMaxMailBytes = 1 << 20;

// The commands are named here, in kUsageLine and in Run's add_subcommand calls, so a new command
// has to be added in all three.
constexpr const char* kDescription =
    "The payout desk's tool: reads and writes money texts and checks withdrawal requests.\n"
    "Commands: money decode TEXT, money encode VALUE, request FILE, mailbox DIR, relay [STORE].";
constexpr const char* kFooter =
    "Settings: HUB_MONEY_KEY (environment, or the config file in HUB_CONFIG or\n"
    "  <data dir>/hub.conf, the data folder being $HUB_DATA_DIR or ~/.local/share/game-hub), as\n"
    "  the app reads it; it is never printed. hub-desk writes no files and no log.\n"
    "  relay without STORE reads HUB_RELAY_STORE (a SQLite file or a PostgreSQL URI), as the\n"
    "  relay does, or <data dir>/relay.db.\n";
// One line for a wrong command line, before the hint to use --help.
constexpr const char* kUsageLine =
    "Usage: hub-desk money decode TEXT | money encode VALUE | request FILE | mailbox DIR | relay "
    "[STORE]\n";

int Decode(const std::string& text, std::ostream& out, std::ostream& err) {
  auto balance = core::MainManager::BalanceOf(text);
  if (!balance) {
    err << "hub-desk: the money text cannot be read with this money key\n";
    // The same code as a request that disagrees, so a calling script can tell an unreadable text
    // (1) from a bad argument (2).
    return kMismatch;
  }
  out << FormatGeneral(*balance) << "\n";
  return kOk;
}

// The value passes through a float, so the money text holds the nearest float to what was typed:
// 12.5 is exact, 0.1 is not.
int Encode(const std::string& value, std::ostream& out, std::ostream& err) {
  float balance = 0;
  if (!ParseFloat(value, balance)) {
    err << "hub-desk: \"" << value << "\" is not a number\n";
    return kUsage;
  }
  auto text = core::MainManager::MoneyTextOf(balance);
  if (!text) {
    err << "hub-desk: the money text could not be made\n";
    return kUsage;
  }
  out << *text << "\n";
  return kOk;
}

int CheckRequest(const std::string& file, std::ostream& out, std::ostream& err) {
  auto bytes = files::ReadBytes(file, kMaxMailBytes);
  if (!bytes) {
    // The colon appears only when there is a reason to print after it.
    err << "hub-desk: cannot read " << file << (bytes.error().empty() ? "" : ": " + bytes.error())
        << "\n";
    return kUsage;
  }
  auto request = account::withdraw_request::Parse(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!request) {
    err << "hub-desk: " << file << " is not a withdrawal request: " << request.error() << "\n";
    return kUsage;
  }
  float written = 0;
  bool writtenRead = ParseFloat(request->balanceText, written);
  auto held = core::MainManager::BalanceOf(request->moneyText);
  out << "address: " << request->address << "\n";
  out << "balance: $" << request->balanceText << "\n";
  out << "money text holds: " << (held ? "$" + FormatGeneral(*held) : "unreadable") << "\n";
  // Both sides are floats compared exactly, with no tolerance: "12.5" agrees only with a text that
  // holds 12.5. `written` starts at 0, so without writtenRead an unparsable balance could agree
  // with a text that holds 0.
  bool agree = writtenRead && held && *held == written;
  out << "agree: " << (agree ? "yes" : "no") << "\n";
  return agree ? kOk : kMismatch;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App cli(kDescription, "hub-desk");
  cli.set_help_flag("-h,--help", "print this text and exit");
  cli.set_version_flag("--version", platform::Version(), "print the version and exit");
  cli.footer(kFooter);
  cli.require_subcommand(1);
  // Must come before the add_subcommand calls: CLI11 subcommands copy this setting from their
  // parent when they are created.
  cli.allow_extras();  // unknown arguments are reported by us, first
  // Shared targets: `value` serves decode and encode, `file` the other three commands. This works
  // because one command line runs one command.
  std::string value, file;
  CLI::App* money = cli.add_subcommand("money", "money texts of the app's money key");
  money->require_subcommand(1);
  CLI::App* decode = money->add_subcommand("decode", "print the balance that a money text holds");
  decode->add_option("TEXT", value, "the money text")->required()->type_name("");
  CLI::App* encode =
      money->add_subcommand("encode", "print a money text holding the balance VALUE (12.5)");
  encode->add_option("VALUE", value, "the balance")->required()->type_name("");
  CLI::App* request = cli.add_subcommand(
      "request",
      "print a withdrawal request's payout address, its two balances and whether they agree\n"
      "  (exit code 1 when they do not or the money text cannot be read)");
  request->add_option("FILE", file, "the mail as received")->required()->type_name("");
  CLI::App* mailbox = cli.add_subcommand(
      "mailbox",
      "check every .eml file of DIR (mails as a mail client exports them): one line per request\n"
      "  (its id from the Message-ID header, address, balance, what the money text holds, agree);\n"
      "  two mails of one id or of one money text are flagged DUPLICATE (exit code 1 when any\n"
      "  request disagrees)");
  mailbox->add_option("DIR", file, "the folder of mails")->required()->type_name("");
  CLI::App* relayStore = cli.add_subcommand(
      "relay",
      "the same check of every request in the payout relay's store, with its state (queued or\n"
      "  sent) and the last failed try of a queued one (exit code 1 when any disagrees)");
  relayStore->add_option("STORE", file, "the store (default: see below)")->type_name("");

  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them backwards
  try {
    cli.parse(reversed);
    // With extras allowed CLI11 does not complain about them itself, so leftovers of the
    // subcommands too are raised here and end in the ParseError handler below. The help and
    // version exceptions also derive from ParseError, so their handlers have to stay ahead of it.
    if (!cli.remaining(true).empty()) throw CLI::ExtrasError(cli.remaining(true));
  } catch (const CLI::CallForHelp&) {
    out << cli.help("", CLI::AppFormatMode::All);
    return kOk;
  } catch (const CLI::CallForVersion&) {
    out << "hub-desk " << platform::Version() << "\n";
    return kOk;
  } catch (const CLI::ParseError& e) {
    // What the player typed wrong first, rather than what is missing after it.
    std::vector<std::string> unknown = cli.remaining(true);
    // For `request --foo` the parser's own complaint is the missing FILE, but the line printed is
    // "unknown argument --foo".
    err << "hub-desk: " << (unknown.empty() ? e.what() : "unknown argument " + unknown[0]) << "\n"
        << kUsageLine << "Run 'hub-desk --help' for more.\n";
    return kUsage;
  }
  AppSettings::SetCurrent(AppSettings::Load());
  // Stops every command on a bad key, the lists included, before any mail or store is opened.
  if (auto key = core::CheckMoneyKey(AppSettings::Current()); !key) {
    err << "hub-desk: " << key.error() << "\n";
    return kUsage;
  }
  if (request->parsed()) return CheckRequest(file, out, err);
  if (mailbox->parsed()) return ListMailbox(file, out, err);
  if (relayStore->parsed()) {
    // STORE wins over the setting, and the setting over relay.db in the data folder. `file` is
    // empty when STORE was left out.
    auto setting = AppSettings::Current().GetSecret("HUB_RELAY_STORE");
    std::string location = !file.empty() ? file
                           : setting     ? std::string(setting->reveal())
                                         : (files::DataDir() / "relay.db").string();
    return ListRelayStore(location, out, err);
  }
  // Exactly one subcommand is required at both levels, so what gets here is `money`, and not
  // decode means encode.
  return decode->parsed() ? Decode(value, out, err) : Encode(value, out, err);
}

}  // namespace app::desk
