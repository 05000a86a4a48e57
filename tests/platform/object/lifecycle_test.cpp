/*
 * Checks when the engine calls a behaviour's hooks, from waking to destruction, and in what order.
 * Recorder components append their id and the hook's name to one shared list, and tests compare
 * that list after stepping frames. Some hooks run at once, inside AddComponent, SetActive or
 * SetEnabled; Start, the update passes and the deletions need a frame. Tests therefore often clear
 * the list after the setup, so that only the step under test is compared.
 */
#include "platform/object/behaviour.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/object/built_when_shown.h"
#include "platform/object/template.h"
#include "platform/scene/find.h"
#include "support/engine_fixture.h"

using namespace platform;

namespace {
// Shared by all recorders, so the list shows the order between objects as well as within one.
std::vector<std::string> calls;

// The id is read at each call, not stored at construction, so a changed id shows in the later
// entries.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string name = "r") : id(std::move(name)) {}
  std::string id;

 protected:
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override { calls.push_back(id + ".Start"); }
  void Update() override { calls.push_back(id + ".Update"); }
  void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
  void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Makes its child in its first Update only; without the flag each further frame would add another
// one and its entries to the list.
class Spawner : public Behaviour {
 protected:
  void Update() override {
    if (!spawned_) GameObject::Create("child").AddComponent<Recorder>("c");
    spawned_ = true;
  }
  bool spawned_ = false;
};

class LifecycleTest : public test::EngineTest {
 protected:
  // Clearing before the test also drops anything recorded while an earlier test was torn down.
  LifecycleTest() { calls.clear(); }
};

TEST_F(LifecycleTest, FullLifeInDocumentedOrder) {
  auto& go = GameObject::Create("a");
  go.AddComponent<Recorder>();
  Frames(1, 0.02f);
  go.SetActive(false);
  go.SetActive(true);
  Destroy(go);
  EXPECT_EQ(calls.size(), 8u);  // destruction waits for the end of the frame
  Frames(1, 0.0f);
  // The frame of 0.02 s gives exactly one FixedUpdate. Switching off and on again adds OnDisable
  // and OnEnable but no second Awake or Start. The last frame adds only the two closing calls: an
  // object marked for destruction gets no further Update.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate",
                                             "r.Update", "r.LateUpdate", "r.OnDisable",
                                             "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, BuildDefersAwakeUntilValuesAreSet) {
  // The id is set after AddComponent returns, yet Awake already reports it. On an active object
  // made outside a template, Awake runs inside AddComponent and would have recorded the default
  // "r".
  Template t{"T", [](GameObject* parent) -> GameObject& {
               auto& go = GameObject::Create("t", parent);
               go.AddComponent<Recorder>().id = "set-by-template";
               return go;
             }};
  Instantiate(t);
  EXPECT_EQ(calls, (std::vector<std::string>{"set-by-template.Awake", "set-by-template.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  auto& go = GameObject::Create("a");
  go.SetActive(false);
  go.AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(calls.empty());
  go.SetActive(true);
  Frames(1);
  // Entry 1, between these two, is OnEnable.
  EXPECT_EQ(calls[0], "r.Awake");
  EXPECT_EQ(calls[2], "r.Start");
}

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartNextFrame) {
  GameObject::Create("spawner").AddComponent<Spawner>();
  Frames(1, 0);
  // The child wakes at once inside the spawner's Update, but gets neither Start nor a LateUpdate
  // in the frame that made it.
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  Frames(1, 0);
  EXPECT_EQ(calls[2], "c.Start");
  EXPECT_EQ(calls[3], "c.Update");
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdatesButKeepsAwake) {
  auto& r = GameObject::Create("a").AddComponent<Recorder>();
  r.SetEnabled(false);
  Frames(2, 0);
  // Waking came with AddComponent, before the switch-off, so Start is what never happens here.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
}

TEST_F(LifecycleTest, RefReportsDestroyedTargetAfterTheFrame) {
  auto& go = GameObject::Create("a");
  auto& child = GameObject::Create("b", &go);
  Ref<GameObject> ref = child;
  Ref<Transform> tref = &child.transform();
  Destroy(go);
  // Destroying the parent marks the whole tree straight away, but references stay valid until the
  // frame ends. Then they read as null, for the object and for its transform alike.
  EXPECT_TRUE(ref);
  EXPECT_TRUE(child.destroying());
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(tref.get(), nullptr);
  EXPECT_EQ(FindObject("b"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime) {
  auto& go = GameObject::Create("a");
  Ref<GameObject> ref = go;
  Destroy(go, 0.5f);
  // Game time reaches 20 * 0.02 = 0.4 s, short of 0.5. The 50 frames at time scale 0 add nothing,
  // and the last 10 bring it to 0.6, past the delay.
  Frames(20, 0.02f);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(0);
  Frames(50, 0.02f);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(1);
  Frames(10, 0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildren) {
  auto& parent = GameObject::Create("p");
  auto& child = GameObject::Create("c", &parent);
  child.AddComponent<Recorder>("c");
  parent.SetActive(false);
  // The child's own switch is untouched; only its state in the hierarchy follows the parent.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(calls.back(), "c.OnDisable");
}

class Chain : public Behaviour {
 public:
  // Being a Ref, it reads as false once the target is gone, so OnDestroy can test it before use.
  Ref<GameObject> next;  // destroyed from OnDestroy

 protected:
  void OnDestroy() override {
    calls.push_back("chain.OnDestroy");
    if (next) Destroy(*next);
  }
};

// Many roots and children destroyed in one frame, some twice over (a child and its parent), one
// destroying another from OnDestroy: each behaviour retires once and the rest keep their order.
TEST_F(LifecycleTest, MassDestroyRetiresEachOnceAndKeepsTheRest) {
  std::vector<GameObject*> roots;
  for (int i = 0; i < 30; ++i) {
    auto& root = GameObject::Create("root" + std::to_string(i));
    root.AddComponent<Recorder>("r" + std::to_string(i));
    GameObject::Create("child", &root).AddComponent<Recorder>("c" + std::to_string(i));
    roots.push_back(&root);
  }
  auto& sleeper = GameObject::Create("sleeper");
  sleeper.SetActive(false);
  sleeper.AddComponent<Recorder>("s");
  auto& chain = roots[1]->AddComponent<Chain>();
  chain.next = roots[2];
  Frames(1);
  calls.clear();
  // Ten roots go here: 0, 3, up to 27. Child 0 is then marked a second time after its parent,
  // child 4 goes without its parent, and root 1 takes root 2 along through the chain, within the
  // same frame.
  for (int i = 0; i < 30; i += 3) Destroy(*roots[i]);
  Destroy(roots[0]->Child(0));
  Destroy(roots[4]->Child(0));
  Destroy(*roots[1]);
  Frames(1);

  auto count = [](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
  for (int i = 0; i < 30; ++i) {
    bool gone = i % 3 == 0 || i == 1 || i == 2;
    // The bool compares as 1 or 0, so this also catches a behaviour retired twice.
    EXPECT_EQ(count("r" + std::to_string(i) + ".OnDestroy"), gone) << i;
    EXPECT_EQ(count("c" + std::to_string(i) + ".OnDestroy"), gone || i == 4) << i;
  }
  EXPECT_EQ(count("chain.OnDestroy"), 1);

  std::vector<std::string> rootNames;
  for (auto& root : engine.scenes().activeScene().rootObjects()) rootNames.push_back(root->name());
  std::vector<std::string> kept;
  for (int i = 0; i < 30; ++i)
    if (i % 3 && i > 2) kept.push_back("root" + std::to_string(i));
  kept.push_back("sleeper");
  // The 18 surviving roots and the sleeper keep the order in which they were made.
  EXPECT_EQ(rootNames, kept);

  calls.clear();
  // First showing after the mass deletion: the sleeper must still get its Start, and its Update
  // comes last because it was made last.
  sleeper.SetActive(true);
  Frames(1);
  std::vector<std::string> updates;
  for (auto& call : calls)
    if (call.ends_with(".Update")) updates.push_back(call.substr(0, call.find('.')));
  std::vector<std::string> expected;
  for (int i = 3; i < 30; ++i)
    if (i % 3) {
      expected.push_back("r" + std::to_string(i));
      if (i != 4) expected.push_back("c" + std::to_string(i));
    }
  expected.push_back("s");
  // The list begins r4, r5, c5, r7, c7: child 4 is missing because it was destroyed alone.
  EXPECT_EQ(updates, expected);
  EXPECT_EQ(count("s.Start"), 1);
}

// A destroyed tree retires children before their parent; a child moved out of it before the
// end of the frame still goes, on its own.
TEST_F(LifecycleTest, DestroyedTreeRetiresChildrenFirstAndAMovedChildStillGoes) {
  auto& root = GameObject::Create("root");
  root.AddComponent<Recorder>("root");
  auto& child = GameObject::Create("child", &root);
  child.AddComponent<Recorder>("child");
  GameObject::Create("grandchild", &child).AddComponent<Recorder>("grandchild");
  auto& moved = GameObject::Create("moved", &root);
  moved.AddComponent<Recorder>("moved");
  Ref<GameObject> movedRef = moved;
  Frames(1);
  calls.clear();
  Destroy(root);
  // Leaving the tree does not lift the mark. The object becomes a root of its own and is retired
  // after the tree it left.
  moved.SetParent(nullptr);
  Frames(1);
  std::vector<std::string> destroyed;
  for (auto& call : calls)
    if (call.ends_with(".OnDestroy")) destroyed.push_back(call.substr(0, call.find('.')));
  EXPECT_EQ(destroyed, (std::vector<std::string>{"grandchild", "child", "root", "moved"}));
  EXPECT_FALSE(movedRef);
  EXPECT_TRUE(engine.scenes().activeScene().rootObjects().empty());
}

// Leaves something behind on its own object as it goes: a component and a child.
class Mourner : public Behaviour {
 protected:
  void OnDestroy() override {
    calls.push_back("mourner.OnDestroy");
    gameObject().AddComponent<Recorder>("left");
    GameObject::Create("orphan", &gameObject()).AddComponent<Recorder>("orphan");
  }
};

// What an OnDestroy adds to a tree being deleted goes with it, retired like the rest (its
// behaviours would otherwise stay listed after their memory is gone).
TEST_F(LifecycleTest, WhatOnDestroyAddsToTheTreeGoesWithIt) {
  auto& root = GameObject::Create("root");
  auto& child = GameObject::Create("child", &root);
  child.AddComponent<Mourner>();
  root.AddComponent<Mourner>();
  GameObject::Create("survivor").AddComponent<Recorder>("survivor");
  Frames(1);
  calls.clear();
  Destroy(root);
  Frames(1);
  auto count = [](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
  EXPECT_EQ(count("mourner.OnDestroy"), 2);
  EXPECT_EQ(count("left.OnDestroy"), 2);
  EXPECT_EQ(count("orphan.OnDestroy"), 2);
  EXPECT_EQ(engine.scenes().activeScene().rootObjects().size(), 1u);
  // Only the survivor is left in the list, so none of the late additions stayed behind.
  EXPECT_EQ(engine.lifecycle().behaviourCount(), 1u);
  calls.clear();
  Frames(1);
  EXPECT_EQ(count("survivor.Update"), 1);
  for (auto& call : calls) EXPECT_TRUE(call.starts_with("survivor.")) << call;
}

class Enabler : public Behaviour {
 public:
  Behaviour* target = nullptr;

 protected:
  void Update() override {
    if (target) target->SetEnabled(true);
    // Cleared after one use, so later frames do not enable the target again.
    target = nullptr;
  }
};

// A behaviour skipped while it cannot run (its parent inactive, itself disabled) runs again from
// the first pass after the change that lets it, also when the change comes within a frame.
TEST_F(LifecycleTest, ASkippedBehaviourRunsAgainFromThePassAfterItMayRun) {
  auto& parent = GameObject::Create("parent");
  auto& recorder = GameObject::Create("child", &parent).AddComponent<Recorder>("c");
  // Made after the recorder, so its Update runs later in the same pass.
  auto& enabler = GameObject::Create("enabler").AddComponent<Enabler>();
  Frames(1);
  parent.SetActive(false);
  Frames(2);
  calls.clear();
  parent.SetActive(true);
  Frames(1, 0.0f);  // no fixed step
  // There is no Start here, since it already ran in the first frame and happens once in a
  // lifetime.
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}));

  recorder.SetEnabled(false);
  Frames(2);
  calls.clear();
  enabler.target = &recorder;  // enables it during the Update pass, after its turn
  Frames(1, 0.0f);
  // The recorder's turn in the Update pass had gone by when it was enabled, so LateUpdate is the
  // first pass to reach it.
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable", "c.LateUpdate"}));
}

// Hundreds of hidden behaviours: the passes skip them by the group of 64 and the starts by
// their notes, yet one shown later wakes, starts and runs in the very next frame, in its place.
TEST_F(LifecycleTest, AHiddenBehaviourAmongHundredsRunsFromTheFrameAfterItIsShown) {
  auto& panel = GameObject::Create("panel");
  std::vector<GameObject*> hidden;
  for (int i = 0; i < 300; ++i) {
    auto& o = GameObject::Create("h" + std::to_string(i), &panel);
    // Hidden before the component is added, so that Awake does not run yet.
    o.SetActive(false);
    o.AddComponent<Recorder>("h" + std::to_string(i));
    hidden.push_back(&o);
  }
  GameObject::Create("shown").AddComponent<Recorder>("s");
  Frames(3);
  // The higher index goes first, so the second round shows a behaviour that stands earlier in the
  // order than one already run. That round's list also proves that h200, hidden again, stays
  // silent.
  for (int shown : {200, 10}) {
    calls.clear();
    hidden[size_t(shown)]->SetActive(true);
    Frames(1, 0.0f);  // no fixed step
    const std::string h = "h" + std::to_string(shown);
    // The shown object updates before "s" although "s" has been running for frames: its place
    // comes from when it was made, not from when it woke.
    EXPECT_EQ(calls, (std::vector<std::string>{h + ".Awake", h + ".OnEnable", h + ".Start",
                                               h + ".Update", "s.Update", h + ".LateUpdate",
                                               "s.LateUpdate"}))
        << h;
    hidden[size_t(shown)]->SetActive(false);
    Frames(2);
  }
}

// A panel's content is built at its first showing, once, and its behaviours wake then; code that
// needs it while hidden builds it at once.
TEST_F(LifecycleTest, ContentBuiltWhenShownWaitsForTheFirstShowingOrAnExplicitBuild) {
  int builds = 0;
  auto make = [&](const std::string& name) -> BuiltWhenShown& {
    auto& panel = GameObject::Create(name);
    panel.SetActive(false);
    auto& content = panel.AddComponent<BuiltWhenShown>();
    // The name is copied because this runs after make has returned; the counter is held by
    // reference so that the test sees each build.
    content.build = [&builds, name](GameObject& under) {
      ++builds;
      GameObject::Create(name + "-row", &under).AddComponent<Recorder>(name + "-row");
    };
    return content;
  };
  BuiltWhenShown& shown = make("a");
  BuiltWhenShown& asked = make("b");
  Frames(2);
  EXPECT_EQ(builds, 0);
  EXPECT_TRUE(calls.empty());

  shown.gameObject().SetActive(true);
  // The build happens inside SetActive, with no frame in between, and so does the waking of the
  // new row.
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a-row.Awake", "a-row.OnEnable"}));
  shown.gameObject().SetActive(false);
  shown.gameObject().SetActive(true);
  EXPECT_EQ(builds, 1) << "built once";

  calls.clear();
  asked.Build();  // hidden: built, but asleep until shown
  EXPECT_EQ(builds, 2);
  EXPECT_NE(asked.gameObject().FindChild("b-row"), nullptr);
  EXPECT_TRUE(calls.empty());
  // Showing the panel now only wakes the row, as the earlier Build counts as the one build.
  asked.gameObject().SetActive(true);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"b-row.Awake", "b-row.OnEnable"}));
}

}  // namespace
