#include "games/arcade/hopdunk/ball_hop_dunk.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/hopdunk/hop_dunk.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"
#include "platform/util/format.h"
#include "platform/util/log.h"

using namespace platform;

namespace games::hopdunk {

namespace {

void PlaySound(const char* name) {
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip(name), {});
}

// Sets the drawing order of the hoop's rim picture `index` (the first two children of the
// object carrying the triggers).
void SetRimOrder(GameObject& hoop, size_t index, int order) {
  if (index >= hoop.childCount()) return;
  if (auto* rim = hoop.Child(index).GetComponent<SpriteRenderer>()) rim->sortingOrder = order;
}

}  // namespace

void Ball_HopDunk::Update() {
  if (!TapPressed()) return;
  if (!GameStarted) {
    if (core::InGameUi::instance) core::InGameUi::instance->HideTutorial();
    rb->SetGravityScale(kPlayGravity);
    GameStarted = true;
  }
  Jump();
}

// A press on the pause screen (time stopped) is the player's tap on its Continue button.
bool Ball_HopDunk::TapPressed() const {
  return Input::GetMouseButtonDown(0) &&
         Input::mousePosition().y < kTapAreaTop * float(Screen::height()) &&
         core::GamesManager::GameStarted && !inCircle_ && Time::timeScale() > 0 && rb;
}

void Ball_HopDunk::Jump() {
  rb->SetVelocity({0, 0});
  rb->AddForce({0, kJumpImpulse}, ForceMode2D::Impulse);
  PlaySound("jump");
}

void Ball_HopDunk::FixedUpdate() {
  if (!GameStarted || inCircle_ || !rb) return;
  Vec2 p = rb->position();
  rb->SetPosition({p.x + kSpeed * Time::fixedDeltaTime(), p.y});
  if (CameraTr) CameraTr->SetPosition({rb->position().x + kCameraLead, 0, -10});
}

void Ball_HopDunk::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject& other = *collision.gameObject;
  if (other.CompareTag(kCircleTag) && EntersHoop(other)) {
    // The rim itself: the ball stops moving on and drops.
    log::Info("Enter");
    PassedCircleX = other.parent()->transform().position().x;
    inCircle_ = true;
  }
  if (other.CompareTag(kObstacleTag)) Die();
}

bool Ball_HopDunk::EntersHoop(GameObject& hoopPart) const {
  GameObject* hoop = hoopPart.parent();
  if (!hoop || !prevTrigger_.empty()) return false;
  return PassedCircleX == -1 || PassedCircleX != hoop->transform().position().x;
}

void Ball_HopDunk::OnTriggerEnter2D(Collider2D& other) {
  GameObject& part = other.gameObject();
  if (!part.CompareTag(kCircleTag) || !EntersHoop(part)) return;
  EnterHoop(part);
}

void Ball_HopDunk::EnterHoop(GameObject& part) {
  GameObject& hoop = *part.parent();
  log::Info("Enter");
  log::Info("Hoop entered by " + part.name() + " at x " +
            FormatGeneral(hoop.transform().position().x));
  PassedCircleX = hoop.transform().position().x;
  inCircle_ = true;
  // The part of the rim nearer to the viewer is drawn over the ball as it passes through.
  if (part.name() == kTopTrigger) {
    prevTrigger_ = kTopTrigger;
    SetRimOrder(hoop, 0, -2);
    SetRimOrder(hoop, 1, 2);
  } else if (part.name() == kBottomTrigger) {
    prevTrigger_ = kBottomTrigger;
    SetRimOrder(hoop, 0, 2);
    SetRimOrder(hoop, 1, -2);
  }
}

void Ball_HopDunk::OnTriggerExit2D(Collider2D& other) {
  GameObject& part = other.gameObject();
  const bool through = (part.name() == kTopTriggerFromBottom && prevTrigger_ == kBottomTrigger) ||
                       (part.name() == kBottomTriggerFromTop && prevTrigger_ == kTopTrigger);
  if (!through) return;
  log::Info("Exit " + (part.parent() ? part.parent()->name() : std::string()));
  prevTrigger_.clear();
  inCircle_ = false;
  if (GameScript) GameScript->CircleComplete();
  Engine::Current().Get<Haptics>().Play(HapticPattern::LightImpact);
  PlaySound("coin");
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(1);
}

// The ball bursts where it is and leaves the world, so that its remains cannot die again on the
// floor below.
void Ball_HopDunk::Die() {
  if (dead_) return;
  dead_ = true;
  GameStarted = false;
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
  if (rb) rb->SetSimulated(false);
  if (DeathPS) DeathPS->Play();
  Engine::Current().Get<Haptics>().Play(HapticPattern::Failure);
  PlaySound("failure");
  if (core::InGameUi::instance) core::InGameUi::instance->ShowResultUi();
}

}  // namespace games::hopdunk
