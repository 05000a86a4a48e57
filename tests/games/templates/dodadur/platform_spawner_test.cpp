// The track ahead of the ball and the game's speed: 0.01 faster every 5 platforms from the 11th,
// and after a revive a climb back towards the speed of the game over.
#include "games/templates/dodadur/platform_spawner.h"
#include "platform/object/game_object.h"
#include "platform/scene/time.h"
#include "support/engine_fixture.h"

namespace {
using namespace platform;

class SpawnerTest : public test::EngineTest {
 protected:
  SpawnerTest() {
    auto& ball = GameObject::Create("_player");
    auto& o = GameObject::Create("_spawner");
    spawner = &o.AddComponent<games::dodadur::PlatformSpawner>();
    spawner->_target = ball.transform();
    spawner->_platformTemplate = {"Platform", [](GameObject* parent) -> GameObject& {
                                    return GameObject::Create("Platform", parent);
                                  }};
    Frames(1);  // Start; the first frame builds the track ahead
  }
  // Runs frames until `n` platforms exist, the ball always just far enough back for one more.
  void MakeUntil(int n) {
    while (spawner->platformCount() < n) {
      spawner->_target->SetPosition({0, 0, spawner->lastSpawnPosition().z - 49});
      Frames(1);
    }
  }
  games::dodadur::PlatformSpawner* spawner = nullptr;
};

TEST_F(SpawnerTest, KeepsTheTrackFiftyUnitsAheadOnePlatformAFrame) {
  EXPECT_EQ(spawner->platformCount(), 1);
  Frames(10);
  EXPECT_EQ(spawner->platformCount(), 6);  // z = 8 to 48; the next would be 56 ahead
  EXPECT_FLOAT_EQ(spawner->gameObject().Child(5).transform().position().z, 48);
}

TEST_F(SpawnerTest, SpeedsUpAtThe11thAnd16thPlatform) {
  const struct {
    int made;
    float timeScale;
  } steps[] = {{10, 1}, {11, 1.01f}, {15, 1.01f}, {16, 1.02f}, {20, 1.02f}, {21, 1.03f}};
  for (const auto& s : steps) {
    MakeUntil(s.made);
    EXPECT_FLOAT_EQ(Time::timeScale(), s.timeScale) << s.made;
  }
}

TEST_F(SpawnerTest, AfterAReviveClimbsBackToTheSpeedOfTheGameOver) {
  MakeUntil(156);  // 1 + 30 steps of 0.01
  EXPECT_NEAR(Time::timeScale(), 1.3f, 1e-5f);
  spawner->OnGameOver();
  spawner->Revive();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  MakeUntil(160);  // the kept factor rises 0.05 a platform, the clock waits for a multiple of 5
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  MakeUntil(161);
  EXPECT_NEAR(Time::timeScale(), 1.21f, 1e-5f);
  MakeUntil(165);
  EXPECT_NEAR(spawner->timeScale(), 1.3f, 1e-5f) << "capped at the speed of the game over";
  MakeUntil(166);
  EXPECT_NEAR(Time::timeScale(), 1.31f, 1e-5f);
}

}  // namespace
