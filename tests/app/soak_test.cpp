// Soak: the seeded monkey player over every scene, headless, checking the wallet every frame and
// the objects kept across loads after every scene load. scripts/soak runs the long version under
// the sanitizers; this is the short one every test run does.
#include <cstdlib>
#include <iostream>

#include "app/hub_runner.h"
#include "platform/store/settings_store.h"

namespace {
namespace fs = std::filesystem;
using SoakTest = test::HubTest;

// Frames per scene: HUB_SOAK_FRAMES (scripts/soak) or a short default.
unsigned long long SoakFrames() {
  const char* frames = std::getenv("HUB_SOAK_FRAMES");
  return frames ? std::strtoull(frames, nullptr, 10) : 20000;
}

TEST_F(SoakTest, TheMonkeyNeverBreaksTheWalletOrLeaksAKeptObjectInAnyScene) {
  const unsigned long long frames = SoakFrames();
  int scenes = 0;
  for (int scene = 0; scene <= 110; ++scene) {
    fs::remove_all(dir / "data");
    int code = Hub("--headless --fast --scene " + std::to_string(scene) + " --monkey " +
                   std::to_string(1000 + scene) + " --frames " + std::to_string(frames));
    if (code == 2 && errors.find("there is no scene") != std::string::npos) continue;
    ++scenes;
    EXPECT_EQ(code, 0) << "scene " << scene << ": " << errors;
  }
  std::cout << "soak: " << scenes << " scenes, " << scenes * frames << " frames" << std::endl;
  EXPECT_GE(scenes, 10);
}

TEST_F(SoakTest, AFailingRunSaysWhereAndLeavesAScriptThatReplaysIt) {
  // On the soak run's own clock, so the weekly competition sees no change of week that would
  // clear the tickets before the watch reads them.
  ASSERT_EQ(Hub("--headless --fast --frames 2 --clock 2026-03-05T12:00:00Z"), 0) << errors;
  platform::SettingsStore(dir / "data" / platform::SettingsStore::kFileName).SetInt("Tickets", -5);
  EXPECT_EQ(Hub("--headless --fast --scene 1 --monkey 3 --frames 500"), 1);
  EXPECT_NE(errors.find("soak: tickets are -5 after frame 1; replay with: hub --headless --fast "
                        "--data-dir <a fresh folder> --scene 1 --seed 3 --clock "),
            std::string::npos)
      << errors;
  const fs::path replay = dir / "data" / "soak-failure.txt";
  ASSERT_TRUE(fs::exists(replay));
  fs::remove(dir / "data" / platform::SettingsStore::kFileName);
  EXPECT_EQ(Hub("--headless --fast --scene 1 --seed 3 --script " + replay.string()), 0) << errors;
}

}  // namespace
