// The hoops' lists and heights by the hoop's number: easy for the 2nd to 4th, normal to the
// 11th, hard to the 21st, expert from the 22nd; heights within a range that widens at the 13th
// and the 23rd.
#include <string>
#include <vector>

#include "games/templates/veduvuzazo/rim_generator.h"
#include "platform/object/game_object.h"
#include "platform/util/random.h"
#include "support/engine_fixture.h"

namespace {
using namespace platform;
using namespace games::veduvuzazo;

Template Named(const std::string& name) {
  return {name,
          [name](GameObject* parent) -> GameObject& { return GameObject::Create(name, parent); }};
}

class RimGeneratorTest : public test::EngineTest {};

TEST_F(RimGeneratorTest, ListsAndHeightsFollowTheHoopsNumber) {
  Random::InitState(5);
  auto data = std::make_shared<GameplayData>();
  data->_easyList = {Named("easy"), Named("easy")};
  data->_normalList = {Named("normal"), Named("normal")};
  data->_hardList = {Named("hard"), Named("hard")};
  data->_expertList = {Named("expert"), Named("expert")};
  auto& ball = GameObject::Create("Ball");
  auto& generator = GameObject::Create("RimGenerator").AddComponent<RimGenerator>();
  generator._firstRimTemplates = Named("first");
  generator._ball = ball.transform();
  generator._lastHoopPosition = {3, -1};
  generator._data = data;
  for (int i = 0; i < 40; ++i) {
    ball.transform().SetPosition({generator._lastHoopPosition.x, 0, 0});
    Frames(1);
  }
  ASSERT_GE(generator.gameObject().childCount(), 30u);
  for (size_t i = 0; i < 30; ++i) {
    const int n = int(i) + 1;  // the hoop's number
    const GameObject& hoop = generator.gameObject().Child(i);
    const std::string list = n == 1    ? "first"
                             : n <= 4  ? "easy"
                             : n <= 11 ? "normal"
                             : n <= 21 ? "hard"
                                       : "expert";
    EXPECT_EQ(hoop.name(), list) << n;
    const Vec3 at = hoop.transform().position();
    EXPECT_FLOAT_EQ(at.x, 4.25f + 4 * float(i)) << n;
    const float reach = n == 1 ? 0 : n <= 12 ? 2 : n <= 22 ? 2.5f : 3.5f;
    if (n == 1)
      EXPECT_FLOAT_EQ(at.y, -1) << "the first stands where the scene puts it";
    else
      EXPECT_TRUE(at.y >= 0.5f - reach && at.y <= reach) << n << " at " << at.y;
  }
}

}  // namespace
