#pragma once
// The Daruz Ivozoz scene inside the session test setting (hub at index 1, MainManager, a local ad
// network with 1 s videos), with a fixed random seed and helpers that deliver the ball's contacts
// with the track's objects.
#include "core/session/session_fixture.h"
#include "games/templates/daruzivozoz/camera_follow.h"
#include "games/templates/daruzivozoz/color_changer.h"
#include "games/templates/daruzivozoz/game_manager.h"
#include "games/templates/daruzivozoz/menu_copy.h"
#include "games/templates/daruzivozoz/player.h"
#include "games/templates/daruzivozoz/scene.h"
#include "games/templates/daruzivozoz/star.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/scene/find.h"
#include "platform/util/random.h"

namespace test {

class DaruzIvozozTest : public SessionTest {
 protected:
  DaruzIvozozTest() {
    engine.scenes().Register(kGameScene, "Daruz Ivozoz", games::daruzivozoz::BuildDaruzIvozozScene);
    platform::Random::InitState(3);
  }
  // Opens the scene from the hub and taps play; the ball bounces at the bottom.
  void OpenAndPlay() {
    LoadGame();
    core::InGameUi::instance->PlayGameFunc();
    Frames(2);
  }

  games::daruzivozoz::Player& player() {
    return *platform::FindObjectOfType<games::daruzivozoz::Player>(true);
  }
  games::daruzivozoz::GameManager& game() {
    return *platform::FindObjectOfType<games::daruzivozoz::GameManager>();
  }
  games::daruzivozoz::MenuManager& menus() {
    return *platform::FindObjectOfType<games::daruzivozoz::MenuManager>();
  }
  games::daruzivozoz::CameraFollow& camera() {
    return *platform::FindObjectOfType<games::daruzivozoz::CameraFollow>();
  }
  platform::Collider2D& ball() { return *player().GetComponent<platform::CircleCollider2D>(); }

  // The ball meets the next colour changer; returns where it stood.
  platform::Vec3 TakeChanger() {
    auto* changer = platform::FindObjectOfType<games::daruzivozoz::ColorChanger>();
    platform::Vec3 at = changer->transform().position();
    platform::PhysicsCallbacks::TriggerEnter2D(*changer, ball());
    return at;
  }
  // The ball meets a star (the first of the track not yet taken).
  void TakeStar() {
    for (auto* star : platform::FindObjectsOfType<games::daruzivozoz::Star>())
      if (!star->gameObject().destroying()) {
        platform::PhysicsCallbacks::TriggerEnter2D(*star, ball());
        return;
      }
  }
  // `stars` stars collected (as their contacts announce them).
  void Collect(int stars) {
    for (int i = 0; i < stars; ++i) games::daruzivozoz::Star::OnStarCollected.Invoke();
  }
  // The ball meets a segment tagged `tag`.
  void Touch(const std::string& tag) {
    auto& segment = platform::GameObject::Create(tag);
    segment.SetTag(tag);
    auto& box = segment.AddComponent<platform::BoxCollider2D>();
    box.SetTrigger(true);
    platform::PhysicsCallbacks::TriggerEnter2D(player(), box);
    platform::Destroy(segment);
  }
  // The ball meets a segment of another colour than its own.
  void Die() { Touch(player().colorIndex() == 0 ? "Color1" : "Color0"); }
  // Holds the ball still at `at`, off the track's line (x 30) unless told otherwise, after a
  // first tap (which starts the camera).
  void Hold(platform::Vec3 at) {
    player().Jump();
    auto& body = *player().GetComponent<platform::Rigidbody2D>();
    body.SetBodyType(platform::RigidbodyType2D::Kinematic);
    body.SetVelocity({0, 0});
    player().transform().SetPosition(at);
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
  // The types of the open menus, bottom first.
  std::vector<games::daruzivozoz::MenuType> Stack() {
    std::vector<games::daruzivozoz::MenuType> types;
    for (const auto& menu : menus().stack()) types.push_back(menu->Type());
    return types;
  }
};

}  // namespace test
