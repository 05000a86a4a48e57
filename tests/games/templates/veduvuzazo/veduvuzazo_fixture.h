#pragma once
// The Veduvu Zazo scene inside the session test setting (hub at index 1, MainManager, a local ad
// network with 1 s videos), with a fixed random seed and helpers that deliver the ball's contacts
// with a hoop.
#include "core/session/session_fixture.h"
#include "games/templates/veduvuzazo/game_manager.h"
#include "games/templates/veduvuzazo/menu_copy.h"
#include "games/templates/veduvuzazo/player_behaviour.h"
#include "games/templates/veduvuzazo/rim_behaviour.h"
#include "games/templates/veduvuzazo/rim_collision.h"
#include "games/templates/veduvuzazo/rim_trigger.h"
#include "games/templates/veduvuzazo/scene.h"
#include "games/templates/veduvuzazo/score_controller.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/scene/find.h"
#include "platform/util/random.h"

namespace test {

class VeduvuZazoTest : public SessionTest {
 protected:
  VeduvuZazoTest() {
    engine.scenes().Register(kGameScene, "Veduvu Zazo", games::veduvuzazo::BuildVeduvuZazoScene);
    platform::Random::InitState(3);
  }
  // Opens the scene from the hub and taps play; the ball hangs still until the first tap.
  void OpenAndPlay() {
    LoadGame();
    core::InGameUi::instance->PlayGameFunc();
    Frames(2);
  }

  games::veduvuzazo::PlayerBehaviour& player() {
    return *platform::FindObjectOfType<games::veduvuzazo::PlayerBehaviour>();
  }
  games::veduvuzazo::GameManager& game() {
    return *platform::FindObjectOfType<games::veduvuzazo::GameManager>();
  }
  games::veduvuzazo::ScoreController& score() {
    return *platform::FindObjectOfType<games::veduvuzazo::ScoreController>();
  }
  games::veduvuzazo::MenuManager& menus() {
    return *platform::FindObjectOfType<games::veduvuzazo::MenuManager>();
  }
  platform::Collider2D& ball() { return *player().GetComponent<platform::CircleCollider2D>(); }
  // The first hoop not yet scored.
  platform::GameObject& NextHoop() {
    for (auto* trigger : platform::FindObjectsOfType<games::veduvuzazo::RimTrigger>())
      if (!trigger->isOver() && trigger->GetComponent<platform::Collider2D>()->enabled())
        return *trigger->gameObject().parent()->parent();
    throw std::runtime_error("no hoop");
  }
  games::veduvuzazo::RimTrigger& TriggerOf(platform::GameObject& hoop) {
    return *hoop.GetComponentInChildren<games::veduvuzazo::RimTrigger>();
  }
  // Puts the ball `dy` above the hoop's area (negative: below it).
  void PlaceBall(platform::GameObject& hoop, float dy) {
    platform::Vec3 at = TriggerOf(hoop).transform().position();
    player().transform().SetPosition({at.x, at.y + dy, 0});
  }
  // The ball drops through the next hoop, touching its rim on the way unless `swish`.
  void Goal(bool swish) {
    platform::GameObject& hoop = NextHoop();
    auto& trigger = TriggerOf(hoop);
    PlaceBall(hoop, 0.2f);
    platform::PhysicsCallbacks::TriggerEnter2D(trigger, ball());
    if (!swish) {
      platform::Collision2D touch;
      touch.gameObject = &player().gameObject();
      platform::PhysicsCallbacks::CollisionEnter2D(
          *hoop.GetComponentInChildren<games::veduvuzazo::RimCollision>(), touch);
    }
    PlaceBall(hoop, -0.5f);
    platform::PhysicsCallbacks::TriggerExit2D(trigger, ball());
    Frames(1);
  }
  // Runs the full-screen ad on screen to its end and closes it.
  void CloseAd() {
    auto& ads = engine.Get<platform::AdMediation>();
    Frames(1);
    ads.FinishCountdown();
    Frames(1);
    ads.Close();
    Frames(1);
  }
};

}  // namespace test
