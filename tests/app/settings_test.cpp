// The hub's settings screen, end to end: every switch is kept across a restart (music and sound
// in the games' own stored switches), and "Reset progress" starts again after keeping a copy of
// the old store, the switches still as the player left them.
#include "app/hub_runner.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;
using SettingsTest = test::HubTest;

constexpr const char* kSwitches[] = {"MusicSwitch", "SoundSwitch", "HapticsSwitch",
                                     "LargerTextSwitch", "ReducedMotionSwitch"};

TEST_F(SettingsTest, EachSwitchIsKeptAcrossARestart) {
  std::string flip = "frames 3\ntap ShowSettings\nframes 2\nexpect-all-tappable Settings\n";
  for (const char* name : kSwitches) flip += std::string("tap ") + name + "\n";
  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " + Script(flip)), 0) << errors;

  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " + Script(R"(
frames 3
tap ShowSettings
frames 2
expect-text MusicSwitch Off
expect-text SoundSwitch Off
expect-text HapticsSwitch Off
expect-text LargerTextSwitch On
expect-text ReducedMotionSwitch On
key back
frames 2
expect-inactive Settings
)")),
            0)
      << errors;
  // The games read these: 0 (or none) means on.
  platform::SettingsStore store(dir / "data" / platform::SettingsStore::kFileName);
  EXPECT_EQ(store.GetInt("musicState", 0), 1);
  EXPECT_EQ(store.GetInt("sfxState", 0), 1);
}

TEST_F(SettingsTest, ResetProgressKeepsACopyOfTheOldStore) {
  {
    platform::SettingsStore store(dir / "data" / platform::SettingsStore::kFileName);
    store.SetInt("Tickets", 50);
    store.SetInt("largerText", 1);
  }
  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " + Script(R"(
frames 3
expect-text TicketsText 50
tap ShowSettings
frames 2
tap ShowResetProgress
frames 2
key back
frames 2
expect-inactive ResetProgressConfirm
expect-text TicketsText 50
tap ShowResetProgress
frames 2
tap ConfirmResetProgress
frames 5
expect-text TicketsText 0
tap ShowSettings
frames 2
expect-text LargerTextSwitch On
)")),
            0)
      << errors;
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(dir / "data"))
    if (entry.path().filename().string().starts_with("settings-before-reset-"))
      copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(platform::SettingsStore(copies[0]).GetInt("Tickets", 0), 50);
  platform::SettingsStore now(dir / "data" / platform::SettingsStore::kFileName);
  EXPECT_FALSE(now.HasKey("Tickets"));
  EXPECT_EQ(now.GetInt("largerText", 0), 1);
}

}  // namespace
