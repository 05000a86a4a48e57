#include "games/boarddrift/level_controller.h"

#include <map>

#include "board_drift_fixture.h"
#include "games/boarddrift/road_checker.h"
#include "games/boarddrift/road_part.h"
#include "games/boarddrift/road_part_levelup.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/scene/find.h"

using namespace platform;
using namespace games::boarddrift;

namespace {

class RoadTest : public test::BoardDriftTest {
 protected:
  // The scene opened and its first road built (five straights and the pieces ahead).
  void OpenRoad() {
    Open();
    Frames(road()._blocksBeforeBoat + 2);
  }
  std::vector<RoadPart*> Pieces() { return FindObjectsOfType<RoadPart>(); }
  RoadPart* PieceWithId(int id) {
    for (RoadPart* p : Pieces())
      if (p->id == id) return p;
    return nullptr;
  }
  // A parked copy of template `i` of the road, to test as a candidate.
  RoadPart& Candidate(size_t i) {
    return *games::pools::PoolManager::Get<RoadPart>(road()._roadTemplates.at(i).original);
  }
  // Sends the board's section count on to `n`, one section at a time.
  void EnterSectionsTo(int n) {
    for (int id = road().sectionCounter() + 1; id <= n; ++id) road().EnterSection(id, {}, {});
  }
};

TEST_F(RoadTest, TheFirstFivePiecesAreStraightsWithIdsMinusOneToThree) {
  OpenRoad();
  for (int id = -1; id <= 3; ++id) {
    RoadPart* piece = PieceWithId(id);
    ASSERT_NE(piece, nullptr) << id;
    EXPECT_EQ(piece->gameObject().name(), "RoadStraight");
    EXPECT_NEAR(piece->transform().position().y, 3.0f * float(id + 1), 1e-4f);
    EXPECT_NEAR(piece->transform().position().z, -3.0f * float(id + 1), 1e-4f)
        << "a level lower each";
  }
  EXPECT_EQ(road().partId(), 4 + road()._blocksBeforeBoat);
}

TEST_F(RoadTest, LevelUpPiecesComeEveryTwentiethIdUnlessTheirAreaIsTaken) {
  OpenRoad();
  std::map<int, int> levelUps;  // id -> 1
  int owedLevelUps = 0;
  for (int n = 1; n <= 70; ++n) {
    const bool owedBefore = road().isNeedToSpawnLevelup;
    EnterSectionsTo(n);
    RoadPart* built = road().roadPartCurrent();
    if (built->GetComponent<RoadPartLevelup>()) levelUps[built->id] = 1;
    owedLevelUps += !owedBefore && road().isNeedToSpawnLevelup;
    Frames(1);
  }
  ASSERT_GE(levelUps.size(), 3u);
  int expected = 20;
  for (auto [id, _] : levelUps) {
    if (owedLevelUps == 0) {
      EXPECT_EQ(id, expected);
    }
    EXPECT_GE(id, expected) << "never early";
    EXPECT_LT(id, expected + 20);
    expected += 20;
  }
}

TEST_F(RoadTest, CandidatesAreRefusedByStraightsInARowAndByTheTurnBalance) {
  OpenRoad();
  // Templates: 0 straight, 1 tight right turn. The end of the road is free while the
  // checker stands far away.
  road().roadChecker()->transform().SetPosition({500, 500, 0});
  struct Case {
    size_t piece;
    bool mirror;
    int dir, zeros;
    bool fits;
    int newDir;
  } cases[] = {
      {0, false, 0, 1, true, 0},  {0, false, 0, 2, false, 0},    // no third straight
      {0, false, 2, 0, false, 2}, {1, true, 2, 0, true, 1},      // at 2 only a turn back
      {1, false, 2, 0, false, 3}, {1, false, 1, 0, true, 2},     // the upper bound
      {1, true, 0, 0, true, -1},  {1, true, -1, 0, false, -2},   // a mirrored turn counts -1,
      {1, false, -1, 0, true, 0}, {1, false, -2, 0, false, -1},  // and -1 is as far as it goes
  };
  for (const Case& c : cases) {
    road().dir = c.dir;
    road().zeros = c.zeros;
    int newDir = 99;
    EXPECT_EQ(road().Fits(Candidate(c.piece), c.mirror, newDir), c.fits)
        << "piece " << c.piece << " mirror " << c.mirror << " dir " << c.dir;
    EXPECT_EQ(newDir, c.newDir);
  }
}

TEST_F(RoadTest, AnAreaTakenByRoadAlreadyBuiltIsRefused) {
  OpenRoad();
  // Two pieces of road far from the one built, side by side along x.
  auto piece = [](const std::string& name, float x) -> GameObject& {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({x, 200, 0});
    GameObject& area = GameObject::Create("RoadArea", &o);
    area.SetTag(Tags::Road);
    area.AddComponent<BoxCollider2D>().SetSize({2, 2});
    return o;
  };
  GameObject& left = piece("Left", 200);
  piece("Right", 203);
  RoadChecker& checker = *road().roadChecker();
  checker.transform().SetPosition({200, 199, 0});
  checker.transform().SetRotation(Quat::Euler(0, 0, -90));  // heading +x
  // The area from 0.5 to 1.5 ahead and 0.2 to the left of the way.
  const Vec2 near{-0.2f, 0.5f}, farther{0.2f, 1.5f};
  EXPECT_TRUE(checker.CheckRoad(near, farther, false, nullptr));
  EXPECT_FALSE(checker.CheckRoad(near, farther, false, &left)) << "the excluded piece";
  EXPECT_TRUE(checker.CheckRoad(near, {0.2f, 3.5f}, false, &left)) << "reaches the other one";
  EXPECT_FALSE(checker.CheckRoad({1.5f, 0.5f}, {2.5f, 1}, false, nullptr)) << "off to the right";
  EXPECT_TRUE(checker.CheckRoad({1.5f, 0.5f}, {2.5f, 1}, true, nullptr)) << "mirrored: left";
}

TEST_F(RoadTest, SectionsCountOnlyInOrder) {
  OpenRoad();
  const int built = road().partId();
  int raised = 0;
  road().onSectionEntered.Add([&](int) { ++raised; });
  road().EnterSection(2, {}, {});
  road().EnterSection(0, {}, {});
  EXPECT_EQ(road().sectionCounter(), 0);
  EXPECT_EQ(road().partId(), built);
  road().EnterSection(1, {}, {});
  EXPECT_EQ(road().sectionCounter(), 1);
  EXPECT_EQ(road().partId(), built + 1);
  road().EnterSection(1, {}, {});  // the same piece again
  EXPECT_EQ(road().partId(), built + 1);
  EXPECT_EQ(raised, 1);
}

TEST_F(RoadTest, PiecesFarBehindLeaveOnlyOnceTheCameraNoLongerSeesThem) {
  OpenRoad();
  Ref<RoadPart> first = PieceWithId(-1);
  Ref<RoadPart> second = PieceWithId(0);
  EXPECT_TRUE(RoadChecker::CameraSees({-1, 0}, {1, 1}));
  EnterSectionsTo(3);  // -1 + 4 <= 3: piece -1 is due, but the camera still sees it
  Frames(1);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_TRUE(first->_isWaitCamera);
  EXPECT_TRUE(second->gameObject().activeSelf());
  GameObject* camera = FindWithTag(Tags::MainCamera);
  ASSERT_NE(camera, nullptr);
  boat().transform().SetPosition({0, 60, 0});  // the camera follows the board away
  Frames(1);
  EXPECT_TRUE(first->gameObject().activeSelf()) << "until the next check, 0.3 s later";
  Frames(20);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_FALSE(first->_isWaitCamera);
  EXPECT_TRUE(second->gameObject().activeSelf());
  EnterSectionsTo(4);
  EXPECT_FALSE(second->gameObject().activeSelf()) << "out of view: at once";
}

}  // namespace
