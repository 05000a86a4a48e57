#include "desk.h"

#include "account/withdraw_request.h"
#include "app/desk/reports.h"
#include "core/main_manager.h"
#include "platform/util/app_settings.h"
#include "platform/util/files.h"
#include "platform/util/format.h"

using namespace platform;

namespace desk {
namespace {

constexpr size_t kMaxMailBytes = 1 << 20;

constexpr const char* kHelp =
    "Usage: hub-desk COMMAND\n"
    "\n"
    "The payout desk's tool. It reads the money key from HUB_MONEY_KEY (environment, or the\n"
    "config file in HUB_CONFIG or <data dir>/hub.conf), as the app does, and never prints it.\n"
    "\n"
    "  money decode TEXT   print the balance that a money text holds\n"
    "  money encode VALUE  print a money text holding the balance VALUE (such as 12.5)\n"
    "  request FILE        read a withdrawal request mail (the raw message as received) and print\n"
    "                      the payout address, the balance written in the mail, the balance its\n"
    "                      money text holds, and whether the two agree; exits with 1 when they\n"
    "                      do not or the money text cannot be read\n"
    "  mailbox DIR         check every .eml file of DIR (mails as a mail client exports them):\n"
    "                      one line per request (its id from the Message-ID header, address,\n"
    "                      balance, what the money text holds, agree); two mails of one id or\n"
    "                      of one money text are flagged DUPLICATE; exits with 1 when any\n"
    "                      request disagrees\n"
    "  relay [STORE]       the same check of every request in the payout relay's store (a\n"
    "                      SQLite file; without STORE, HUB_RELAY_STORE or <data dir>/relay.db),\n"
    "                      with its state (queued or sent) and the last failed try of a queued\n"
    "                      one\n"
    "  --help              this text\n";

int Decode(const std::string& text, std::ostream& out, std::ostream& err) {
  auto balance = MainManager::BalanceOf(text);
  if (!balance) {
    err << "hub-desk: the money text cannot be read with this money key\n";
    return kMismatch;
  }
  out << FormatGeneral(*balance) << "\n";
  return kOk;
}

int Encode(const std::string& value, std::ostream& out, std::ostream& err) {
  float balance = 0;
  if (!ParseFloat(value, balance)) {
    err << "hub-desk: \"" << value << "\" is not a number\n";
    return kUsage;
  }
  auto text = MainManager::MoneyTextOf(balance);
  if (!text) {
    err << "hub-desk: the money text could not be made\n";
    return kUsage;
  }
  out << *text << "\n";
  return kOk;
}

int CheckRequest(const std::string& file, std::ostream& out, std::ostream& err) {
  std::string why;
  auto bytes = files::ReadBytes(file, kMaxMailBytes, &why);
  if (!bytes) {
    err << "hub-desk: cannot read " << file << (why.empty() ? "" : ": " + why) << "\n";
    return kUsage;
  }
  auto request = withdraw_request::Parse(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), why);
  if (!request) {
    err << "hub-desk: " << file << " is not a withdrawal request: " << why << "\n";
    return kUsage;
  }
  float written = 0;
  bool writtenRead = ParseFloat(request->balanceText, written);
  auto held = MainManager::BalanceOf(request->moneyText);
  out << "address: " << request->address << "\n";
  out << "balance: $" << request->balanceText << "\n";
  out << "money text holds: " << (held ? "$" + FormatGeneral(*held) : "unreadable") << "\n";
  bool agree = writtenRead && held && *held == written;
  out << "agree: " << (agree ? "yes" : "no") << "\n";
  return agree ? kOk : kMismatch;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    out << kHelp;
    return kOk;
  }
  bool money = args.size() == 3 && args[0] == "money";
  bool request = args.size() == 2 && args[0] == "request";
  bool mailbox = args.size() == 2 && args[0] == "mailbox";
  bool relayStore = (args.size() == 1 || args.size() == 2) && args[0] == "relay";
  if (!(money && (args[1] == "decode" || args[1] == "encode")) && !request && !mailbox &&
      !relayStore) {
    err << kHelp;
    return kUsage;
  }
  AppSettings::SetCurrent(AppSettings::Load());
  if (auto bad = CheckMoneyKey(AppSettings::Current())) {
    err << "hub-desk: " << *bad << "\n";
    return kUsage;
  }
  if (request) return CheckRequest(args[1], out, err);
  if (mailbox) return ListMailbox(args[1], out, err);
  if (relayStore) {
    auto setting = AppSettings::Current().GetSecret("HUB_RELAY_STORE");
    std::string location = args.size() == 2 ? args[1]
                           : setting        ? std::string(setting->reveal())
                                            : (files::DataDir() / "relay.db").string();
    return ListRelayStore(location, out, err);
  }
  return args[1] == "decode" ? Decode(args[2], out, err) : Encode(args[2], out, err);
}

}  // namespace desk
