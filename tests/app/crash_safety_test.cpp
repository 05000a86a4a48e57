// Kills the app at random moments while it pays rewards through the real session (a mission won
// and collected, level-ups claimed) and while it collects a lotto prize, then checks after every
// kill that the store opens, passes SQLite's integrity check and holds every payment the app had
// logged as stored, and that a prize whose collect began is paid, once. Kills aimed under a
// debugger at every write of the store while the spin wheel or the weekly claim pays check that
// no moment between two writes loses a prize.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

#include "app/hub_runner.h"
#include "competitions/weekly_competition.h"
#include "games/placeholder/placeholder_game.h"
#include "platform/store/settings_store.h"
#include "platform/util/date_time.h"
#include "rewards/level_up_window.h"

namespace {
namespace fs = std::filesystem;

class CrashSafetyTest : public test::HubTest {
 protected:
  fs::path data() const { return dir / "data"; }
  fs::path storeFile() const { return data() / platform::SettingsStore::kFileName; }

  // Missions from where the store stands, each won and collected, and the level-ups they bring
  // claimed.
  std::string NextRunScript(int missions) {
    platform::SettingsStore store(storeFile());
    int done = store.GetInt("DodaDurMission");
    int stars = store.GetInt("Stars");
    int level = std::clamp(store.GetInt("CurLevel", 1), 1, rewards::LevelUpWindow::kMaxLevel);
    std::string s = "frames 3\n";
    for (int m = 0; m < missions; ++m) {
      int mission = std::min(done + 1, 4);
      done = mission;
      s += "tap PlayGameFunc\n";
      for (int i = 0; i < 12; ++i) s += "tap Target\n";
      s += "tap Finish\nwait 1.5\ntap LoadNextMission\nwait 4.5\n";
      stars += 5 * mission;
      if (level < rewards::LevelUpWindow::kMaxLevel &&
          stars >= rewards::LevelUpWindow::NeededLevelStars[level - 1]) {
        s += "tap ClaimLevelUp\nwait 4.5\n";
        stars = 0, ++level;
      }
    }
    return s;
  }

  // Starts the hub, by default with fast frames on the first stand-in (else with `args`), and
  // kills it after `killAfter` (if it still runs); returns how long it ran.
  std::chrono::microseconds RunAndKill(const std::string& script,
                                       std::chrono::microseconds killAfter, bool mustFinish,
                                       std::vector<std::string> args = {}) {
    const auto start = std::chrono::steady_clock::now();
    const std::string hub = std::string(HUB_BINARY_DIR) + "/app/hub";
    if (args.empty())
      args = {"--fast", "--scene", std::to_string(games::placeholder::kFirstStandInScene)};
    std::vector<std::string> all{hub,        "--headless", "--data-dir", data().string(),
                                 "--script", script};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      freopen((dir / "stderr.txt").c_str(), "w", stderr);
      // No ad ever loads: an interstitial whose load ends at a moment of wall-clock time would
      // cover the result screen in some runs and not in others.
      setenv("HUB_ADS_FILL_RATE", "0", 1);
      execv(hub.c_str(), argv.data());
      _exit(127);
    }
    EXPECT_GT(pid, 0);
    int status = 0;
    for (auto end = start + killAfter; std::chrono::steady_clock::now() < end;) {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        // Only the whole first run must play out: after a kill, the script planned from the store
        // may meet a screen a step ahead of or behind it, which ends that run early.
        if (mustFinish) {
          EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
              << "a run failed (status " << status << "): " << Errors();
        }
        return Since(start);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    EXPECT_NE(WIFEXITED(status) ? WEXITSTATUS(status) : 0, 127) << "hub did not start";
    return Since(start);
  }

  // A script of the test's folder named `name`.
  std::string ScriptFile(const std::string& name, const std::string& text) const {
    const std::string path = (dir / (name + ".txt")).string();
    std::ofstream(path) << text;
    return path;
  }

  std::string Errors() const {
    std::ifstream in(dir / "stderr.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static std::chrono::microseconds Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
  }

  // The last "Wallet: tickets N" the log holds after `offset`; -1 when none.
  int LastLoggedTickets(std::streamoff offset, int& payments) {
    std::ifstream log(data() / "hub.log");
    log.seekg(offset);
    int last = -1;
    const std::string mark = "Wallet: tickets ";
    for (std::string line; std::getline(log, line);) {
      size_t at = line.find(mark);
      if (at == std::string::npos || line.size() == at + mark.size()) continue;
      last = std::stoi(line.substr(at + mark.size()));
      ++payments;
    }
    return last;
  }

  std::streamoff LogSize() {
    std::error_code ec;
    auto size = fs::file_size(data() / "hub.log", ec);
    return ec ? 0 : std::streamoff(size);
  }

  // Runs the hub under gdb with `args` and, once `function` has been entered, kills it at the
  // `write`th step of an SQLite statement from then on (every stored value, delete and commit is
  // one); returns false when the run ended before that write.
  bool RunKilledAtWrite(const std::string& function, int write,
                        const std::vector<std::string>& args) {
    // The step's breakpoint waits disabled until the function is entered (an inlined function
    // has several places, each enabling the same breakpoint).
    const std::string commands =
        ScriptFile("kill", "set breakpoint pending on\nset pagination off\nbreak " + function +
                               "\ncommands\nsilent\nenable 2\ncontinue\nend\n"
                               "break sqlite3_step\ndisable 2\nignore 2 " +
                               std::to_string(write - 1) + "\nrun\nkill\n");
    // LeakSanitizer cannot run under a debugger.
    std::string cmd =
        "HUB_ADS_FILL_RATE=0 ASAN_OPTIONS=detect_leaks=0 timeout 60 gdb -batch -nx -q -x " +
        commands + " --args " + std::string(HUB_BINARY_DIR) + "/app/hub --headless --fast" +
        " --data-dir " + data().string();
    for (const std::string& arg : args) cmd += " " + arg;
    cmd += " >" + (dir / "gdb.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(dir / "gdb.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string out = text.str();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 124) << "gdb timed out: " << out;
    EXPECT_NE(out.find("Breakpoint 1 at"), std::string::npos) << out;
    return out.find("exited normally") == std::string::npos &&
           out.find("exited with code") == std::string::npos;
  }

  static std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* check = nullptr;
      sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
      if (sqlite3_step(check) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
  }
};

TEST_F(CrashSafetyTest, NoStoredPaymentIsLostWhenTheAppIsKilledAtAnyMoment) {
  constexpr int kRuns = 50;
  std::mt19937 random(20261224);
  fs::create_directories(data());
  // The first run plays out whole: how long a run takes on this machine sets when kills land.
  std::chrono::microseconds runLength = std::chrono::seconds(10);
  int payments = 0, lost = 0;
  for (int run = 0; run < kRuns; ++run) {
    const std::string script = Script(NextRunScript(6));
    const std::streamoff logStart = LogSize();
    // The first quarter of a run is mostly start-up, before anything pays.
    std::uniform_int_distribution<long> moment(long(runLength.count()) / 4,
                                               long(runLength.count()));
    auto ran = RunAndKill(script, run == 0 ? runLength : std::chrono::microseconds(moment(random)),
                          run == 0);
    if (run == 0) runLength = ran;

    EXPECT_FALSE(fs::exists(storeFile().string() + ".corrupt-1")) << "run " << run;
    EXPECT_EQ(IntegrityCheck(storeFile()), "ok") << "run " << run;
    const int paidBefore = payments;
    const int logged = LastLoggedTickets(logStart, payments);
    // A run killed before it paid anything met a machine slower than the first run's: later
    // kills come later, so a loaded machine still has most of them land among the payments.
    if (run > 0 && payments == paidBefore) runLength = runLength * 5 / 4;
    const int stored = platform::SettingsStore(storeFile()).GetInt("Tickets");
    if (stored < logged) {
      ++lost;
      ADD_FAILURE() << "run " << run << ": " << logged << " tickets were stored, " << stored
                    << " are left";
    }
  }
  std::cout << "crash safety: runs " << kRuns << ", payments checked " << payments
            << ", lost: " << lost << std::endl;
  EXPECT_GT(payments, kRuns / 2) << "the kills came before most payments";
}

TEST_F(CrashSafetyTest, ALottoPrizeWhoseCollectBeganIsPaidOnceWhateverMomentTheAppIsKilled) {
  constexpr int kRuns = 8;
  constexpr auto kWhole = std::chrono::seconds(20);
  // The seed fixes the random picks and the draw, so every collect shows the same prize. The
  // collects that are killed run in real time: fast frames would fly the prize in a few
  // milliseconds, too short a moment to aim a kill at.
  const std::vector<std::string> pickDay{"--fast", "--seed", "7", "--clock",
                                         "2026-03-06T12:00:00Z"};
  const std::vector<std::string> drawDay{"--seed", "7", "--clock", "2026-03-06T21:00:00Z"};
  std::vector<std::string> drawDayFast = drawDay;
  drawDayFast.push_back("--fast");
  const std::string open = "frames 3\ntap LottoButton\nwait 0.5\n";
  std::string picks;
  for (int i = 0; i < 6; ++i) picks += "tap RandomPickBut\n";
  const std::string pick = ScriptFile("pick", open + picks + "tap ConfirmBut\nframes 2\n");
  const std::string opened = ScriptFile("open", open);
  // The prize flies for 2.7 s, the panel slides out, then it is paid.
  const std::string collect = ScriptFile(
      "collect", open + "tap GetReward\nwait 3.2\nexpect-text ButtonText PICK THE NUMBERS!\n");
  const std::string settle =
      ScriptFile("settle", "frames 3\nexpect-text ButtonText PICK THE NUMBERS!\n");
  auto store = [this] { return platform::SettingsStore(storeFile()); };

  fs::create_directories(data());
  // Kills land between the collect tap (a run that only opens the panel) and the end of a run.
  RunAndKill(pick, kWhole, true, pickDay);
  const long tap = long(RunAndKill(opened, kWhole, true, drawDay).count());
  const int start = store().GetInt("Tickets");
  const long end = long(RunAndKill(collect, kWhole, true, drawDay).count());
  const int prize = store().GetInt("Tickets") - start;
  ASSERT_GT(prize, 0) << Errors();

  std::mt19937 random(20261225);
  std::uniform_int_distribution<long> moment(tap, std::max(tap, end));
  int inFlight = 0, lost = 0;
  for (int run = 0; run < kRuns; ++run) {
    RunAndKill(pick, kWhole, true, pickDay);
    const int before = store().GetInt("Tickets");
    RunAndKill(collect, std::chrono::microseconds(moment(random)), false, drawDay);
    EXPECT_EQ(IntegrityCheck(storeFile()), "ok") << "run " << run;
    const bool began = store().GetInt("LottoPickedNumbers_0", -1) == -1;
    inFlight += store().HasKey("UnclaimedLottoTickets") ? 1 : 0;
    // The next start pays what is owed; a collect that had not begun is made now.
    RunAndKill(began ? settle : collect, kWhole, true, drawDayFast);
    const int paid = store().GetInt("Tickets") - before;
    EXPECT_FALSE(store().HasKey("UnclaimedLottoTickets")) << "run " << run;
    if (paid != prize) {
      ++lost;
      ADD_FAILURE() << "run " << run << ": a prize of " << prize << " was collected, " << paid
                    << " tickets were paid";
    }
  }
  std::cout << "crash safety, lotto: runs " << kRuns << ", killed in flight " << inFlight
            << ", lost: " << lost << std::endl;
  EXPECT_GT(inFlight, 1) << "the kills missed the prize's flight";
}

TEST_F(CrashSafetyTest, AKillBetweenAnyTwoWritesOfTheWheelsOrTheWeeklyPayoutLosesNothing) {
  if (std::system("gdb --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "gdb is not installed";
  const std::string clock = "2026-03-06T12:00:00Z";
  const int week = competitions::WeeklyCompetition::WeekNumber(
      platform::DateTime::ParseIso(clock)->AddHours(-5));
  struct Case {
    std::string name;
    std::function<void(platform::SettingsStore&)> before;  // the store the run starts from
    std::string script;
    std::string payout;  // where the payout begins; kills land at every write after it
    // "" when the store after a kill holds every prize shown as won, else what was lost.
    std::function<std::string(platform::SettingsStore&)> lost;
  };
  const Case cases[] = {
      {"the first spin (segment 0, 100 tickets)", [](platform::SettingsStore&) {},
       "frames 3\ntap SpinWheelButton\nwait 0.5\ntap SpinBut\nwait 6\n",
       "SpinWheel::ReceiveSpinReward",
       [](platform::SettingsStore& s) {
         const int used = 2 - s.GetInt("FreeSpins", 2), paid = s.GetInt("Tickets");
         return paid == 100 * used ? std::string()
                                   : std::to_string(used) + " spins used, " + std::to_string(paid) +
                                         " tickets paid";
       }},
      {"the weekly claim of 12000 tickets",
       [week](platform::SettingsStore& s) {
         s.SetInt("Tickets", 12000);
         s.SetInt("TournamentWeek", week - 1);
       },
       "frames 3\nwait 0.5\ntap WeeklyCompetition.ClaimResult\nwait 4\n",
       "WeeklyCompetition::ClaimResult",
       [](platform::SettingsStore& s) {
         return s.HasKey("WeeklyReward") || s.GetInt("Tickets") > 0
                    ? std::string()
                    : "the reward is neither stored nor paid";
       }},
  };
  for (const Case& c : cases) {
    int kills = 0;
    for (int write = 1;; ++write) {
      fs::remove_all(data());
      {
        platform::SettingsStore store(storeFile());
        c.before(store);
      }
      const std::string script = ScriptFile("payout", c.script);
      if (!RunKilledAtWrite(c.payout, write, {"--seed", "3", "--clock", clock, "--script", script}))
        break;
      ++kills;
      EXPECT_EQ(IntegrityCheck(storeFile()), "ok") << c.name << ", write " << write;
      platform::SettingsStore after(storeFile());
      EXPECT_EQ(c.lost(after), "") << c.name << ": killed at write " << write;
      ASSERT_LT(write, 30) << c.name << ": the payout never ends";
    }
    std::cout << "crash safety, " << c.name << ": killed at " << kills << " writes" << std::endl;
    EXPECT_GE(kills, 1) << c.name << ": no kill landed in the payout";
    // The run that was not killed paid.
    platform::SettingsStore paid(storeFile());
    EXPECT_GT(paid.GetInt("Tickets"), 0) << c.name;
    EXPECT_FALSE(paid.HasKey("WeeklyReward")) << c.name;
  }
}

}  // namespace
