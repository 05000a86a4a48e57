#pragma once
// A mini-game scene (build index 2) holding the session frame of "DodaDur" with needed scores
// (10, 25, 50, 80), a hub (index 1) that stays empty, the surviving MainManager with its reward
// templates, and a local ad network that loads in 0.1 s and plays 1 s videos.
#include "ads/ads_app_key.h"
#include "core/hub_fixture.h"
#include "core/reward_anim_templates.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "core/session/session_frame.h"
#include "platform/input/input_system.h"
#include "platform/scene/find.h"
#include "platform/services/ad_mediation.h"
#include "platform/ui/text.h"

namespace test {

class SessionTest : public HubTest {
 protected:
  static constexpr int kGameScene = 2;

  SessionTest() {
    platform::AppSettings settings;
    settings.Set(core::MainManager::kMoneyKeySetting, kDevMoneyKey);
    settings.Set(ads::kAdsAppKeySetting, "0123abcde");
    platform::AppSettings::SetCurrent(settings);
    platform::AdMediationSettings ads;
    ads.loadSeconds = 0.1f;
    ads.videoSeconds = 1;
    ads.interstitialSeconds = 1;
    engine.Get<platform::AdMediation>().SetSettings(ads);
    engine.scenes().Register(1, "Hub", [](platform::Scene&) {});
    main = &MakeManager();
    main->TicketsAnim = core::TicketsAnimTemplate("Test");
    main->MoneyAnim = core::MoneyAnimTemplate("Test");
    Frames(1);
  }

  // Loads a mini-game scene (this fixture's own by default) as the hub would and runs its first
  // frame.
  void LoadGame(int scene = kGameScene) {
    core::MainManager::PrevScene = 1;
    RegisterDefaultGame(scene);
    engine.scenes().LoadNow(scene);
    Frames(1);
  }
  // Opens a game's own scene from the hub (its start screen, time stopped); with `play`, taps
  // play too and runs a frame.
  void OpenFromHub(int scene, bool play = false) {
    core::MainManager::PrevScene = 1;
    RegisterDefaultGame(scene);
    engine.scenes().LoadNow(scene);
    Frames(1);
    if (!play) return;
    core::InGameUi::instance->PlayGameFunc();
    Frames(1);
  }
  // A player's tap (press and release, a frame each) at `height` pixels from the bottom.
  void TapAt(float height, float x = 270) {
    engine.Get<platform::InputSystem>().Inject(platform::InputEvent::PointerDown({x, height}));
    Frames(1);
    engine.Get<platform::InputSystem>().Inject(platform::InputEvent::PointerUp({x, height}));
    Frames(1);
  }
  // Loads the game, taps play and scores `points`.
  void PlayTo(int points) {
    LoadGame();
    core::InGameUi::instance->PlayGameFunc();
    core::GamesManager::instance->AddScore(points);
  }
  // Runs frames of 1/60 s until `done` or `seconds` of frames have run; false on time-out.
  template <class F>
  bool RunUntil(F done, float seconds = 10) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  static std::string TextOf(const std::string& path) {
    platform::GameObject* o = platform::FindObject(path);
    if (!o) return "<no active " + path + ">";
    platform::Text* t = o->GetComponent<platform::Text>();
    return t ? t->text() : "<no label " + path + ">";
  }
  static bool Active(const std::string& path) { return platform::FindObject(path) != nullptr; }
  // Taps the centre of the active object `path` as a player does: through input and the event
  // system, so whatever lies on top receives the tap.
  void Tap(const std::string& path) {
    platform::GameObject* o = platform::FindObject(path);
    ASSERT_TRUE(o && o->rectTransform()) << "no active widget " << path;
    platform::RectTransform& rt = *o->rectTransform();
    platform::Vec2 at = rt.TransformPoint(rt.rect().center()).xy();
    auto& input = engine.Get<platform::InputSystem>();
    input.Inject(platform::InputEvent::PointerMove(at));
    input.Inject(platform::InputEvent::PointerDown(at));
    Frames(1);
    input.Inject(platform::InputEvent::PointerUp(at));
    Frames(1);
  }

  core::SessionLayout layout{
      .gameName = "DodaDur", .title = "Doda Dur", .neededScores = {10, 25, 50, 80}};

  // A fixture of a real game registers its scene at kGameScene; the others play a bare session
  // with `layout` there.
  void RegisterDefaultGame(int scene) {
    if (scene != kGameScene || engine.scenes().IsRegistered(kGameScene)) return;
    engine.scenes().Register(kGameScene, "DodaDur",
                             [this](platform::Scene& s) { core::BuildSessionFrame(s, layout); });
  }
  core::MainManager* main = nullptr;
};

}  // namespace test
