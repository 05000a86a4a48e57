/*
 * Sums the players' records of a run into figures per kind, prints them as a table, and writes and
 * reads the run's CSV file. Summarize does the adding up, and Rows turns its result into text
 * cells for both the table and the top of the file. Below the figures the file holds the settings
 * and the exact records, and these are what ParseCsv reads back; the figures are always worked out
 * anew. Merge joins the parsed shards into one run that goes through the same summary. For this to
 * give the same bytes, the labels must agree between writer and parser, and the players must be in
 * ascending order, since sums of doubles depend on their order.
 */
#include "app/sim/report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace app::sim {
using platform::Fail;
using platform::Result;
namespace {

// Rounds for the reader, so use it only for figures that are never read back; settings and records
// go through Exact.
std::string Fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// A number that reads back as the same double.
std::string Exact(double v) {
  // 17 significant digits are enough to tell any two doubles apart: 0.1 is written as
  // 0.10000000000000001, while a whole number such as 5 stays 5.
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

double SumOf(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return sum;
}

// The first day (1 = the first) a player's balance reached the threshold or a withdrawal went
// out, and the first day of a withdrawal; 0 for never.
int FirstDay(const PlayerRecord& r, bool withdrawalOnly) {
  // A withdrawal counts as reaching the threshold, since it can leave the day's balance below it.
  // With a threshold of 10 and balances of 4, 9 and 12 the answer is 3; if day 2 had a withdrawal
  // it would be 2.
  for (size_t d = 0; d < r.days.size(); ++d)
    if (r.days[d].withdrawn > 0 || (!withdrawalOnly && r.days[d].balance >= kWithdrawalThreshold))
      return int(d) + 1;
  return 0;
}

}  // namespace

// Takes its own copy because it sorts, so the caller's list keeps its order. No values give a
// default Spread.
Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  // Between the two nearest ranks, as spreadsheets do.
  auto at = [&](double q) {
    // For 10, 20, 30, 40 the 10th percentile is at position 0.1 * 3 = 0.3, which gives 10 + 10 *
    // 0.3 = 13; the median is 25 and the 90th percentile 37.
    double pos = q * double(values.size() - 1);
    size_t low = size_t(pos);
    // Held to the last index, so a single value is its own neighbour and all three results equal
    // it.
    size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (pos - double(low));
  };
  return {at(0.1), at(0.5), at(0.9)};
}

// Totals over all the kind's players and days; Rows divides them by the player-days.
double KindFigures::Revenue() const { return SumOf(revenue); }
double KindFigures::Accrued() const { return SumOf(accrued); }

double AdRevenue(const PlayerDay& day, const AdPrices& prices) {
  // Banner impressions are worked out from the running time and may be fractional: 90 seconds at
  // 30 a banner is 3. With 4 interstitials at $10, 2 videos at $20 and those 3 banners at $1 the
  // day brings (40 + 40 + 3) / 1000 = $0.083. The refresh time must not be zero.
  const double banners = day.appSeconds / prices.bannerRefreshSeconds;
  return (day.interstitials * prices.interstitial + day.videos * prices.rewarded +
          banners * prices.banner) /
         1000;
}

Report Summarize(const SimRun& run) {
  const RunSettings& s = run.settings;
  Report report{s, {}, 0};
  const size_t days = size_t(s.days);
  for (const PlayerKind& kind : s.kinds) {
    KindFigures f;
    f.kind = kind;
    // Each list gets an entry per day even if the kind has no players, so the code that writes the
    // figures can index any day.
    f.balance.assign(days, 0);
    f.revenue.assign(days, 0);
    f.accrued.assign(days, 0);
    f.withdrawn.assign(days, 0);
    report.kinds.push_back(f);
  }
  // Without kinds the remainder below would divide by zero.
  if (report.kinds.empty()) return report;
  // Indexed by kind, then day, with one balance per player. The percentiles need the single
  // values, which the sums in KindFigures no longer hold.
  std::vector<std::vector<std::vector<double>>> balances(
      report.kinds.size(), std::vector<std::vector<double>>(days));
  for (const PlayerRecord& r : run.players) {
    // The kinds are dealt by the player's number in the whole run, so a player has the same kind
    // in every shard. With three kinds, players 0, 3 and 6 are of the first.
    const size_t k = size_t(r.player) % report.kinds.size();
    KindFigures& f = report.kinds[k];
    ++f.players;
    for (auto& [source, n] : r.earned.tickets) f.earned.tickets[source] += n;
    for (auto& [source, m] : r.earned.money) f.earned.money[source] += m;
    f.earned.withdrawals += r.earned.withdrawals;
    f.levels += r.level;
    report.startsCutOff += r.startsCutOff;
    // A record with fewer days than the settings adds only the days it has, and days beyond the
    // settings are left out.
    for (size_t d = 0; d < days && d < r.days.size(); ++d) {
      const PlayerDay& day = r.days[d];
      f.earned.interstitials += day.interstitials;
      f.earned.videos += day.videos;
      f.earned.withdrawn += day.withdrawn;
      f.appSeconds += day.appSeconds;
      // Only a sum for now; the loop at the end turns it into a mean. Revenue, accrued and
      // withdrawn stay sums over the kind's players.
      f.balance[d] += day.balance;
      f.revenue[d] += AdRevenue(day, s.prices);
      f.accrued[d] += day.accrued;
      f.withdrawn[d] += day.withdrawn;
      balances[k][d].push_back(day.balance);
    }
    // Players who never got there return 0 and are not added, so the length of each list is the
    // number who did; the shares in Rows rely on that.
    if (int day = FirstDay(r, false)) f.daysToThreshold.push_back(day);
    if (int day = FirstDay(r, true)) f.daysToWithdrawal.push_back(day);
  }
  for (size_t k = 0; k < report.kinds.size(); ++k) {
    KindFigures& f = report.kinds[k];
    // A kind can be without players in a shard: shard 0/3 of a run with three kinds holds players
    // 0, 3, 6 and so on, all of the first kind. The other two then show 0.
    for (double& b : f.balance) b = f.players ? b / f.players : 0;
    for (size_t d = 0; d < days; ++d) f.balanceSpread.push_back(SpreadOf(balances[k][d]));
  }
  return report;
}

namespace {

// The union over all the kinds, in sorted order: a source that only one kind earned from still
// gets a row, with 0 in the other columns, and the rows come in the same order each time.
std::set<std::string> SourcesOf(const Report& r, bool money) {
  std::set<std::string> sources;
  for (const KindFigures& f : r.kinds) {
    if (money)
      for (auto& [s, v] : f.earned.money) sources.insert(s);
    else
      for (auto& [s, v] : f.earned.tickets) sources.insert(s);
  }
  return sources;
}

std::string SpreadText(const std::vector<double>& values) {
  if (values.empty()) return "-";
  Spread s = SpreadOf(values);
  return Fixed(s.p10, 1) + " / " + Fixed(s.p50, 1) + " / " + Fixed(s.p90, 1);
}

// One row per figure, one column per kind: the figure per player-day unless it says otherwise.
std::vector<std::vector<std::string>> Rows(const Report& r) {
  std::vector<std::vector<std::string>> rows{{"figure"}};
  for (const KindFigures& f : r.kinds) rows[0].push_back(f.kind.name);
  // Calls value once per kind, in the order of the header, so each row has as many cells as the
  // header.
  auto row = [&](const std::string& name, auto value) {
    std::vector<std::string> cells{name};
    for (const KindFigures& f : r.kinds) cells.push_back(value(f));
    rows.push_back(cells);
  };
  auto perDay = [&](const KindFigures& f, double v) {
    // Zero for a kind without players, which then shows 0 instead of a division by zero.
    int playerDays = f.playerDays(r.settings.days);
    return playerDays ? v / playerDays : 0.0;
  };
  // Counts players, not player-days: 3 of 8 is 37.5%.
  auto share = [](const KindFigures& f, size_t n) {
    return Fixed(f.players ? 100.0 * double(n) / f.players : 0, 1) + "%";
  };
  for (const std::string& s : SourcesOf(r, false))
    row("tickets from " + s, [&](const KindFigures& f) {
      // Looked up with find because the figures are const here and a kind may lack the source.
      auto it = f.earned.tickets.find(s);
      return Fixed(perDay(f, it == f.earned.tickets.end() ? 0 : double(it->second)), 1);
    });
  for (const std::string& s : SourcesOf(r, true))
    row("money from " + s, [&](const KindFigures& f) {
      auto it = f.earned.money.find(s);
      return Fixed(perDay(f, it == f.earned.money.end() ? 0 : it->second), 4);
    });
  row("interstitials",
      [&](const KindFigures& f) { return Fixed(perDay(f, f.earned.interstitials), 2); });
  row("rewarded videos",
      [&](const KindFigures& f) { return Fixed(perDay(f, f.earned.videos), 2); });
  row("level reached (mean)",
      [&](const KindFigures& f) { return Fixed(f.players ? double(f.levels) / f.players : 0, 2); });
  // Summarize has already divided the balance by the players, so the last day's entry is the mean
  // itself.
  row("balance at the end (mean)",
      [&](const KindFigures& f) { return Fixed(f.balance.empty() ? 0 : f.balance.back(), 2); });
  row("share reaching $10",
      [&](const KindFigures& f) { return share(f, f.daysToThreshold.size()); });
  // The mean is over the players who reached it, so read it beside the share above: a low number
  // of days can come from a few players.
  row("days to $10 (mean, of those)", [&](const KindFigures& f) {
    return f.daysToThreshold.empty()
               ? std::string("-")
               : Fixed(SumOf(f.daysToThreshold) / double(f.daysToThreshold.size()), 1);
  });
  row("days to $10 (p10 / p50 / p90)",
      [&](const KindFigures& f) { return SpreadText(f.daysToThreshold); });
  // The same division as in AdRevenue, made on the kind's total running time.
  row("banner impressions", [&](const KindFigures& f) {
    return Fixed(perDay(f, f.appSeconds / r.settings.prices.bannerRefreshSeconds), 2);
  });
  row("ad revenue ($)", [&](const KindFigures& f) { return Fixed(perDay(f, f.Revenue()), 4); });
  row("money accrued ($)", [&](const KindFigures& f) { return Fixed(perDay(f, f.Accrued()), 4); });
  row("money withdrawn ($)",
      [&](const KindFigures& f) { return Fixed(perDay(f, f.earned.withdrawn), 4); });
  // Set against the money accrued, not withdrawn, so what players have earned but not yet taken
  // out already counts as a cost.
  row("margin ($, revenue - accrued)",
      [&](const KindFigures& f) { return Fixed(perDay(f, f.Revenue() - f.Accrued()), 4); });
  row("share withdrawing (over the run)",
      [&](const KindFigures& f) { return share(f, f.daysToWithdrawal.size()); });
  row("days to a withdrawal (p10 / p50 / p90)",
      [&](const KindFigures& f) { return SpreadText(f.daysToWithdrawal); });
  return rows;
}

// The table uses commas, but the CSV settings use spaces, as a comma would split the cell.
// ParseSetting splits at spaces again, so a kind's name must not contain one.
std::string KindsText(const RunSettings& s, char separator) {
  std::string names;
  for (const PlayerKind& kind : s.kinds) names += (names.empty() ? "" : std::string(1, separator)) + kind.name;
  return names;
}

}  // namespace

std::string ReportTable(const Report& report) {
  const RunSettings& s = report.settings;
  auto rows = Rows(report);
  // The widest cell of each column, header included. Every row is as long as the first, so one
  // size fits all.
  std::vector<size_t> widths(rows[0].size(), 0);
  for (auto& row : rows)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  std::ostringstream out;
  out << "per player-day over " << s.days << (s.days == 1 ? " day\n" : " days\n");
  out << s.players << " players (" << KindsText(s, ',') << ")"
      << (s.shard.count > 1 ? ", shard " + s.shard.ToString() + " of them" : "") << ", seed "
      << s.seed << "; eCPM $"
      << Exact(s.prices.interstitial) << " interstitial, $" << Exact(s.prices.rewarded)
      << " rewarded, $" << Exact(s.prices.banner) << " banner (a new one every "
      << Exact(s.prices.bannerRefreshSeconds) << " s)\n";
  for (auto& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      // The first column is padded on the right and the figures on the left, so the names line up
      // at their start and the numbers at their end.
      std::string cell = row[c];
      std::string pad(widths[c] - cell.size(), ' ');
      out << (c == 0 ? cell + pad : "  " + pad + cell);
    }
    out << "\n";
  }
  return out.str();
}

namespace {

// ParseCsv finds its two sections by comparing whole lines with these texts, so no other line of
// the file may be equal to one.
constexpr const char* kSettingsHeader = "setting,value";
constexpr const char* kRecordsHeader = "player,record,values";

// The keys must be those ParseSetting knows, since it refuses an unknown one and with it the whole
// file. Of the kinds only the names are stored; their details come from FindKind on reading.
void WriteSettings(std::ostringstream& out, const RunSettings& s) {
  out << kSettingsHeader << "\n"
      << "players," << s.players << "\n"
      << "days," << s.days << "\n"
      << "seed," << s.seed << "\n"
      << "kinds," << KindsText(s, ' ') << "\n"
      << "shard," << s.shard.ToString() << "\n"
      << "ecpm interstitial," << Exact(s.prices.interstitial) << "\n"
      << "ecpm rewarded," << Exact(s.prices.rewarded) << "\n"
      << "ecpm banner," << Exact(s.prices.banner) << "\n"
      << "banner refresh seconds," << Exact(s.prices.bannerRefreshSeconds) << "\n";
}

// Each player's record, a line per figure, exactly (so a merge sums the same numbers).
void WriteRecords(std::ostringstream& out, const SimRun& run) {
  out << kRecordsHeader << "\n";
  for (const PlayerRecord& r : run.players) {
    const std::string p = std::to_string(r.player) + ",";
    out << p << "level," << r.level << "\n";
    out << p << "starts cut off," << r.startsCutOff << "\n";
    out << p << "withdrawals," << r.earned.withdrawals << "\n";
    // Source names are written without quotes and Cells splits at every comma, so a name with a
    // comma would not read back.
    for (auto& [source, n] : r.earned.tickets) out << p << "tickets from " << source << "," << n << "\n";
    for (auto& [source, m] : r.earned.money) out << p << "money from " << source << "," << Exact(m) << "\n";
    // One line per figure with a column per day. Counts are passed as doubles to share Exact,
    // which writes them without a decimal point.
    auto days = [&](const char* name, auto value) {
      out << p << name;
      for (const PlayerDay& day : r.days) out << "," << Exact(value(day));
      out << "\n";
    };
    days("day balance", [](const PlayerDay& d) { return d.balance; });
    days("day accrued", [](const PlayerDay& d) { return d.accrued; });
    days("day withdrawn", [](const PlayerDay& d) { return d.withdrawn; });
    days("day interstitials", [](const PlayerDay& d) { return double(d.interstitials); });
    days("day videos", [](const PlayerDay& d) { return double(d.videos); });
    days("day app seconds", [](const PlayerDay& d) { return d.appSeconds; });
  }
}

}  // namespace

std::string ReportCsv(const SimRun& run) {
  const Report report = Summarize(run);
  std::ostringstream out;
  for (auto& row : Rows(report)) {
    for (size_t c = 0; c < row.size(); ++c) out << (c ? "," : "") << row[c];
    out << "\n";
  }
  out << "day";
  for (const KindFigures& f : report.kinds) out << ",balance " << f.kind.name;
  out << "\n";
  for (int d = 0; d < report.settings.days; ++d) {
    out << d + 1;
    for (const KindFigures& f : report.kinds) out << "," << Fixed(f.balance[size_t(d)], 4);
    out << "\n";
  }
  // Per day and kind: the spread of the balance, and per player the money to date.
  out << "day,kind,balance p10,balance p50,balance p90,ad revenue to date,money accrued to date,"
         "money withdrawn to date\n";
  for (const KindFigures& f : report.kinds) {
    // Running totals, started again for each kind: with 5 players and revenue of 2 and 3 on the
    // first two days, the column shows 0.4 and then 1.0 per player.
    double revenue = 0, accrued = 0, withdrawn = 0;
    // At least 1, so a kind without players gives zeros and not a division by zero.
    const double players = std::max(f.players, 1);
    for (int d = 0; d < report.settings.days; ++d) {
      const size_t i = size_t(d);
      revenue += f.revenue[i];
      accrued += f.accrued[i];
      withdrawn += f.withdrawn[i];
      const Spread& b = f.balanceSpread[i];
      out << d + 1 << "," << f.kind.name << "," << Fixed(b.p10, 4) << "," << Fixed(b.p50, 4) << ","
          << Fixed(b.p90, 4) << "," << Fixed(revenue / players, 4) << ","
          << Fixed(accrued / players, 4) << "," << Fixed(withdrawn / players, 4) << "\n";
    }
  }
  // The settings have to come before the records: the parser checks each player's number against
  // the number of players it has read by then.
  WriteSettings(out, run.settings);
  WriteRecords(out, run);
  return out.str();
}

namespace {

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  // getline gives no cell after a final comma, so the empty one is added here: "a,b," has three
  // cells, and a missing last value is refused instead of passing unseen.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

bool ToNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The number must take up the whole text, so 12x is refused. The output may have been changed
  // even when the result is false.
  return end == text.c_str() + text.size();
}

bool ToInteger(const std::string& text, long long low, long long high, long long& out) {
  double v = 0;
  // The range test comes before the cast, as casting a double outside the range of long long is
  // undefined. The last test refuses fractions: 2.5 fails, while 1e3 is read as 1000.
  if (!ToNumber(text, v) || v < double(low) || v > double(high) || v != double((long long)v))
    return false;
  out = (long long)v;
  return true;
}

bool ParseSetting(RunSettings& s, const std::string& key, const std::string& value) {
  long long n = 0;
  // The limits are those of the command line options. A value outside them falls through to the
  // end, where the key matches no price and the result is false.
  if (key == "players" && ToInteger(value, 1, 1'000'000, n)) return s.players = int(n), true;
  if (key == "days" && ToInteger(value, 1, 3650, n)) return s.days = int(n), true;
  // Read as an integer of its own and not through ToInteger, because a double would round seeds
  // above 2^53 and the merged run would show another seed.
  if (key == "seed") {
    char* end = nullptr;
    s.seed = std::strtoull(value.c_str(), &end, 10);
    return !value.empty() && end == value.c_str() + value.size();
  }
  if (key == "kinds") {
    std::stringstream names(value);
    for (std::string name; names >> name;) {
      const PlayerKind* kind = FindKind(name);
      if (!kind) return false;
      s.kinds.push_back(*kind);
    }
    return !s.kinds.empty();
  }
  if (key == "shard") {
    int index = 0, count = 0;
    char end = 0;
    if (std::sscanf(value.c_str(), "%d/%d%c", &index, &count, &end) != 2 || count < 1 ||
        index < 0 || index >= count)
      return false;
    s.shard = {index, count};
    return true;
  }
  // The remaining keys are all plain numbers, so the key only picks where to store the value; a
  // null pointer means the key is unknown.
  double* price = key == "ecpm interstitial"        ? &s.prices.interstitial
                  : key == "ecpm rewarded"          ? &s.prices.rewarded
                  : key == "ecpm banner"            ? &s.prices.banner
                  : key == "banner refresh seconds" ? &s.prices.bannerRefreshSeconds
                                                    : nullptr;
  return price && ToNumber(value, *price);
}

// Takes one line of a player's record and fills in the field it names, so a player's lines may
// come in any order. The caller must have checked that there are at least three cells.
bool ParseRecordLine(PlayerRecord& r, const std::vector<std::string>& cells) {
  const std::string& name = cells[1];
  long long n = 0;
  double v = 0;
  if (cells.size() == 3 && (name == "level" || name == "starts cut off" || name == "withdrawals")) {
    if (!ToInteger(cells[2], 0, 1'000'000'000, n)) return false;
    (name == "level" ? r.level : name == "withdrawals" ? r.earned.withdrawals : r.startsCutOff) =
        int(n);
    return true;
  }
  // The bound of 2^52 keeps the count where doubles hold every whole number exactly. 13 is the
  // length of the prefix, and the rest of the name is the source.
  if (cells.size() == 3 && name.rfind("tickets from ", 0) == 0)
    return ToInteger(cells[2], -(1ll << 52), 1ll << 52, n) &&
           (r.earned.tickets[name.substr(13)] = n, true);
  if (cells.size() == 3 && name.rfind("money from ", 0) == 0)
    return ToNumber(cells[2], v) && (r.earned.money[name.substr(11)] = v, true);
  if (name.rfind("day ", 0) != 0) return false;
  // The player's first day line sets the number of days and later ones must agree: 7,day
  // balance,1.5,2,3 has five cells and so three days. Whether that fits the run is checked at the
  // end of ParseCsv.
  if (r.days.empty()) r.days.resize(cells.size() - 2);
  if (r.days.size() != cells.size() - 2) return false;
  for (size_t d = 0; d < r.days.size(); ++d) {
    if (!ToNumber(cells[d + 2], v)) return false;
    PlayerDay& day = r.days[d];
    if (name == "day balance") day.balance = v;
    else if (name == "day accrued") day.accrued = v;
    else if (name == "day withdrawn") day.withdrawn = v;
    else if (name == "day interstitials") day.interstitials = int(v);
    else if (name == "day videos") day.videos = int(v);
    else if (name == "day app seconds") day.appSeconds = v;
    else return false;
  }
  return true;
}

}  // namespace

Result<SimRun> ParseCsv(const std::string& text) {
  SimRun run;
  // ParseSetting adds to the list, so it has to start empty.
  run.settings.kinds.clear();
  enum class Part { Figures, Settings, Records } part = Part::Figures;
  // Gathers the lines of each player wherever they stand in the file, and hands the players out in
  // ascending order.
  std::map<int, PlayerRecord> records;
  std::stringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    // Drops the carriage return of a file saved with Windows line ends, which would otherwise
    // spoil the section headers and the last cell.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == kSettingsHeader) {
      part = Part::Settings;
      continue;
    }
    if (line == kRecordsHeader) {
      part = Part::Records;
      continue;
    }
    if (part == Part::Figures) continue;  // worked out again from the records
    const auto cells = Cells(line);
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (part == Part::Settings) {
      if (cells.size() != 2 || !ParseSetting(run.settings, cells[0], cells[1]))
        return Fail(where + "not a setting: " + line);
      continue;
    }
    long long player = 0;
    // The order of these tests matters: the cell count protects the reads of cells[0] and
    // cells[1], and ToInteger sets the player's number before it is used as the key.
    if (cells.size() < 3 || !ToInteger(cells[0], 0, run.settings.players - 1, player) ||
        !ParseRecordLine(records[int(player)], cells))
      return Fail(where + "not a player's record: " + line);
    records[int(player)].player = int(player);
  }
  // Only the section header is required, not a record: a shard with more shards than players, such
  // as 5/8 of 3 players, has none and is still valid.
  if (part != Part::Records || run.settings.kinds.empty())
    return Fail("not a hub-sim CSV file (no settings or no players' records)");
  // Each player must belong to the shard and have a value for every day. A player missing
  // altogether is not noticed here; Merge finds that.
  for (auto& [player, record] : records) {
    if (!run.settings.shard.Has(player) || record.days.size() != size_t(run.settings.days))
      return Fail("player " + std::to_string(player) + "'s record does not fit the settings");
    run.players.push_back(std::move(record));
  }
  return run;
}

Result<SimRun> Merge(std::vector<SimRun> shards) {
  if (shards.empty()) return Fail("nothing to merge");
  // Refers into shards, which stays valid below because only the players are moved out, not the
  // settings.
  const RunSettings& first = shards.front().settings;
  // All settings but the shard's index must match. The prices can be compared exactly, since the
  // file holds them with every digit needed.
  auto same = [&](const RunSettings& s) {
    return s.players == first.players && s.days == first.days && s.seed == first.seed &&
           KindsText(s, ' ') == KindsText(first, ' ') && s.shard.count == first.shard.count &&
           s.prices.interstitial == first.prices.interstitial &&
           s.prices.rewarded == first.prices.rewarded && s.prices.banner == first.prices.banner &&
           s.prices.bannerRefreshSeconds == first.prices.bannerRefreshSeconds;
  };
  std::set<int> seen;
  SimRun whole{first, {}};
  // The result is no longer one shard, so it takes the default one and its report and CSV file
  // come out as for a run that was not split.
  whole.settings.shard = {};
  for (SimRun& shard : shards) {
    if (!same(shard.settings))
      return Fail("the files are not shards of one run (their settings differ)");
    if (!seen.insert(shard.settings.shard.index).second)
      return Fail("shard " + shard.settings.shard.ToString() + " is given twice");
    for (PlayerRecord& r : shard.players) whole.players.push_back(std::move(r));
  }
  // The indexes are distinct and below the count, so having as many as the count means that every
  // shard is there.
  if (int(seen.size()) != first.shard.count)
    return Fail("shards are missing: " + std::to_string(seen.size()) + " of " +
                std::to_string(first.shard.count) + " given");
  // Shards hold every Nth player, as in 0, 2, 4 and 1, 3, so the joined list is out of order.
  // Sorting makes the later sums add up in the order of the whole run.
  std::sort(whole.players.begin(), whole.players.end(),
            [](const PlayerRecord& a, const PlayerRecord& b) { return a.player < b.player; });
  // After the sort the numbers must run 0, 1, 2 without a gap: 0, 1, 3 fails at 3, where 2 was
  // expected, and a repeated number fails in the same way. The test after the loop catches players
  // missing from the end.
  int expected = 0;
  for (const PlayerRecord& r : whole.players)
    if (r.player != expected++) return Fail("a shard lacks players' records");
  if (expected != first.players) return Fail("a shard lacks players' records");
  return whole;
}

}  // namespace app::sim
