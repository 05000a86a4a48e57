/*
 * Drives one wheel from the first press to the result. Update polls for a press, and Throw
 * launches the ready knife and starts CreateNewKnife, which holds CanShoot false until the next
 * one is in place. Knives report back through KnifeStuck, which leads through CircleHit and Bounce
 * to Win, or through Lose. The timed steps are routines that advance frame by frame, so they
 * recheck their references after waiting. KnivesShooted, CanShoot and the static GameLosed are the
 * state that ties them together.
 */
#include "games/arcade/dadivuzer/dadivu_zer.h"

#include <cmath>

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/dadivuzer/dadivu_zer_circle.h"
#include "games/arcade/dadivuzer/dadivu_zer_knife.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/easing.h"
#include "platform/ui/event_system.h"
#include "platform/util/log.h"
#include "platform/util/random.h"
#include "platform/util/static_reset.h"

namespace games::dadivuzer {

using namespace platform;

Ref<DadivuZer> DadivuZer::instance;
bool DadivuZer::GameLosed = false;

namespace {
// The value itself is unused; initialising it registers the reset, because statics outlive a
// scene.
const bool kStaticsReset = OnAppRestart([] {
  DadivuZer::instance = nullptr;
  DadivuZer::GameLosed = false;
});

// Presses at or above this share of the screen height (the progress strip) never throw.
constexpr float kThrowZone = 0.8f;
// Rates of the timed routines: the slide lasts 1/5 s, the bounce 2/15 s.
constexpr float kSlideRate = 5;
constexpr float kBounceRate = 15;
constexpr int kPointsPerKnife = 10;
// The score pop-up: where it appears (x drawn within ±kPopUpSpread) and how long it lives.
constexpr Vec3 kPopUpPosition{0, -0.94f, -0.24f};
constexpr float kPopUpSpread = 0.51f;
constexpr float kPopUpSeconds = 0.6f;
// The burst: pieces fly out at this many times their distance from the wheel's centre.
constexpr float kBurstImpulse = 7;
constexpr Vec2 kBurstLift{0, 3};

// Triangle wave with period 2: t up to 1, then back down to 0 at 2.
float PingPong(float t) {
  // For example t = 1.25 gives 0.75, and t = 2.1 wraps to 0.1. Expects t of zero or more.
  float p = std::fmod(t, 2.0f);
  return p <= 1 ? p : 2 - p;
}

void PlaySound(const char* name) {
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip(name), {});
}
}  // namespace

void DadivuZer::Start() {
  instance = this;
  GameLosed = false;
  if (Levels.empty()) {
    log::Warning("DadivuZer: Levels holds no wheel template; there is nothing to play");
    return;
  }
  // Wraps round when levels outnumber templates: with 3 wheels, level 4 uses index 1. The empty
  // check above must stay first, as a remainder by zero is undefined.
  const Template& wheel = Levels[size_t(core::GamesManager::CurLevel) % Levels.size()];
  GameObject& circle = Instantiate(wheel);
  CurCircle = &circle;
  auto* info = circle.GetComponent<DadivuZer_Circle>();
  // A wheel without the circle script gets no knives, so ThrowPressed refuses every press.
  KnivesAmmo = info ? info->AmmoCount : 0;
  if (KnivesAmmo < 0 || KnivesAmmo > kIconCount) {
    log::Warning("DadivuZer: wheel '" + wheel.name + "' has AmmoCount " +
                 std::to_string(KnivesAmmo) + "; it must lie between 0 and 10");
    KnivesAmmo = KnivesAmmo < 0 ? 0 : kIconCount;
  }
  // Hides icons from the front of the row: with 7 knives, icons 0 to 2 go and 3 to 9 remain. Throw
  // relies on this same alignment.
  for (int i = 0; i < kIconCount - KnivesAmmo && i < int(KnivesAmmoSprites.size()); ++i)
    if (Image* icon = KnivesAmmoSprites[size_t(i)].get()) icon->gameObject().SetActive(false);
}

void DadivuZer::OnDestroy() {
  // Clears the reference only if it is still this controller's, so a successor that has already
  // registered is kept.
  if (instance.get() == this) instance = nullptr;
}

void DadivuZer::Update() {
  if (ThrowPressed()) Throw();
}

// A press on the pause screen (time stopped) is the player's tap on its Continue button, not a
// throw; so is a press on any control (the strip's buttons, the ad banner) or below the play
// area (the banner's strip, banner shown or not).
bool DadivuZer::ThrowPressed() const {
  if (!Input::GetMouseButtonDown(0) || !core::GamesManager::GameStarted || Time::timeScale() <= 0 ||
      !CanShoot || KnivesShooted >= KnivesAmmo || GameLosed)
    return false;
  const Vec3 at = Input::mousePosition();
  // On a screen 2000 pixels high, presses from y = 1600 upwards are ignored.
  if (at.y >= kThrowZone * float(Screen::height())) return false;
  if (const Camera* camera = Camera::main(); camera && at.y < camera->pixelRect().y) return false;
  return !Engine::Current().Get<EventSystem>().IsPointerOverUI();
}

void DadivuZer::Throw() {
  // Index of the first unused visible icon. With 7 knives the first throw gives 0 - 7 + 10 = 3 and
  // the last gives 9. Start's clamp on KnivesAmmo keeps the result from going below zero.
  size_t used = size_t(KnivesShooted - KnivesAmmo + kIconCount);
  if (used < KnivesAmmoSprites.size())
    if (Image* icon = KnivesAmmoSprites[used].get()) icon->SetColor(kUsedIconColor);
  ++KnivesShooted;
  if (KnifeRb) KnifeRb->SetVelocity({0, kThrowSpeed});
  PlaySound("whoosh");
  // The count has already been raised, so the last knife brings no replacement.
  if (KnivesShooted < KnivesAmmo) StartCoroutine(CreateNewKnife());
}

Routine DadivuZer::CreateNewKnife() {
  CanShoot = false;
  GameObject& copy = Instantiate(Knife, {0, kSpawnHeight, 0}, Quat::Identity());
  // The routine outlives this frame, so the knife is held by a Ref and tested before each move in
  // case it has been destroyed.
  Ref<GameObject> knife(copy);
  auto* knifeInfo = copy.GetComponent<DadivuZer_Knife>();
  KnifeRb = knifeInfo ? knifeInfo->RB.get() : copy.GetComponent<Rigidbody2D>();
  float startY = copy.transform().position().y;
  float t = 0;
  do {
    t += kSlideRate * Time::deltaTime();
    // The slide aims above the resting height: the knife rises from -6 towards -3, then the line
    // after the loop sets it down at -3.48.
    if (knife)
      knife->transform().SetPosition({0, Easing::EaseInOutQuad(startY, kSlideTarget, t), 0});
    co_await NextFrame();
  } while (t < 1);
  if (knife) knife->transform().SetPosition({0, kReadyHeight, 0});
  CanShoot = true;
}

void DadivuZer::KnifeStuck() {
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(kPointsPerKnife);
  PlaySound("hit");
  // One draw serves both the position and the sideways push, so a pop-up that appears right of
  // centre also drifts right.
  float r = Random::Range(-kPopUpSpread, kPopUpSpread);
  if (AddScoreText) {
    GameObject& popUp =
        Instantiate(AddScoreText, {r, kPopUpPosition.y, kPopUpPosition.z}, Quat::Identity());
    if (auto* body = popUp.GetComponent<Rigidbody2D>())
      body->AddForce({r, Random::Range(-2.0f, -0.8f)}, ForceMode2D::Impulse);
    Destroy(popUp, kPopUpSeconds);
  }
  StartCoroutine(CircleHit());
}

void DadivuZer::SetCirclePosition(float y) {
  if (CurCircle) CurCircle->transform().SetPosition({0, y, 0});
}

Routine DadivuZer::Bounce() {
  float t = 0;
  do {
    t += kBounceRate * Time::deltaTime();
    // The wheel peaks at 1.5 when t is 1 and is back near 1.4 when t reaches 2.
    SetCirclePosition(Easing::EaseInOutQuad(kCircleHeight, kBounceHeight, PingPong(t)));
    co_await NextFrame();
  } while (t < 2);
  // The last step usually passes 2, where PingPong starts to rise again, so the rest height is set
  // exactly.
  SetCirclePosition(kCircleHeight);
}

Routine DadivuZer::CircleHit() {
  co_await Bounce();
  // Tested after the bounce, so the last knife's hit plays out before the wheel bursts.
  if (KnivesShooted >= KnivesAmmo) StartCoroutine(Win());
}

Routine DadivuZer::Win() {
  if (GameLosed) co_return;
  co_await WaitSeconds(0.1f);
  if (!CurCircle) co_return;
  Vec3 centre = CurCircle->transform().position();
  // The list is gathered once before the loop, so detaching pieces does not disturb the iteration.
  // Each piece is pushed in proportion to its offset: 0.5 to the right of the centre gives an
  // impulse of 3.5 to the right.
  for (Rigidbody2D* body : CurCircle->GetComponentsInChildren<Rigidbody2D>()) {
    body->gameObject().SetParent(nullptr);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    Vec3 away = body->transform().position() - centre;
    body->AddForce(Vec2{away.x, away.y} * kBurstImpulse, ForceMode2D::Impulse);
  }
  if (auto* info = CurCircle->GetComponent<DadivuZer_Circle>(); info && info->CircleRB) {
    info->CircleRB->SetBodyType(RigidbodyType2D::Dynamic);
    info->CircleRB->AddForce(kBurstLift, ForceMode2D::Force);
  }
  PlaySound("success");
  // Leaves the burst on screen for a second before the next level loads.
  co_await WaitSeconds(1);
  if (core::InGameUi::instance) core::InGameUi::instance->LoadNextLevel();
}

Routine DadivuZer::Lose() {
  // Set before the first wait, so presses are refused while the bounce and effect still play.
  GameLosed = true;
  if (HitEffectAnim) HitEffectAnim->Play(kHitState);
  PlaySound("failure");
  co_await Bounce();
  if (!core::InGameUi::instance || !core::GamesManager::instance) co_return;
  // Reaching the needed score exactly counts as a win, even though the throw failed.
  if (core::GamesManager::Score < core::GamesManager::instance->neededScore)
    core::InGameUi::instance->ShowLoseUi();
  else
    core::InGameUi::instance->ShowWinUi();
}

}  // namespace games::dadivuzer
