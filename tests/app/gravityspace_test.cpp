// End to end: Gravity Space opened from the hub's More games row and played to the lose screen.
#include "app/hub_runner.h"

namespace {
using GravitySpaceScriptTest = test::HubTest;

TEST_F(GravitySpaceScriptTest, FromTheHubTheSpacemanRunsIntoABlockAndTheLoseScreenShows) {
  const std::string shot = (dir / "gravityspace.png").string();
  EXPECT_EQ(Hub("--headless --fast --seed 3 --script " + Script(R"(
frames 3
scroll-to ChangeScene(16)
expect-tappable ChangeScene(16)
tap ChangeScene(16)
frames 3
expect-active StartUi
expect-all-tappable StartUi
tap PlayGameFunc
expect-all-tappable
wait 8
expect-active LoseUi
expect-all-tappable LoseUi
screenshot )" + shot)),
            0)
      << errors;
  ExpectPicture(shot, "gravityspace");
}

}  // namespace
