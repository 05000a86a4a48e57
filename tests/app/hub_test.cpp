// End to end: the built hub binary, headless, driven by automation scripts.
#include <gtest/gtest-spi.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "app/hub_runner.h"
#include "platform/store/settings_store.h"

namespace {
using test::HubTest;
namespace fs = std::filesystem;

// The demo script is taken from the source tree and rewritten before it runs, so its picture lands
// in this test's own folder and goes when the fixture removes that folder.
TEST_F(HubTest, DemoScriptTapsExpectsAndTakesAScreenshot) {
  std::string shot = (dir / "demo.png").string();
  std::ifstream demo(std::string(HUB_SOURCE_DIR) + "/tests/app/demo.txt");
  std::stringstream text;
  text << demo.rdbuf();
  std::string script = text.str();
  // 24 is the length of the path being replaced, so the two must change together. If demo.txt
  // stops naming that path, find gives npos and replace throws, which fails the test here instead
  // of comparing a picture that was never taken.
  script.replace(script.find("/tmp/hub_demo_script.png"), 24, shot);
  EXPECT_EQ(Hub("--headless --fast --scene 100 --script " + Script(script)), 0) << errors;
  ExpectPicture(shot, "demo");
}

TEST_F(HubTest, PointerCommandsDriveWidgets) {
  // The tap lands halfway along the slider and gives 50%; the drag ends at its right end and gives
  // 100%. The line after quit could only fail, as TicketsText has just been seen to hold 1250, so
  // exit code 0 also proves that quit stops the script at once.
  EXPECT_EQ(Hub("--headless --fast --scene 100 --script " + Script(R"(
tap VolumeSlider
expect-text SliderValue Volume 50%
drag 240 400 530 400 0.25
expect-text SliderValue Volume 100%
press 20 20
release
key back
frames 3
wait 0.2
expect-active TopBar/TicketsTextPill/TicketsText
expect-text TicketsText 1250
quit
expect-text TicketsText never checked
)")),
            0)
      << errors;
}

TEST_F(HubTest, FailedExpectationSaysWhatItFoundAndExitsNonZero) {
  // One tap makes the count 1, so expecting 9 must fail. Exit code 1 means that a script ran and a
  // step of it failed; a script refused before it runs gives 2.
  EXPECT_EQ(Hub("--headless --fast --scene 100 --script " +
                Script("tap TapButton\nexpect-text TapCount Taps: 9\n")),
            1);
  EXPECT_NE(errors.find(":2: expect-text: TapCount: expected \"Taps: 9\", found \"Taps: 1\""),
            std::string::npos)
      << errors;
  EXPECT_EQ(Hub("--headless --fast --scene 100 --script " + Script("expect-active Nowhere\n")), 1);
  EXPECT_NE(errors.find("Nowhere: no such object"), std::string::npos) << errors;
  // The button exists and is active, so this checks the opposite expectation, not the "no such
  // object" case above.
  EXPECT_EQ(Hub("--headless --fast --scene 100 --script " + Script("expect-inactive TapButton\n")),
            1);
  EXPECT_EQ(Hub("--headless --fast --scene 100 --script " + Script("tap Nowhere\n")), 1);
}

TEST_F(HubTest, TappableChecksFailOnAControlUnderAPanel) {
  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
expect-all-tappable
expect-tappable ChangeScene(2)
tap ShowRules
wait 0.5
expect-all-tappable Rules
expect-tappable HideRules
expect-tappable ChangeScene(2)
)")),
            1);
  EXPECT_NE(errors.find(":9: expect-tappable: a tap at"), std::string::npos) << errors;
  EXPECT_NE(errors.find("ChangeScene(2) lands on HubCanvas/Rules, which takes no taps"),
            std::string::npos)
      << errors;
  // A tap aimed at a covered control fails the same way instead of landing elsewhere.
  EXPECT_EQ(Hub("--headless --fast --script " + Script("frames 3\ntap ShowRules\nwait 0.5\n"
                                                       "tap ChangeScene(2)\n")),
            1);
  EXPECT_NE(errors.find(":4: tap: a tap at"), std::string::npos) << errors;
}

TEST_F(HubTest, ARecordedRunReplaysToTheSameScreen) {
  const fs::path recording = dir / "recorded.txt";
  // The recorded run holds both kinds of input, two taps and a drag, with frames between them, so
  // the replay has to get the order and the timing right to reach the same count and volume.
  ASSERT_EQ(Hub("--headless --fast --scene 100 --record " + recording.string() + " --script " +
                Script("frames 3\ntap TapButton\nframes 5\ntap TapButton\n"
                       "drag 240 400 530 400 0.25\nframes 4\n")),
            0)
      << errors;
  std::ifstream in(recording);
  std::stringstream text;
  text << in.rdbuf();
  const std::string recorded = text.str();
  ASSERT_EQ(
      recorded.rfind("# Recorded by hub --record. Replay with:\n# hub --scene 100 --seed ", 0), 0u)
      << recorded;
  // The header's options start the replay the way the recording started.
  const size_t from = recorded.find("--scene"), to = recorded.find(" --script");
  // Cuts out the text from "--scene" up to " --script", which gives the scene and the seed of the
  // recording. With a different seed the replay could start from another state.
  const std::string options = recorded.substr(from, to - from);
  // The recording is run whole, its header lines being comments to the script reader, with two
  // expectations added at its end: two taps make "Taps: 2" and the drag to the right end makes
  // 100%.
  EXPECT_EQ(Hub("--headless --fast " + options + " --script " +
                Script(recorded + "expect-text TapCount Taps: 2\n"
                                  "expect-text SliderValue Volume 100%\n")),
            0)
      << errors << recorded;
}

TEST_F(HubTest, RejectsBadOptionsAndScripts) {
  // Exit code 2 stands for a start that was refused: an unknown option, a value that is no number,
  // a scene that does not exist or a script that does not parse.
  EXPECT_EQ(Hub("--bogus"), 2);
  EXPECT_NE(errors.find("unknown option --bogus"), std::string::npos);
  EXPECT_EQ(Hub("--frames many"), 2);
  EXPECT_EQ(Hub("--headless --scene 99 --frames 1"), 2);
  EXPECT_EQ(Hub("--headless --script " + Script("tap\n")), 2);
  EXPECT_NE(errors.find("script.txt:1: tap: wrong number of arguments"), std::string::npos)
      << errors;
  EXPECT_EQ(Hub("--headless --script " + Script("\n# fine\nfly away\n")), 2);
  EXPECT_NE(errors.find(":3: unknown command fly"), std::string::npos) << errors;
  EXPECT_EQ(Hub("--help"), 0);
}

// The back key closes every hub panel in turn, then asks before leaving; "Leave" quits at once
// (the script's last line is never reached).
TEST_F(HubTest, BackClosesEachPanelInTurnThenAsksBeforeLeaving) {
  EXPECT_EQ(Hub("--headless --fast --scene 1 --frames 3000 --script " +
                std::string(HUB_SOURCE_DIR) + "/tests/app/hub_back.txt"),
            0)
      << errors;
}

// The mouse wheel moves the sideways "More games" row onwards, and a trackpad's sideways swipe
// moves it back.
TEST_F(HubTest, TheWheelAndASidewaysSwipeScrollTheMoreGamesRow) {
  // A single number turns the ordinary wheel, and a second number is the sideways movement. Which
  // way the row went is read from the button that can be tapped afterwards: 17 after the wheel, 7
  // after the swipe back.
  EXPECT_EQ(Hub("--headless --fast --scene 1 --script " + Script(R"(
frames 3
move 270 127
wheel -50
frames 2
expect-tappable ChangeScene(17)
wheel 0 -50
frames 2
expect-tappable ChangeScene(7)
)")),
            0)
      << errors;
}

// The hub plays from a keyboard: Tab moves a visible focus ring over the controls a tap would
// reach (those under an open panel are skipped), Enter or Space presses the focused one.
TEST_F(HubTest, TabMovesTheFocusAndEnterOrSpacePressesIt) {
  // With the settings open, Tab goes round eight controls: HideSettings, MusicSwitch, four that
  // are not checked by name, ShowResetProgress and ShowSettings, then HideSettings again. A
  // control added to or taken from that panel changes the number of tabs needed here. Each key is
  // followed by a frame so that the ring has moved before it is looked at.
  EXPECT_EQ(Hub("--headless --fast --scene 1 --script " + Script(R"(
frames 3
key tab
frames 1
expect-active ShowSettings/FocusRing
key enter
frames 2
expect-active Settings
key tab
frames 1
expect-inactive ShowSettings/FocusRing
expect-active HideSettings/FocusRing
key tab
frames 1
expect-active MusicSwitch/FocusRing
key space
frames 1
expect-text MusicSwitch Off
key tab
frames 1
key tab
frames 1
key tab
frames 1
key tab
frames 1
key tab
frames 1
expect-active ShowResetProgress/FocusRing
key tab
frames 1
expect-active ShowSettings/FocusRing
key tab
frames 1
expect-active HideSettings/FocusRing
key space
frames 2
expect-inactive Settings
)")),
            0)
      << errors;
}

// A second copy on the same data folder would keep its own state in memory and lose the
// first's progress: it says the folder is in use and exits, and once the first has gone a start
// works again.
TEST_F(HubTest, ASecondCopyOnTheSameDataFolderIsRefused) {
  const fs::path pidFile = dir / "first.pid", lock = dir / "data" / "hub.lock";
  // The first copy runs in the background, so system returns at once; its output is sent away and
  // timeout ends it after 30 seconds even if this test stops early. The number written by "echo
  // $!" is that of the timeout process, which passes a kill on to the hub.
  ASSERT_EQ(std::system(("timeout 30 " + std::string(HUB_BINARY_DIR) + "/app/hub --headless " +
                         "--frames 1800 --data-dir " + (dir / "data").string() +
                         " >/dev/null 2>&1 & echo $! >" + pidFile.string())
                            .c_str()),
            0);
  std::string pid;
  // Waits at most 200 x 25 ms, about 5 seconds, for both the process number and a lock file with
  // something in it. Starting the second copy before the first holds the lock would let either of
  // them win.
  for (int i = 0; i < 200 && (pid.empty() || test::ReadFile(lock).empty()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // The newline that echo adds has to go, because the number is put in the middle of a shell
    // command below.
    pid = test::ReadFile(pidFile);
    while (!pid.empty() && pid.back() == '\n') pid.pop_back();
  }
  ASSERT_FALSE(test::ReadFile(lock).empty()) << "the first copy did not start";
  EXPECT_EQ(Hub("--headless --fast --frames 1"), 2);
  EXPECT_NE(errors.find("is in use by another copy of the app (process "), std::string::npos)
      << errors;
  // "kill -0" sends nothing and only asks whether the process still exists. The loop ends once it
  // has gone, so the last start does not race with a copy that is still closing.
  const std::string stop = "kill " + pid + "; while kill -0 " + pid + " 2>/dev/null; do sleep 0.05; done";
  EXPECT_EQ(std::system(stop.c_str()), 0);
  EXPECT_EQ(Hub("--headless --fast --frames 1"), 0) << errors;
}

TEST_F(HubTest, ScriptsThatWouldHangOrLieAreRefusedWithTheirLine) {
  // Numbers that are not finite or too large are refused while the script is read, with code 2,
  // even when a good line stands before them. A screenshot that cannot be written is only found
  // out when its line runs, with code 1. On Linux /dev/full opens normally and fails on writing,
  // so it covers a full disk.
  const struct {
    std::string script;
    int exitCode;
    std::string message;
  } cases[] = {
      {"wait inf\n", 2, ":1: wait: inf is not a number"},
      {"wait nan\n", 2, ":1: wait: nan is not a number"},
      {"frames 2\nwait 1e30\n", 2, ":2: wait: 1e30 is more than 3600 seconds"},
      {"frames 1e30\n", 2, ":1: frames: 1e30 is more than 1000000 frames"},
      {"frames 2\nscreenshot /dev/full\n", 1, ":2: screenshot: could not write /dev/full"},
      {"screenshot " + dir.string() + "\n", 1, ":1: screenshot: could not write"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hub("--headless --fast --script " + Script(c.script)), c.exitCode) << c.script;
    EXPECT_NE(errors.find(c.message), std::string::npos) << c.script << errors;
  }
  // Here the script itself is a folder. Opening a folder for reading can succeed on Linux, so
  // without a check of its own it might pass for an empty script.
  EXPECT_EQ(Hub("--headless --fast --script " + dir.string()), 2);
  EXPECT_NE(errors.find("cannot read script " + dir.string() + ": it is a folder"),
            std::string::npos)
      << errors;
}

TEST_F(HubTest, AReadOnlyDataFolderShowsThePlayersStateAndWarnsItWillNotBeSaved) {
  const fs::path data = dir / "data";
  // A normal first run creates the store while the folder can still be written.
  ASSERT_EQ(Hub("--headless --fast --script " + Script("frames 3\n")), 0) << errors;
  {
    // The inner block closes the store before the hub opens it, so the 1234 tickets are on disk
    // and no second connection is in the way.
    platform::SettingsStore store(data / platform::SettingsStore::kFileName);
    store.SetInt("Tickets", 1234);
  }
  const std::string script = Script("frames 3\nexpect-text TicketsText 1234\n");
  // Root writes anywhere, so for root the folder is made read-only by a private mount.
  const bool root = ::geteuid() == 0;
  // Read and execute without write: files in the folder can be found and opened, but none can be
  // created beside them.
  if (!root) fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  // The mount is made in a namespace of its own, so it disappears with the shell and the rest of
  // the system never sees it.
  const std::string readOnly =
      root ? "unshare -m sh -c 'mount --bind -o ro " + data.string() + " " + data.string() + " && "
           : "";
  const std::string hub = std::string(HUB_BINARY_DIR) + "/app/hub --headless --fast --data-dir " +
                          data.string() + " --script " + script;
  // For root the quote closes the "sh -c" command opened in readOnly. The error output goes to a
  // file outside the data folder, which cannot take new files during this run.
  const std::string command =
      readOnly + hub + (root ? "'" : "") + " >/dev/null 2>" + (dir / "ro.txt").string();
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  // Write permission has to come back before the fixture ends, or its destructor could not delete
  // the files in this folder.
  if (!root) fs::permissions(data, fs::perms::owner_all);
  std::ifstream in(dir / "ro.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("cannot be written (unable to open database file); showing what it "
                            "holds, but progress will not be saved this run"),
            std::string::npos)
      << text.str();
}

TEST_F(HubTest, ADamagedStoreIsRebuiltAndTheHubTellsThePlayerWhereTheOldFileIsKept) {
  const fs::path data = dir / "data";
  fs::create_directories(data);
  {
    // A table that lost its key: one key has two rows.
    sqlite3* db = nullptr;
    // The table is made by hand, without a primary key, because a keyed table would refuse the
    // second Tickets row. Of the two rows the later one is expected to win: 10300, not 10207.
    ASSERT_EQ(sqlite3_open((data / "settings.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "CREATE TABLE settings (key TEXT NOT NULL, type INTEGER NOT NULL, "
                           "value); INSERT INTO settings VALUES ('Tickets', 0, 10207), "
                           "('CurLevel', 0, 7), ('Tickets', 0, 10300);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  const fs::path shot = dir / "notice.png";
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T12:00:00Z --script " + Script(R"(
frames 3
expect-active StoreNotice
expect-text StoreNotice/Card/Body Your saved progress was damaged. Everything that could still be read was restored; the damaged file is kept as settings.db.corrupt-1.
expect-all-tappable StoreNotice
expect-text TicketsText 10300
screenshot )" + shot.string() + R"(
tap HideStoreNotice
frames 2
expect-inactive StoreNotice
expect-all-tappable
)")),
            0)
      << errors;
  ExpectPicture(shot, "store_notice");
  EXPECT_TRUE(fs::exists(data / "settings.db.corrupt-1")) << "the old file is kept";
  // The second start shows that the repair was saved: the value is still there and the notice does
  // not come back.
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T12:05:00Z --script " +
                Script("frames 3\nexpect-inactive StoreNotice\nexpect-text TicketsText 10300\n")),
            0)
      << errors;
}

TEST_F(HubTest, AWriteAheadLogCopiedFromAnotherStoreIsSetAsideAndTheProgressStays) {
  const fs::path data = dir / "data", other = dir / "other" / "settings.db";
  ASSERT_EQ(Hub("--headless --fast --frames 3 --clock 2026-03-06T12:00:00Z"), 0) << errors;
  {
    // Our own values are written and the store closed before the other log is put beside it, so
    // 10207 and 7 do not depend on a log that is about to be replaced.
    platform::SettingsStore store(data / "settings.db");
    store.SetInt("Tickets", 10207);
    store.SetInt("CurLevel", 7);
  }
  {
    // Another player's store, its last writes still in its log, copied beside ours.
    platform::SettingsStore theirs(other);
    theirs.SetInt("Tickets", 1);
    // The copy is made while the other store is still open. SQLite normally merges the log into
    // the database and deletes it when the last connection closes, so after this block there would
    // be nothing to copy. Had the hub applied this log, the tickets would not read 10207 below.
    fs::copy_file(other.string() + "-wal", data / "settings.db-wal");
  }
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T12:05:00Z --script " + Script(R"(
frames 3
expect-text TicketsText 10207
expect-active StoreNotice
expect-text StoreNotice/Card/Body A file beside your saved progress that did not belong to it was set aside (kept as settings.db.foreign-wal-1). Your progress is as it was last saved.
tap HideStoreNotice
frames 2
expect-inactive StoreNotice
)")),
            0)
      << errors;
  EXPECT_TRUE(fs::exists(data / "settings.db.foreign-wal-1"));
}

TEST_F(HubTest, AConfigFileThatIsAFolderIsReportedAndIgnored) {
  fs::create_directories(dir / "conf.d");
  // The setting is put in front of the command and holds for this run only. A config that cannot
  // be used does not stop the app: the exit code stays 0 and the report is looked for in hub.log.
  EXPECT_EQ(Hub("--headless --fast --frames 2", "HUB_CONFIG=" + (dir / "conf.d").string()), 0)
      << errors;
  std::ifstream log(dir / "data" / "hub.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("conf.d (is a folder); ignoring it"), std::string::npos) << text.str();
}

TEST_F(HubTest, TheConfigFileChoosesTheDataFolderAndNamesKeysThatAreNoSettingOrGivenTwice) {
  const fs::path elsewhere = dir / "elsewhere", home = dir / "home", config = dir / "hub.conf";
  std::ofstream(config) << "HUB_DATA_DIR = " << elsewhere.string()
                        << "\nHUB_SMTP_PORTT = 2525\nHUB_STORE_LINK = https://a.example/\n"
                           "HUB_STORE_LINK = https://b.example/\n";
  // Hub() always passes --data-dir, which would hide what the config file chooses, so the command
  // is built here. The two variables that could also name a data folder are removed, and HOME
  // points into the test's folder, so a fall back to the default place would show up there and not
  // in the real home.
  const std::string cmd = "env -u HUB_DATA_DIR -u XDG_DATA_HOME HOME=" + home.string() +
                          " HUB_CONFIG=" + config.string() + " timeout 60 " +
                          std::string(HUB_BINARY_DIR) +
                          "/app/hub --headless --fast --frames 3 >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_TRUE(fs::exists(elsewhere / "settings.db"));
  EXPECT_FALSE(fs::exists(home / ".local/share/game-hub/settings.db"));
  std::ifstream log(elsewhere / "hub.log");
  std::stringstream text;
  text << log.rdbuf();
  for (const char* warning : {"hub.conf line 2: HUB_SMTP_PORTT is not a setting of this app",
                              "hub.conf line 4: HUB_STORE_LINK is given again (first on line 3)"})
    EXPECT_NE(text.str().find(warning), std::string::npos) << warning << "\n" << text.str();
  // The log names the key and the line but must not repeat the value, since a mistyped key may
  // hold something private.
  for (const char* value : {"2525", "a.example", "b.example"})
    EXPECT_EQ(text.str().find(value), std::string::npos) << value;
}

TEST_F(HubTest, BadKeysStopTheAppWithoutShowingThem) {
  // The value has 18 characters where 32 are needed. The message has to name the setting, so that
  // it can be corrected, and must not print what was given; the second key is checked the same
  // way.
  EXPECT_EQ(Hub("--headless --frames 1", "HUB_MONEY_KEY=short-secret-value"), 2);
  EXPECT_NE(errors.find("HUB_MONEY_KEY must be exactly 32"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("short-secret-value"), std::string::npos) << errors;
  EXPECT_EQ(Hub("--headless --frames 1", "HUB_ADS_APP_KEY=NOT-HEX-9"), 2);
  EXPECT_NE(errors.find("HUB_ADS_APP_KEY"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("NOT-HEX-9"), std::string::npos) << errors;
}

TEST_F(HubTest, ScreenshotOfTheLastFrameWithoutADisplay) {
  fs::path shot = dir / "last.png";
  // A fixed clock: the weekly countdown on the hub is part of the picture.
  EXPECT_EQ(Hub("--headless --fast --frames 30 --clock 2026-03-06T12:00:00Z --screenshot " +
                shot.string()),
            0)
      << errors;
  ExpectPicture(shot, "hub_last_frame");
}

TEST_F(HubTest, AScreenshotWhoseLayoutMovedDoesNotMatchItsReference) {
  // The hub's reference moved by a few pixels, or given a little noise, saved as a screenshot.
  const platform::PictureRef hub = platform::Png::Load(test::ReferencePicture("hub_last_frame"));
  ASSERT_TRUE(hub);
  // Writes a changed copy of the reference and returns its path: shiftX moves the picture to the
  // right, noise brightens some of its pixels.
  auto saved = [&](int shiftX, int noise, const std::string& name) {
    platform::RgbImage image{hub->width(), hub->height(), {}};
    for (int y = 0; y < hub->height(); ++y)
      for (int x = 0; x < hub->width(); ++x) {
        // Columns left of the shift repeat the first column: with shiftX 6, columns 0 to 6 all
        // show column 0, and column 10 shows column 4.
        const platform::Color c = hub->GetPixel(std::max(0, x - shiftX), y);
        // Picks one pixel in three, in diagonal lines, so the noise is spread evenly and comes out
        // the same on each run.
        const int n = (x * 7 + y * 13) % 3 == 0 ? noise : 0;
        // Channels run from 0 to 1; adding 0.5 rounds to the nearest step of 255. The clamp keeps
        // a bright pixel from wrapping round to a dark one: 250 with noise 20 stays at 255.
        for (float channel : {c.r, c.g, c.b})
          image.rgb.push_back(uint8_t(std::clamp(int(channel * 255 + 0.5f) + n, 0, 255)));
      }
    const fs::path path = dir / (name + ".png");
    EXPECT_TRUE(platform::Png::Save(image, path.string()));
    return path;
  };
  // Both directions are needed: noise of 20 has to pass, while a shift of 6 pixels has to fail.
  // The failure is caught by the gtest macro, which passes only if exactly one non-fatal failure
  // with this text is reported.
  test::ExpectLikeReference(saved(0, 20, "noisy"), "hub_last_frame");
  EXPECT_NONFATAL_FAILURE(test::ExpectLikeReference(saved(6, 0, "moved"), "hub_last_frame"),
                          "differs from reference");
}

}  // namespace
