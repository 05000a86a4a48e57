/*
 * Checks many requests in one pass, from a folder of mails or from the relay's store, and prints
 * one line for each. Both lists run each request through CheckBalance and a Tally local to the
 * call, which remembers ids and money texts already met and gives the closing summary and exit
 * code. The order of the requests matters, since a duplicate is flagged on the later line and
 * names the earlier one.
 */
#include "app/desk/reports.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "account/withdraw_request.h"
#include "app/desk/desk.h"
#include "app/relay/request_store.h"
#include "core/main_manager.h"
#include "platform/util/files.h"
#include "platform/util/format.h"

using namespace platform;
namespace fs = std::filesystem;

namespace app::desk {
namespace {

constexpr size_t kMaxMailBytes = 1 << 20;

// One request's check: what the money text holds, and whether that is the written balance.
struct Check {
  std::string holds;  // "$12.5" or "unreadable"
  bool agree = false;
};

// The same exact float comparison as `hub-desk request`, so both commands give one verdict on a
// mail. A balance or money text that cannot be read counts as disagreeing.
Check CheckBalance(const std::string& balanceText, const std::string& moneyText) {
  float written = 0;
  bool writtenRead = ParseFloat(balanceText, written);
  auto held = core::MainManager::BalanceOf(moneyText);
  return {held ? "$" + FormatGeneral(*held) : "unreadable",
          writtenRead && held && *held == written};
}

// Remembers who came first with a key, and says who did for a later one.
class FirstSeen {
 public:
  // Returns "" for a new key and records it. An empty key is neither recorded nor matched, so two
  // mails without an id are not duplicates of each other. try_emplace keeps the first owner: with
  // one key in a, b and c, both b and c name a.
  std::string Earlier(const std::string& key, const std::string& who) {
    if (key.empty()) return "";
    auto [it, added] = first_.try_emplace(key, who);
    return added ? "" : it->second;
  }

 private:
  std::map<std::string, std::string> first_;
};

// The duplicate flags of one line, and the summary's counts.
struct Tally {
  int requests = 0, disagree = 0, duplicates = 0;
  FirstSeen ids, moneyTexts;

  // Call once per request, as it also records the keys. Both lookups run even when the first one
  // matches, so the money text is remembered too. A line with both flags adds 1 to `duplicates`,
  // not 2.
  std::string Flags(const std::string& id, const std::string& moneyText, const std::string& who) {
    std::string flags;
    if (auto first = ids.Earlier(id, who); !first.empty()) flags += "  DUPLICATE id of " + first;
    if (auto first = moneyTexts.Earlier(moneyText, who); !first.empty())
      flags += "  DUPLICATE money text of " + first;
    duplicates += !flags.empty();
    return flags;
  }
  int Close(std::ostream& out) const {
    out << requests << " requests, " << disagree << " disagree, " << duplicates << " duplicates\n";
    // Duplicates are reported but leave the exit code alone: 5 requests, 0 disagree, 2 duplicates
    // gives kOk.
    return disagree ? kMismatch : kOk;
  }
};

}  // namespace

int ListMailbox(const std::string& folder, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::vector<fs::path> mails;
  // If the folder cannot be opened, `ec` is set and the loop body never runs. The extension match
  // is case-sensitive, so "a.EML" is left out.
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".eml") mails.push_back(entry.path());
  if (ec) {
    err << "hub-desk: cannot read the folder " << folder << "\n";
    return kUsage;
  }
  // Directory order is unspecified; sorting fixes which mail counts as the first of a duplicate
  // pair.
  std::sort(mails.begin(), mails.end());
  Tally tally;
  for (const auto& mail : mails) {
    std::string name = mail.filename().string();
    auto bytes = files::ReadBytes(mail, kMaxMailBytes);
    auto request =
        bytes ? account::withdraw_request::Parse(ToText(*bytes)) : platform::Fail(bytes.error());
    // A skipped mail is in none of the counts and does not change the exit code.
    if (!request) {
      out << name << "  skipped: " << request.error() << "\n";
      continue;
    }
    Check check = CheckBalance(request->balanceText, request->moneyText);
    ++tally.requests;
    tally.disagree += !check.agree;
    out << name << "  id " << (request->id.empty() ? "-" : request->id) << "  " << request->address
        << "  $" << request->balanceText << "  holds " << check.holds << "  agree "
        << (check.agree ? "yes" : "no") << tally.Flags(request->id, request->moneyText, name)
        << "\n";
  }
  return tally.Close(out);
}

int ListRelayStore(const std::string& location, std::ostream& out, std::ostream& err) {
  // A PostgreSQL location has no file to look for; any other must already exist as a regular file.
  if (!SqlDatabase::IsPostgres(location) && !fs::is_regular_file(location)) {
    err << "hub-desk: there is no relay store at " << location << "\n";
    return kUsage;
  }
  // Opened as it is: the desk only reads and never makes the table.
  auto database = SqlDatabase::Open(Secret(location));
  if (!database) {
    err << "hub-desk: " << database.error() << "\n";
    return kUsage;
  }
  relay::RequestStore store(std::move(*database));
  auto requests = store.All();
  if (!requests) {
    err << "hub-desk: the relay store cannot be read: " << requests.error() << "\n";
    return kUsage;
  }
  Tally tally;
  for (const auto& stored : *requests) {
    const relay::Withdrawal& request = stored.request;
    Check check = CheckBalance(request.balance, request.moneyText);
    ++tally.requests;
    tally.disagree += !check.agree;
    out << request.id << "  " << stored.state << "  " << request.address << "  $" << request.balance
        << "  holds " << check.holds << "  agree " << (check.agree ? "yes" : "no");
    // Without a try there is no error to show, and once a request is sent its earlier failures no
    // longer matter.
    if (stored.state != relay::kSent && stored.attempts > 0)
      out << "  tries " << stored.attempts << ": " << stored.lastError;
    // Here the id stands in for the file name, so a repeated money text points to the earlier
    // request's id.
    out << tally.Flags(request.id, request.moneyText, request.id) << "\n";
  }
  return tally.Close(out);
}

}  // namespace app::desk
