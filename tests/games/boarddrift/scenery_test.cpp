// The road's scenery: the turn numbers' flash, the bridge's girders, trail copies and upright
// pictures.
#include "board_drift_fixture.h"
#include "games/boarddrift/face_up.h"
#include "games/boarddrift/road_number.h"
#include "games/boarddrift/special_bridge.h"
#include "games/boarddrift/trail_reset.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/animator.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/find.h"

using namespace platform;
using namespace games::boarddrift;

namespace {

class SceneryTest : public test::BoardDriftTest {
 protected:
  // Puts the board at `at`, on its level.
  void PutBoard(Vec3 at) {
    // The body takes only x and y, so the level has to be set through the transform.
    boat().rb->SetPosition({at.x, at.y});
    boat().transform().SetPosition(at);
  }
};

TEST_F(SceneryTest, ATurnNumberFlashesWhenTheBoardRunsOverIt) {
  OpenAndRun();
  Frames(20);  // the road ahead is built
  std::vector<RoadNumber*> numbers = FindObjectsOfType<RoadNumber>();
  // One number is run over and another must stay idle, which shows that only the touched one
  // plays.
  ASSERT_GE(numbers.size(), 2u);
  RoadNumber& hit = *numbers.back();
  PutBoard(hit.transform().position());
  Frames(3);
  EXPECT_EQ(hit.GetComponent<Animator>()->currentState(), "Play");
  EXPECT_EQ(numbers.front()->GetComponent<Animator>()->currentState(), "Idle");
  Frames(60);
  EXPECT_EQ(hit.GetComponent<Animator>()->currentState(), "Idle") << "it plays once";
}

TEST_F(SceneryTest, BridgeGirdersStayAboveTheBoardUntilTheFirstColliderLeavesThem) {
  // The first collider to leave decides. If it is the board, the order drops from 6 back to 5; if
  // it is the other object, the order stays at 6 even after the board has left too.
  struct Case {
    bool boardLeavesFirst;
    int orderAfter;
  } cases[] = {{true, 5}, {false, 6}};
  for (const Case& c : cases) {
    OpenAndRun();
    GameObject& girders = GameObject::Create("Girders");
    girders.transform().SetPosition(boat().transform().position());
    auto& area = girders.AddComponent<BoxCollider2D>();
    area.SetSize({4, 4});
    area.SetTrigger(true);
    auto& sprite = girders.AddComponent<SpriteRenderer>();
    sprite.sortingOrder = 5;
    girders.AddComponent<SpecialBridge>().sprite = sprite;
    GameObject& other = GameObject::Create("Other");
    other.transform().SetPosition(girders.transform().position());
    // With gravity it could fall out of the area and leave before its turn.
    other.AddComponent<Rigidbody2D>().SetGravityScale(0);
    other.AddComponent<BoxCollider2D>();
    Frames(3);
    EXPECT_EQ(sprite.sortingOrder, 6) << "raised when it starts";
    // The area reaches 2 units from its centre, so 20 is well outside.
    const Vec3 away = girders.transform().position() + Vec3{20, 0, 0};
    if (c.boardLeavesFirst) {
      PutBoard(away);
      Frames(3);
      other.SetActive(false);
    } else {
      other.SetActive(false);
      Frames(3);
      PutBoard(away);
    }
    Frames(3);
    EXPECT_EQ(sprite.sortingOrder, c.orderAfter) << c.boardLeavesFirst;
    Destroy(girders);
    Destroy(other);
  }
}

TEST_F(SceneryTest, AReusedTrailDrawsNoOldMarksAndFaceUpStandsUpright) {
  OpenAndRun();
  GameObject& parent = GameObject::Create("Turned");
  parent.transform().SetRotation(Quat::Euler(0, 0, 120));
  GameObject& copy = GameObject::Create("Trail", &parent);
  auto& trail = copy.AddComponent<TrailRenderer>();
  copy.AddComponent<TrailReset>();
  copy.AddComponent<FaceUp>();
  Frames(1);
  // The parent is turned by 120 degrees, so an angle of 0 in the world means the copy has
  // cancelled its parent's turn.
  EXPECT_NEAR(copy.transform().eulerAngles().z, 0, 1e-3f);
  for (int i = 0; i < 5; ++i) {
    copy.transform().SetPosition({float(i), 0, 0});
    Frames(1);
  }
  // Without marks on the trail first, the count of 0 at the end would prove nothing.
  ASSERT_GT(trail.positionCount(), 0);
  // Switching off and on again stands for reuse. No frame runs before the check, so the marks have
  // to go during the switch itself.
  copy.SetActive(false);
  copy.SetActive(true);
  EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
