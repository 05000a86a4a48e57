// hub-sim from the command line: a small run against frozen figures (a changed reward table, a
// changed payment or a changed session shows up here as a changed figure, on purpose), its
// charts, shards and jobs that give the whole run's file, runs side by side, and its refusals.
#include "tests/app/hub_runner.h"

namespace {

namespace fs = std::filesystem;

class SimTest : public test::HubTest {
 protected:
  // Runs hub-sim (for two minutes at most) with its output in `out`; the exit code.
  int Sim(const std::string& args, const std::string& out = "out.txt") {
    std::string cmd = "timeout 120 " + std::string(HUB_BINARY_DIR) + "/app/hub-sim " + args +
                      " >" + (dir / out).string() + " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Work() const { return " --work-dir " + (dir / "work").string() + " "; }
  std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// When a figure changes on purpose, refreeze with:
//   scripts/sim --players 3 --days 2 --seed 7 --csv tests/app/sim_frozen.csv
TEST_F(SimTest, ASmallRunGivesItsFrozenFigures) {
  const fs::path csv = dir / "run.csv", chart = dir / "chart.png", money = dir / "money.png";
  ASSERT_EQ(Sim(Work() + "--players 3 --days 2 --seed 7 --csv " + csv.string() + " --chart " +
                chart.string() + " --money-chart " + money.string()),
            0)
      << Read(dir / "out.txt");
  EXPECT_EQ(Read(csv), test::ReadSource("tests/app/sim_frozen.csv"));
  std::string table = Read(dir / "out.txt");
  for (const char* row : {"tickets from missions", "tickets from tournaments", "ad revenue ($)",
                          "margin ($, revenue - accrued)", "share withdrawing (over the run)"})
    EXPECT_NE(table.find(row), std::string::npos) << table;
  for (const fs::path& png : {chart, money}) {
    platform::PictureRef pic = platform::Png::Load(png.string());
    ASSERT_TRUE(pic) << png;
    const platform::Color background = pic->GetPixel(5, 5);
    EXPECT_NE(pic->GetPixel(71, 300), background) << png << " has its axis";
    auto inked = [&](int x0, int y0, int x1, int y1) {
      int n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pic->GetPixel(x, y) != background;
      return n;
    };
    EXPECT_GT(inked(72, 16, 400, 38), 200) << png << " has its title";
    EXPECT_GT(inked(72, 516, 600, 532), 200) << png << " has the run's settings in its caption";
  }
  EXPECT_TRUE(fs::is_empty(dir / "work")) << "the run removes what it made";
}

// Shards merged, and jobs, give exactly the whole run's file; the merge prints its report.
TEST_F(SimTest, ShardsAndJobsGiveTheWholeRun) {
  const std::string run = Work() + "--players 7 --days 2 --seed 11 --csv ";
  ASSERT_EQ(Sim(run + (dir / "whole.csv").string()), 0) << Read(dir / "out.txt");
  const std::string whole = Read(dir / "whole.csv");
  std::string shards;
  for (int k = 0; k < 4; ++k) {
    const fs::path part = dir / ("shard-" + std::to_string(k) + ".csv");
    ASSERT_EQ(Sim(run + part.string() + " --shard " + std::to_string(k) + "/4"), 0)
        << Read(dir / "out.txt");
    shards += " " + part.string();
  }
  ASSERT_EQ(Sim("merge" + shards + " --csv " + (dir / "merged.csv").string()), 0)
      << Read(dir / "out.txt");
  EXPECT_EQ(Read(dir / "merged.csv"), whole);
  EXPECT_NE(Read(dir / "out.txt").find("ad revenue ($)"), std::string::npos);
  ASSERT_EQ(Sim(run + (dir / "jobs.csv").string() + " --jobs 4"), 0) << Read(dir / "out.txt");
  EXPECT_EQ(Read(dir / "jobs.csv"), whole);
  // A missing shard or one given twice is refused, not merged into a smaller run.
  EXPECT_EQ(Sim("merge " + (dir / "shard-0.csv").string() + " " + (dir / "shard-1.csv").string()),
            1);
  EXPECT_EQ(Sim("merge" + shards + " " + (dir / "shard-0.csv").string()), 1);
}

// Two runs at once in one work folder keep apart: each gives a lone run's figures, and the
// folder keeps what was there before.
TEST_F(SimTest, RunsSideBySideKeepApart) {
  fs::create_directories(dir / "work");
  std::ofstream(dir / "work" / "keep.txt") << "not the simulator's";
  const std::string run = Work() + "--players 4 --days 2 --seed 5 --csv ";
  ASSERT_EQ(Sim(run + (dir / "lone.csv").string()), 0) << Read(dir / "out.txt");
  std::string cmd = "(" + std::string(HUB_BINARY_DIR) + "/app/hub-sim" + run +
                    (dir / "a.csv").string() + " >/dev/null 2>&1 & " + HUB_BINARY_DIR +
                    "/app/hub-sim" + run + (dir / "b.csv").string() + " >/dev/null 2>&1; wait)";
  ASSERT_EQ(std::system(("timeout 120 sh -c '" + cmd + "'").c_str()), 0);
  EXPECT_EQ(Read(dir / "a.csv"), Read(dir / "lone.csv"));
  EXPECT_EQ(Read(dir / "b.csv"), Read(dir / "lone.csv"));
  EXPECT_EQ(Read(dir / "work" / "keep.txt"), "not the simulator's");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "work"), {}), 1);
}

// Stopped (Ctrl-C, a scheduler's stop) a run ends soon, says so and leaves nothing behind, in
// one process or in several.
TEST_F(SimTest, AStoppedRunRemovesItsFolder) {
  for (const char* jobs : {"1", "3"}) {
    const std::string cmd = "timeout 60 timeout -s INT 1 " + std::string(HUB_BINARY_DIR) +
                            "/app/hub-sim" + Work() + "--players 300 --days 90 --jobs " + jobs +
                            " >" + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << jobs;
    EXPECT_EQ(WEXITSTATUS(status), 124) << jobs;
    EXPECT_NE(Read(dir / "out.txt").find("hub-sim: interrupted"), std::string::npos)
        << Read(dir / "out.txt");
    EXPECT_TRUE(fs::is_empty(dir / "work")) << jobs;
  }
}

TEST_F(SimTest, SaysHowItIsUsed) {
  for (const char* args : {"--help", "merge --help"}) {
    ASSERT_EQ(Sim(args), 0) << args;
    EXPECT_NE(Read(dir / "out.txt").find("--csv"), std::string::npos) << args;
  }
  ASSERT_EQ(Sim("--help"), 0);
  for (const char* option : {"--shard", "--jobs", "--ecpm-banner", "--work-dir", "merge"})
    EXPECT_NE(Read(dir / "out.txt").find(option), std::string::npos) << option;
  ASSERT_EQ(Sim("--version"), 0);
  EXPECT_EQ(Read(dir / "out.txt").rfind("hub-sim ", 0), 0u) << Read(dir / "out.txt");
}

TEST_F(SimTest, RefusesOptionsItCannotRun) {
  for (const char* args :
       {"--players 0", "--days x", "--kinds casual,nobody", "--seed", "--shard 4/4",
        "--shard 1", "--jobs 0", "--ecpm-banner -1", "--banner-refresh 0", "--bogus 1",
        "merge", "merge no-such-file.csv"})
    EXPECT_EQ(Sim(args), 2) << args << ": " << Read(dir / "out.txt");
  std::ofstream(dir / "not-a-run.csv") << "figure,casual\n";
  EXPECT_EQ(Sim("merge " + (dir / "not-a-run.csv").string()), 1);
}

// Without the money key the run stops with the hub's message, once, in one process or several.
TEST_F(SimTest, WithoutTheMoneyKeyItSaysSo) {
  for (const char* jobs : {"1", "2"}) {
    const std::string cmd = "env -u HUB_MONEY_KEY timeout 60 " + std::string(HUB_BINARY_DIR) +
                            "/app/hub-sim" + Work() + "--players 2 --days 1 --jobs " + jobs +
                            " >" + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << jobs;
    EXPECT_EQ(Read(dir / "out.txt"), "hub-sim: HUB_MONEY_KEY is not set\n") << jobs;
    EXPECT_TRUE(fs::is_empty(dir / "work")) << jobs;
  }
}

}  // namespace
