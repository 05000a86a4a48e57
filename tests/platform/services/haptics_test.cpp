/*
 * Plays seven patterns and then one of them again, and compares the service's record with its log.
 */
#include "platform/services/haptics.h"

#include "support/engine_fixture.h"

using namespace platform;

using HapticsTest = test::EngineTest;

TEST_F(HapticsTest, RecordsAndLogsEveryPatternInOrder) {
  log::Capture capture;
  auto& haptics = Engine::Current().Get<Haptics>();
  const HapticPattern all[] = {HapticPattern::LightImpact, HapticPattern::MediumImpact,
                               HapticPattern::HeavyImpact, HapticPattern::Success,
                               HapticPattern::Warning,     HapticPattern::Failure,
                               HapticPattern::Selection};
  for (auto p : all) haptics.Play(p);
  haptics.Play(HapticPattern::LightImpact);
  // A repeat is not merged with the earlier one: 7 + 1 = 8 entries.
  EXPECT_EQ(haptics.played().size(), 8u);
  // Compares the first seven entries only; the eighth is the repeat.
  EXPECT_TRUE(std::equal(std::begin(all), std::end(all), haptics.played().begin()));
  EXPECT_EQ(capture.Count("Haptic: LightImpact"), 2);
  for (const char* name :
       {"MediumImpact", "HeavyImpact", "Success", "Warning", "Failure", "Selection"})
    EXPECT_EQ(capture.Count(std::string("Haptic: ") + name), 1) << name;
  // Eight lines for eight plays, so nothing else was logged; it must hold before a line is
  // indexed.
  ASSERT_EQ(capture.lines().size(), 8u);
  EXPECT_EQ(capture.lines()[0].level, log::Level::Info);
  haptics.ClearPlayed();
  EXPECT_TRUE(haptics.played().empty());
}
