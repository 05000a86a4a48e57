// End to end: Apple Pen opened from the hub's More games row and played to the lose screen.
#include "app/hub_runner.h"

namespace {
using ApplePenScriptTest = test::HubTest;

TEST_F(ApplePenScriptTest, FromTheHubAPenThatMissesTheFruitEndsOnTheLoseScreen) {
  const std::string shot = (dir / "applepen.png").string();
  EXPECT_EQ(Hub("--headless --fast --seed 3 --script " + Script(R"(
frames 3
# The row scrolls sideways to the later games.
scroll-to ChangeScene(12)
expect-tappable ChangeScene(12)
tap ChangeScene(12)
frames 3
expect-active StartUi
expect-all-tappable StartUi
tap PlayGameFunc
expect-all-tappable
# A tap in the top fifth throws nothing.
press 270 900
release
wait 1
expect-inactive LoseUi
# Thrown at once, the pen passes before the fruit sweeping in from the side reaches the middle,
# and meets the border.
press 270 300
release
wait 1
expect-active LoseUi
expect-all-tappable LoseUi
expect-text LoseGameProgress You scored 0/5 points
screenshot )" + shot)),
            0)
      << errors;
  ExpectPicture(shot, "applepen");
}

}  // namespace
