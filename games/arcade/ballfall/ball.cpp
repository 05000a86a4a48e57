/*
 * Runs the ball from input to the end of the attempt. Update turns presses into kicks, parachute
 * and gauge changes, or burns the gauge down during fever, while FixedUpdate caps the speed.
 * Leaving a ring's trigger leads to PassRing, which scores and may recycle a ring group. Touching
 * an obstacle leads to TouchObstacle, where isFever chooses between Shatter and Die. SetFever
 * keeps that flag and the sphere's trigger mode in step, and this decides which physics callback
 * reports the touch.
 */
#include "games/arcade/ballfall/ball.h"

#include <algorithm>

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/ballfall/obstacle.h"
#include "games/arcade/ballfall/ring.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics3d/collider3d.h"
#include "platform/physics3d/collision3d.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::ballfall {

namespace {
void PlaySound(const char* name) {
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip(name), {});
}
}  // namespace

void Ball::Start() {
  RB = GetComponent<Rigidbody>();
  // The session stops time behind its start screen and starts it on play; only an attempt that
  // goes on after a reload finds itself started, and then it must not stand still.
  if (core::GamesManager::GameStarted) Time::SetTimeScale(1);
}

// The cap holds in both directions, for falls and kicks. With the scene's pull of 25, a free fall
// from rest reaches the default 10 after 0.4 seconds.
void Ball::FixedUpdate() {
  if (!RB) return;
  const Vec3 v = RB->velocity();
  if (v.Length() > maxSpeed) RB->SetVelocity(v.Normalized() * maxSpeed);
}

bool Ball::PressedThisFrame() {
  // A press on the pause screen (time stopped) is meant for its buttons.
  return Time::timeScale() > 0 && Input::GetMouseButtonDown(0) &&
         Input::mousePosition().y < kPressAreaTop * float(Screen::height());
}

void Ball::Update() {
  if (!core::GamesManager::GameStarted || !RB) return;
  const float dt = Time::deltaTime();
  if (isFever) {
    // Fever burns one full gauge per second, so a ring passed meanwhile (0.2) prolongs it by 0.2
    // seconds. Steer is skipped, so a tap does not kick the ball.
    CurFeverVal -= dt;
    if (CurFeverVal <= 0) SetFever(false);
  } else {
    Steer(dt);
    if (CurFeverVal >= 1) SetFever(true);
  }
  // Steer can step past either end; clamping after the checks lets them see the raw value and
  // keeps the image's fill in range.
  CurFeverVal = mathf::Clamp01(CurFeverVal);
  if (FeverCircle) FeverCircle->SetFillAmount(CurFeverVal);
}

void Ball::Steer(float dt) {
  if (PressedThisFrame()) {
    // Clearing the old velocity makes each kick equally strong, however fast the ball was falling:
    // 80 on a mass of 8 gives 10 units per second.
    RB->SetVelocity({});
    RB->AddForce({0, kJumpImpulse, 0}, ForceMode::Impulse);
    Pressed = true;
    PlaySound("jump");
  }
  // Tested before the held case, so a press and release within one frame leaves the parachute
  // shut. A release without a counted press is harmless: the animator has no transition out of
  // "Closed" for this value.
  if (Input::GetMouseButtonUp(0)) {
    if (ParashuteAnim) ParashuteAnim->SetInteger("Anim", kParachuteClosed);
    ParachuteEnabled = false;
    RB->SetDrag(0);
    Pressed = false;
    CurFeverVal += dt / kFillSeconds;
  } else if (Pressed) {
    // Also in the frame of the press: every tap opens the parachute at once.
    CurFeverVal -= dt / kDrainSeconds;
    // The impulse and the drag belong to the moment of opening; without this flag the upward push
    // would repeat in every held frame.
    if (!ParachuteEnabled) {
      if (ParashuteAnim) ParashuteAnim->SetInteger("Anim", kParachuteOpen);
      RB->AddForce({0, kParachuteImpulse, 0}, ForceMode::Impulse);
      RB->SetDrag(kParachuteDrag);
      ParachuteEnabled = true;
    }
  } else {
    CurFeverVal += dt / kFillSeconds;
  }
}

void Ball::SetFever(bool on) {
  isFever = on;
  // As a trigger the sphere passes through obstacles, and their touches arrive in OnTriggerEnter;
  // when solid, they arrive in OnCollisionEnter. Both end in TouchObstacle.
  if (auto* sphere = GetComponent<SphereCollider>()) sphere->SetTrigger(on);
  if (!FeverPS) return;
  if (on) {
    FeverPS->Play();
    PlaySound("whoosh");
  } else {
    FeverPS->Stop();
  }
}

void Ball::OnTriggerExit(Collider3D& other) {
  if (other.gameObject().CompareTag(ring::kTag)) PassRing(other.gameObject());
}

void Ball::PassRing(GameObject& ringObject) {
  Engine::Current().Get<Haptics>().Play(HapticPattern::LightImpact);
  CurFeverVal = mathf::Clamp01(CurFeverVal + kRingFever);
  if (auto* r = ringObject.GetComponent<ring>()) r->CloceCircle();
  PlaySound("coin");
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(1);
  // Tested after the point is added, so the third point already recycles a group.
  if (core::GamesManager::Score >= kRecycleFrom) RecycleGroup();
}

void Ball::RecycleGroup() {
  if (CircleParents.empty() || CircleParentsTemplates.empty()) return;
  if (GameObject* oldest = CircleParents.front().get()) Destroy(*oldest);
  CircleParents.erase(CircleParents.begin());
  GameObject* newest = nullptr;
  // Searches from the back for the lowest group that still exists, because the new one is placed
  // relative to it. The list must therefore stay ordered from highest to lowest.
  for (auto it = CircleParents.rbegin(); it != CircleParents.rend() && !newest; ++it)
    newest = it->get();
  if (!newest) return;
  const Template& pick =
      CircleParentsTemplates[size_t(Random::Range(0, int(CircleParentsTemplates.size())))];
  const Vec3 below =
      newest->transform().position() + Vec3{0, Random::Range(kNextGroupMin, kNextGroupMax), 0};
  GameObject& group = Instantiate(pick);
  const Quat turn = group.transform().rotation();  // the template's own
  group.transform().SetPosition(below);
  group.transform().SetRotation(turn);
  CircleParents.emplace_back(group);
}

void Ball::OnTriggerEnter(Collider3D& other) {
  if (other.gameObject().CompareTag(Obstacle::kTag)) TouchObstacle(other.gameObject());
}

void Ball::OnCollisionEnter(const Collision3D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(Obstacle::kTag))
    TouchObstacle(*collision.gameObject);
}

void Ball::TouchObstacle(GameObject& obstacle) {
  if (isFever)
    Shatter(obstacle);
  else
    Die();
}

void Ball::Shatter(GameObject& obstacle) {
  for (MeshRenderer* look : obstacle.GetComponents<MeshRenderer>()) look->SetEnabled(false);
  // Its shell is gone, so it must not end the attempt when the fever ends inside it.
  for (Collider3D* collider : obstacle.GetComponents<Collider3D>()) collider->SetEnabled(false);
  PlaySound("hit");
  if (obstacle.childCount() == 0) return;
  GameObject& pieces = obstacle.Child(0);
  pieces.SetActive(true);
  const Vec3 from = transform().position();
  std::vector<GameObject*> parts;
  // Detaching a piece changes the holder's child list, so the loop below walks a copy.
  for (const auto& piece : pieces.children()) parts.push_back(piece.get());
  for (GameObject* piece : parts) {
    piece->SetActive(true);
    // The push grows with distance: a piece 2 units from the ball gets an impulse of 6.
    if (auto* body = piece->GetComponent<Rigidbody>())
      body->AddForce((piece->transform().position() - from) * kShatterImpulse, ForceMode::Impulse);
    // Detached pieces no longer turn with the obstacle or vanish with its group; their own timer
    // removes them.
    piece->SetParent(nullptr);
    Destroy(*piece, kPieceSeconds);
  }
}

void Ball::Die() {
  if (dead_) return;  // the shrunken ball may touch again; one death is enough
  dead_ = true;
  Engine::Current().Get<Haptics>().Play(HapticPattern::Failure);
  PlaySound("failure");
  if (core::GamesManager::instance && core::InGameUi::instance) {
    // Reaching neededScore exactly is a win.
    if (core::GamesManager::Score < core::GamesManager::instance->neededScore)
      core::InGameUi::instance->ShowLoseUi();
    else
      core::InGameUi::instance->ShowWinUi();
  }
  if (DeathPsGO) Instantiate(DeathPsGO, transform().position(), Quat::Identity());
  // The ball is frozen and shrunk to nothing instead of destroyed, so the camera keeps its target.
  if (RB) RB->SetKinematic(true);
  transform().SetLocalScale(Vec3::Zero());
}

}  // namespace games::ballfall
