/*
 * Checks how scenes are registered, loaded and searched by stepping the fixture's engine frame by
 * frame. A load call only asks for the change, which takes effect while frames run, so the tests
 * call Frames before they look at the result. The fixture registers scenes 1 and 2, whose builders
 * each make one marked object, so the objects found tell which scene is loaded.
 */
#include "platform/scene/scene_manager.h"

#include "platform/object/behaviour.h"
#include "platform/scene/find.h"
#include "support/engine_fixture.h"

using namespace platform;

namespace {

class Marker : public Behaviour {};

class SceneManagerTest : public test::EngineTest {
 protected:
  SceneManagerTest() {
    // The builder copies i because it runs at load time, after the loop variable is gone.
    for (int i = 1; i <= 2; ++i)
      engine.scenes().Register(i, "S" + std::to_string(i), [i](Scene&) {
        GameObject::Create("obj" + std::to_string(i)).AddComponent<Marker>();
      });
  }
};

TEST_F(SceneManagerTest, LoadReplacesAtEndOfFrameAndRaisesLoaded) {
  int loaded = -1;
  engine.scenes().sceneLoaded.Add([&](Scene& s) { loaded = s.buildIndex(); });
  engine.scenes().LoadScene(1);
  EXPECT_EQ(engine.scenes().activeIndex(), test::kEmptyScene);
  Frames(1);
  EXPECT_EQ(loaded, 1);
  EXPECT_NE(FindObject("obj1"), nullptr);
  engine.scenes().LoadScene(2);
  Frames(1);
  EXPECT_EQ(FindObject("obj1"), nullptr);
  EXPECT_TRUE(engine.scenes().IsRegistered(2));
  EXPECT_FALSE(engine.scenes().IsRegistered(3));
}

TEST_F(SceneManagerTest, RegisteringAUsedIndexOrNameFailsNamingBothScenes) {
  auto noScene = [](Scene&) {};
  struct Case {
    int index;
    const char* name;
    const char* message;
  } cases[] = {
      {2, "Other", "cannot register scene 2 \"Other\": scene 2 is \"S2\" already"},
      {5, "S1", "cannot register scene 5 \"S1\": scene 1 has that name already"},
      {-1, "Negative", "cannot register scene -1 \"Negative\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      engine.scenes().Register(c.index, c.name, noScene);
      // Reached only when Register did not throw; the loop then still tries the remaining cases.
      ADD_FAILURE() << "registered";
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_EQ(engine.scenes().SceneName(2), "S2");
  // Index 5 was free and only its name clashed, so the refused call must leave it free.
  EXPECT_FALSE(engine.scenes().IsRegistered(5));
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoads) {
  auto& keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  engine.scenes().LoadScene(1);
  Frames(2);
  EXPECT_EQ(FindObject("keeper"), &keeper);
  // The one Marker is obj1's, as keeper has none; a second would mean that scene 1 was built
  // twice.
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(SceneManagerTest, BackgroundLoadCompletesOnALaterFrame) {
  auto op = engine.scenes().LoadSceneAsync(2);
  bool done = false;
  op->completed.Add([&] { done = true; });
  Frames(1);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(engine.scenes().activeIndex(), 2);
}

TEST_F(SceneManagerTest, UnknownIndexWarnsAndStays) {
  // Capturing starts before the load, so the warning is held whether the call or the frame logs
  // it.
  log::Capture capture;
  engine.scenes().LoadScene(9);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeIndex(), test::kEmptyScene);
  EXPECT_TRUE(capture.Contains("not in the build"));
}

TEST_F(SceneManagerTest, FindByPathNameAndTag) {
  auto& ui = GameObject::Create("WinUi");
  auto& reward = GameObject::Create("WinGameReward", &ui);
  reward.SetTag("Reward");
  EXPECT_EQ(FindObject("WinUi/WinGameReward"), &reward);
  EXPECT_EQ(FindWithTag("Reward"), &reward);
  // Only the parent is switched off, yet the search by name must skip the child too.
  ui.SetActive(false);
  EXPECT_EQ(FindObject("WinGameReward"), nullptr);
}

}  // namespace
