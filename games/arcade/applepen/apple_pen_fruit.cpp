/*
 * Moves a fruit back and forth between two x positions until a pen hits it, then lets it fall and
 * spin with the pen attached. The alive flag switches FixedUpdate from sweeping to spinning and
 * makes later hits count for nothing. The spawner is shared state: it supplies the sweep speed and
 * the starting side, and Hit raises that speed and requests the next fruit.
 */
#include "games/arcade/applepen/apple_pen_fruit.h"

#include <string>

#include "core/session/games_manager.h"
#include "games/arcade/applepen/apple_pen_art.h"
#include "games/arcade/applepen/apple_pen_generate_enemies.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"

using namespace platform;

namespace games::applepen {

void ApplePen_Fruit::Start() {
  // Without a spawner the fruit keeps its own starting side.
  if (auto& spawner = ApplePen_GenerateEnemies::instance) left = spawner->left;
}

void ApplePen_Fruit::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  if (alive) {
    Sweep(dt);
  } else if (auto* body = GetComponent<Rigidbody2D>()) {
    body->SetRotation(body->rotation() + kRevSpeed * dt);
  }
}

// The first step after a spawn already puts the fruit on its line, wherever it was spawned.
void ApplePen_Fruit::Sweep(float dt) {
  auto& spawner = ApplePen_GenerateEnemies::instance;
  // t is the fraction of a crossing done, so speed counts crossings per second: at 0.5 one side to
  // the other takes 2 s.
  t += (spawner ? spawner->speed : ApplePen_GenerateEnemies::kStartSpeed) * dt;
  const float c = mathf::Clamp01(t);
  const float x = left ? leftPosition + (rightPosition - leftPosition) * c
                       : rightPosition + (leftPosition - rightPosition) * c;
  Transform& tr = transform();
  tr.SetPosition({x, tr.position().y, 0});
  // Turning restarts t and swaps the direction. The next step then moves away from the end just
  // reached, provided leftPosition is less than rightPosition.
  if (x <= leftPosition) {
    t = 0;
    left = true;
  } else if (x >= rightPosition) {
    t = 0;
    left = false;
  }
}

void ApplePen_Fruit::OnTriggerEnter2D(Collider2D& other) {
  // Two pens can meet the fruit in one step; only the first one scores.
  if (alive && other.gameObject().CompareTag(kPenTag)) Hit(other.gameObject());
}

void ApplePen_Fruit::Hit(GameObject& pen) {
  Engine::Current().Get<Haptics>().Play(HapticPattern::LightImpact);
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("hit"), {});
  const std::string& name = gameObject().name();
  // These are the spawned objects' names, compared exactly; a fruit with another name keeps its
  // picture but still falls and scores.
  const char* dead = name == "Apple(Clone)"      ? "dead_apple"
                     : name == "Pinapple(Clone)" ? "pinaaple_dead"
                                                 : nullptr;
  if (auto* sprite = GetComponent<SpriteRenderer>(); sprite && dead)
    sprite->sprite = sprites::Resource(dead);
  transform().SetLocalScale({kDeadScale, kDeadScale, 1});

  // The pen sticks where it is and falls with the fruit.
  if (auto* penBody = pen.GetComponent<Rigidbody2D>()) Destroy(*penBody);
  pen.SetParent(&gameObject());
  // With both colliders off, the falling pair cannot catch later pens.
  if (auto* box = pen.GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  if (auto* polygon = GetComponent<PolygonCollider2D>()) polygon->SetEnabled(false);
  // A dynamic body falls under gravity, and clearing alive below stops Sweep from overwriting its
  // position.
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Dynamic);
  alive = false;

  if (auto& spawner = ApplePen_GenerateEnemies::instance) {
    // This fruit has stopped sweeping, so the higher speed is felt from the next one.
    spawner->speed += ApplePen_GenerateEnemies::kSpeedPerHit;
    spawner->generateNewFruit = true;
  }
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(1);
}

}  // namespace games::applepen
