// End to end: Dadivu Zer opened from the hub and played through the automation script.
#include "app/hub_runner.h"

namespace {
using DadivuZerTest = test::HubTest;

// The script's SHOT placeholder must be replaced before the run, since the path lies in this
// test's own folder. Only its first occurrence is replaced, and std::string::replace throws if the
// script no longer holds it.
TEST_F(DadivuZerTest, ClearsTheFirstWheelKeepsTheScoreAndEndsOnTheWinScreen) {
  std::string shot = (dir / "dadivuzer.png").string();
  std::string script = test::ReadSource("tests/app/dadivuzer_script.txt");
  script.replace(script.find("SHOT"), 4, shot);
  EXPECT_EQ(Hub("--headless --fast --script " + Script(script)), 0) << errors;
  ExpectPicture(shot, "dadivuzer");
}

// The first throw brings the 10 points of the final text; the second must fail, and the 2.38 s
// wait decides when it lands, so a change in the game's timing can turn it into another score.
TEST_F(DadivuZerTest, AFailedThrowBelowTheNeededScoreEndsOnTheLoseScreen) {
  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
tap ChangeScene(7)
frames 3
tap PlayGameFunc
# A press in the top fifth throws nothing.
press 270 900
release
wait 0.5
expect-text TopUiPoints 0
press 270 300
release
wait 2.38
press 270 300
release
wait 1
expect-active LoseUi
expect-text LoseGameProgress You scored 10/50 points
)")),
            0)
      << errors;
}

// With no load delay the banner is up before it is tapped. The last press proves that throws do
// work here, so the 0 points before it come from the controls taking the taps.
TEST_F(DadivuZerTest, OnlyAPressInThePlayAreaThatNoControlTakesThrows) {
  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
tap ChangeScene(7)
frames 3
tap PlayGameFunc
wait 2.5
# The banner, its strip beside it and the pause button throw nothing.
expect-active AdBanner
tap AdBanner
press 8 40
release
tap TopUiPauseBut
expect-active ContinueUi
tap HideContinueUi
wait 0.5
expect-text TopUiPoints 0
press 270 300
release
wait 0.5
expect-text TopUiPoints 10
)"),
                "HUB_ADS_LOAD_SECONDS=0"),
            0)
      << errors;
}

}  // namespace
