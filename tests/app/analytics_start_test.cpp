// End to end: the app starts the analytics service and the social SDK, so the hub and every game
// scene apply the remote "AdsDelay" and the social log records the app's activation.
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/hub_runner.h"
#include "platform/store/settings_store.h"

namespace {
using AnalyticsStartTest = test::HubTest;

TEST_F(AnalyticsStartTest, TheRemoteAdsDelayArrivesInTheHubAndInEveryGameScene) {
  // The configuration arrives 1 s after the start, when the player is already in the scene, so
  // only that scene's ad manager can have applied it.
  for (int scene = 1; scene <= 9; ++scene) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "remote-config.json") << R"({"AdsDelay": "45"})";
    std::string enter = scene == 1 ? "" : "tap ChangeScene(" + std::to_string(scene) + ")\n";
    ASSERT_EQ(
        Hub("--headless --fast --script " + Script("frames 3\n" + enter + "frames 3\nwait 1.5\n"),
            "HUB_REMOTE_CONFIG_SECONDS=1"),
        0)
        << errors;
    EXPECT_EQ(platform::SettingsStore(dir / "data" / "settings.db").GetInt("AdsDelay", 30), 45);
    std::ifstream social(dir / "data" / "social.jsonl");
    std::stringstream events;
    events << social.rdbuf();
    EXPECT_NE(events.str().find(R"("event":"activate_app")"), std::string::npos) << events.str();
  }
}

// Every event line carries its time and its app start's session, so an operator can order the
// events of both files and group them by run.
TEST_F(AnalyticsStartTest, EventLinesCarryTheirTimeAndSession) {
  for (int run = 0; run < 2; ++run)
    ASSERT_EQ(Hub("--headless --fast --frames 120 --clock 2026-03-05T12:00:00Z"), 0) << errors;
  std::set<std::string> sessions;
  for (const char* file : {"analytics.jsonl", "social.jsonl"}) {
    std::ifstream in(dir / "data" / file);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
      auto event = nlohmann::json::parse(line);
      EXPECT_TRUE(event["time"].get<std::string>().starts_with("2026-03-05T12:00:0")) << line;
      EXPECT_EQ(event["session"].get<std::string>().size(), 16u) << line;
      sessions.insert(event["session"].get<std::string>());
    }
    EXPECT_GT(lines, 0) << file;
  }
  EXPECT_EQ(sessions.size(), 2u) << "one session a run";
}

}  // namespace
