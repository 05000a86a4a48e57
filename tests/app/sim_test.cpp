// hub-sim from the command line: a small run against frozen figures (a changed reward table, a
// changed payment or a changed session shows up here as a changed figure, on purpose), its
// chart, and its refusals.
#include "tests/app/hub_runner.h"

namespace {

namespace fs = std::filesystem;

class SimTest : public test::HubTest {
 protected:
  int Sim(const std::string& args) {
    std::string cmd = std::string(HUB_BINARY_DIR) + "/app/hub-sim --work-dir " +
                      (dir / "work").string() + " " + args + " >" + (dir / "out.txt").string() +
                      " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// When a figure changes on purpose, refreeze with:
//   build/app/hub-sim --players 3 --days 2 --seed 7 --csv tests/app/sim_frozen.csv
TEST_F(SimTest, ASmallRunGivesItsFrozenFigures) {
  const fs::path csv = dir / "run.csv", chart = dir / "chart.png";
  ASSERT_EQ(
      Sim("--players 3 --days 2 --seed 7 --csv " + csv.string() + " --chart " + chart.string()), 0)
      << Read(dir / "out.txt");
  EXPECT_EQ(Read(csv), test::ReadSource("tests/app/sim_frozen.csv"));
  std::string table = Read(dir / "out.txt");
  for (const char* row : {"tickets from missions", "tickets from tournaments"})
    EXPECT_NE(table.find(row), std::string::npos) << table;
  platform::PictureRef pic = platform::Png::Load(chart.string());
  ASSERT_TRUE(pic);
  const platform::Color background = pic->GetPixel(5, 5);
  EXPECT_NE(pic->GetPixel(63, 300), background) << "the chart has its axis";
  int titlePixels = 0;
  for (int y = 14; y < 36; ++y)
    for (int x = 64; x < 400; ++x) titlePixels += pic->GetPixel(x, y) != background;
  EXPECT_GT(titlePixels, 200) << "the chart has its title";
  EXPECT_FALSE(fs::exists(dir / "work")) << "the players' folders are cleared";
}

TEST_F(SimTest, RefusesOptionsItCannotRun) {
  for (const char* args : {"--players 0", "--days x", "--kinds casual,nobody", "--seed"})
    EXPECT_EQ(Sim(args), 2) << args;
}

}  // namespace
