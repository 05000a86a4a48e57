#include "platform/util/app_settings.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/util/files.h"
#include "platform/util/log.h"
#include "platform/util/temp_env.h"

using namespace platform;

namespace {

// Exactly 32 characters, none of them a space. The length check below depends on this, as it also
// uses the same text with its first character cut off.
const std::string kKey32 = "0123456789abcdefghijklmnopqrst!#";

class AppSettingsTest : public ::testing::Test {
 protected:
  AppSettingsTest() { log::SetQuiet(true); }
  void WriteConfig(const std::filesystem::path& path, std::string_view text) {
    // A failed assertion here leaves only this helper. The test is marked as failed but goes on.
    ASSERT_TRUE(files::WriteBytes(path, ToBytes(text)));
  }
  test::TempDir tmp;
  test::ScopedEnv env;
};

TEST_F(AppSettingsTest, ParsesKeyValueLines) {
  log::Capture capture;
  const auto s = AppSettings::Parse(
      "# deployment\n"
      "\n"
      "HUB_ADS_APP_KEY = abc123\r\n"
      "  HUB_SMTP_HOST=smtp.example.com  \n"
      "HUB_SMTP_PASSWORD = \"  spaced # not a comment \"\n"
      "this line is broken hunter2\n"
      "= no key\n"
      "HUB_EMPTY =\n",
      "hub.conf");
  EXPECT_EQ(s.Get("HUB_ADS_APP_KEY"), "abc123");
  EXPECT_EQ(s.Get("HUB_SMTP_HOST"), "smtp.example.com");
  EXPECT_EQ(s.Get("HUB_SMTP_PASSWORD"), "  spaced # not a comment ");
  // The key is there with an empty value, which differs from HUB_MISSING below, where the lookup
  // finds nothing.
  EXPECT_EQ(s.Get("HUB_EMPTY"), "");
  EXPECT_FALSE(s.Get("HUB_MISSING"));
  // Blank and comment lines count too, so the number matches what an editor shows. The warning
  // leaves out the line's text, since a broken line may hold a password.
  EXPECT_EQ(capture.Count("hub.conf line 6: expected"), 1);
  EXPECT_EQ(capture.Count("hub.conf line 7: expected"), 1);
  EXPECT_FALSE(capture.Contains("hunter2"));
}

TEST_F(AppSettingsTest, KeysThatAreNoSettingOrComeTwiceAreNamedWithoutTheirValues) {
  struct Case {
    const char* config;
    const char* warning;  // "" when the text is all known settings, once each
  };
  for (const Case& c : {
           Case{"HUB_SMTP_PORT = 2525\nHUB_DATA_DIR = /srv/hub\n", ""},
           Case{"HUB_SMTP_PORTT = 2525\n", "x.conf line 1: HUB_SMTP_PORTT is not a setting"},
           Case{"hub_smtp_port = 2525\n", "x.conf line 1: hub_smtp_port is not a setting"},
           Case{"HUB_SMTP_PASSWORD = hunter2\n\nHUB_SMTP_PASSWORD = hunter3\n",
                "x.conf line 3: HUB_SMTP_PASSWORD is given again (first on line 1)"},
       }) {
    log::Capture capture;
    const auto s = AppSettings::Parse(c.config, "x.conf");
    if (*c.warning)
      EXPECT_EQ(capture.Count(c.warning), 1) << c.config;
    else
      EXPECT_TRUE(capture.lines().empty()) << c.config;
    for (const auto& line : capture.lines())
      for (const char* value : {"2525", "hunter", "/srv/hub"})
        EXPECT_EQ(line.text.find(value), std::string::npos) << line.text;
  }
  // The later of two values counts, as in the environment.
  EXPECT_EQ(AppSettings::Parse("HUB_APP_ID = a\nHUB_APP_ID = b\n", "x.conf").Get("HUB_APP_ID"),
            "b");
}

TEST_F(AppSettingsTest, LoadsConfigFileAndEnvironmentWins) {
  const auto config = tmp.path() / "custom.conf";
  WriteConfig(config, "HUB_A = from file\nHUB_B = from file\n");
  env.Set("HUB_CONFIG", config.string());
  env.Set("HUB_B", "from env");
  const auto s = AppSettings::Load();
  EXPECT_EQ(s.Get("HUB_A"), "from file");
  EXPECT_EQ(s.Get("HUB_B"), "from env");
}

TEST_F(AppSettingsTest, DefaultConfigLivesInTheDataFolder) {
  // HUB_CONFIG has to be unset, because a file it names is used instead of the one in the data
  // folder.
  env.Clear("HUB_CONFIG");
  env.Set("HUB_DATA_DIR", tmp.path().string());
  WriteConfig(tmp.path() / "hub.conf", "HUB_FROM_DATA = yes\n");
  EXPECT_EQ(AppSettings::Load().Get("HUB_FROM_DATA"), "yes");

  // No file at the default place is normal; a missing file named by HUB_CONFIG is reported.
  std::filesystem::remove(tmp.path() / "hub.conf");
  log::Capture capture;
  EXPECT_FALSE(AppSettings::Load().Get("HUB_FROM_DATA"));
  EXPECT_TRUE(capture.lines().empty());
  env.Set("HUB_CONFIG", (tmp.path() / "absent.conf").string());
  AppSettings::Load();
  EXPECT_TRUE(capture.Contains("cannot read the config file"));
}

TEST_F(AppSettingsTest, SecretsPrintAsStars) {
  AppSettings s;
  s.Set("HUB_MONEY_KEY", kKey32);
  const auto secret = s.GetSecret("HUB_MONEY_KEY");
  ASSERT_TRUE(secret);
  std::ostringstream out;
  out << *secret;
  // Streaming and ToString both hide the value, so it can't slip into a log by accident. Getting
  // the text takes an explicit reveal call.
  EXPECT_EQ(out.str(), "***");
  EXPECT_EQ(ToString(*secret), "***");
  EXPECT_EQ(secret->reveal(), kKey32);
  EXPECT_FALSE(s.GetSecret("HUB_NONE"));
}

TEST_F(AppSettingsTest, ValidationNamesTheRuleNotTheValue) {
  AppSettings s;
  s.Set("GOOD", kKey32);
  s.Set("SHORT", kKey32.substr(1));
  s.Set("SPACED", "0123456789abcdefghijklmnopqrs t!");
  s.Set("EMPTY", "");
  EXPECT_TRUE(s.CheckPrintableAscii("GOOD", 32));
  EXPECT_TRUE(s.CheckPresent("GOOD"));
  const std::pair<Result<>, const char*> refused[] = {
      {s.CheckPrintableAscii("SHORT", 32),
       "SHORT must be exactly 32 printable ASCII characters (got 31)"},
      {s.CheckPrintableAscii("SPACED", 32),
       "SPACED must be exactly 32 printable ASCII characters (got 32, 1 not printable)"},
      {s.CheckPrintableAscii("MISSING", 32), "MISSING is not set"},
      {s.CheckPresent("EMPTY"), "EMPTY is not set"},
  };
  for (const auto& [check, message] : refused) {
    ASSERT_FALSE(check) << message;
    EXPECT_EQ(check.error(), message);
  }
}

TEST_F(AppSettingsTest, CurrentCanBeReplaced) {
  AppSettings s;
  s.Set("HUB_X", "1");
  AppSettings::SetCurrent(s);
  EXPECT_EQ(AppSettings::Current().Get("HUB_X"), "1");
  AppSettings::SetCurrent(AppSettings());
  EXPECT_FALSE(AppSettings::Current().Get("HUB_X"));
}

}  // namespace
