// The track builder: each part after a colour changer of its kind, _distance above the last end
// and below the part; collection 0 shuffled once, then each next collection in its own order
// entered at the running index, and the last one repeating.
#include <algorithm>
#include <string>
#include <vector>

#include "games/templates/daruzivozoz/color_changer.h"
#include "games/templates/daruzivozoz/level_generator.h"
#include "games/templates/daruzivozoz/level_part.h"
#include "games/templates/daruzivozoz/player.h"
#include "platform/object/game_object.h"
#include "platform/util/random.h"
#include "support/engine_fixture.h"

namespace {
using namespace platform;
using namespace games::daruzivozoz;

class LevelGeneratorTest : public test::EngineTest {
 protected:
  // A part one unit tall that notes its name when it is made.
  LevelPartTemplate Part(const std::string& name, bool fourColor = true) {
    return {{name,
             [this, name](GameObject* parent) -> GameObject& {
               made.push_back(name);
               auto& root = GameObject::Create(name, parent);
               auto& end = GameObject::Create("_endPoint", &root);
               end.transform().SetLocalPosition({0, 1, 0});
               root.AddComponent<LevelPart>()._endPoint = end.transform();
               return root;
             }},
            fourColor};
  }
  Template Changer(int colors) {
    return {"Changer", [colors](GameObject* parent) -> GameObject& {
              return GameObject::Create("Changer" + std::to_string(colors), parent);
            }};
  }

  std::vector<std::string> made;
};

TEST_F(LevelGeneratorTest, CollectionsFollowInOrderAndTheLastRepeats) {
  Random::InitState(7);
  auto data = std::make_shared<LevelDataSO>();
  data->levelCollection = {
      {{Part("A"), Part("B")}}, {{Part("C", false)}}, {{Part("D"), Part("E"), Part("F")}}};
  auto& ball = GameObject::Create("Player");
  auto& player = ball.AddComponent<Player>();
  auto& start = GameObject::Create("levelPartStart");
  auto& end = GameObject::Create("_endPoint", &start);
  auto& startPart = start.AddComponent<LevelPart>();
  startPart._endPoint = end.transform();
  auto& generator = GameObject::Create("LevelGenerator").AddComponent<LevelGenerator>();
  generator._levelData = data;
  generator.levelPartStart = startPart;
  generator.player = player;
  generator._gameData = std::make_shared<GameDataSO>();
  generator._3colorChanger = Changer(3);
  generator._4colorChanger = Changer(4);
  for (int i = 0; i < 10; ++i) {
    ball.transform().SetPosition(generator.lastEndPosition);  // close enough for the next part
    Frames(1);
  }
  ASSERT_GE(made.size(), 10u);
  made.resize(10);
  std::vector<std::string> first(made.begin(), made.begin() + 2);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(std::vector<std::string>(made.begin() + 2, made.end()),
            (std::vector<std::string>{"C", "E", "F", "D", "E", "F", "D", "E"}))
      << "the running index, cut to each list's length, carries on";
  // Every part is 1 tall and sits 2 above the end before it, its changer halfway.
  for (size_t i = 0; i < 10; ++i) {
    const GameObject& changer = generator.gameObject().Child(i);
    EXPECT_FLOAT_EQ(changer.transform().position().y, 1 + 3 * float(i)) << i;
    EXPECT_EQ(changer.name(), made[i] == "C" ? "Changer3" : "Changer4") << made[i];
  }
}

}  // namespace
