/*
 * Runs a timed tapping attempt: BeginAttempt opens it, Hit adds points, and FinishAttempt closes
 * it by comparing the score with the needed one. The running_ flag ties them together, while the
 * target drifts whether or not an attempt runs.
 */
#include "games/placeholder/tap_target.h"

#include <cmath>

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::placeholder {

namespace {
constexpr float kPopSeconds = 0.15f;
constexpr Vec2 kDriftRange{300, 420};  // design units around the play area's centre
}  // namespace

void TapTarget::Start() {
  // Random phases over about one full turn, so the path does not begin at the same point each
  // time.
  drift_ = {Random::Range(0.0f, 6.28f), Random::Range(0.0f, 6.28f)};
  secondsLeft_ = attemptSeconds;
  // A continuing reload goes on playing without a start tap.
  if (core::GamesManager::GameStarted) BeginAttempt();
  if (timerText) timerText->SetText(std::to_string(int(std::ceil(secondsLeft_))));
}

void TapTarget::BeginAttempt() {
  secondsLeft_ = attemptSeconds;
  running_ = true;
}

void TapTarget::Hit() {
  // Taps before the start or after the end score nothing.
  if (!running_ || !core::GamesManager::GameStarted || !core::GamesManager::instance) return;
  core::GamesManager::instance->AddScore(1);
  pop_ = kPopSeconds;
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("pop"), {});
}

void TapTarget::FinishAttempt() {
  // The timer and the Finish button both end up here; the flag lets the first through, so an
  // attempt gets one result screen.
  if (!running_) return;
  running_ = false;
  if (!core::InGameUi::instance || !core::GamesManager::instance) return;
  // Reaching the needed score exactly wins: 5 of 5 shows the win screen.
  if (core::GamesManager::Score >= core::GamesManager::instance->neededScore)
    core::InGameUi::instance->ShowWinUi();
  else
    core::InGameUi::instance->ShowLoseUi();
}

void TapTarget::Update() {
  float dt = Time::deltaTime();
  float t = Time::time();
  if (target) {
    // A slow figure-of-eight drift keeps the target moving; a tap makes it pop.
    auto& rect = *target->gameObject().rectTransform();
    rect.anchoredPosition = {kDriftRange.x * std::sin(0.7f * t + drift_.x),
                             kDriftRange.y * std::sin(0.45f * t + drift_.y)};
    pop_ = pop_ > dt ? pop_ - dt : 0;
    // A tap adds 0.25 to the size, which shrinks evenly to nothing: after 0.075 s of the 0.15 s,
    // 0.125 is left. The last term is a steady pulse of at most 0.04.
    float s = 1 + 0.25f * (pop_ / kPopSeconds) + 0.04f * std::sin(5 * t);
    target->transform().SetLocalScale({s, s, 1});
  }
  if (!running_) return;
  secondsLeft_ -= dt;
  // Rounding up shows 20 at 19.2 s left; the lower bound keeps a long last frame from showing a
  // negative number.
  if (timerText) timerText->SetText(std::to_string(int(std::ceil(std::max(secondsLeft_, 0.0f)))));
  if (secondsLeft_ <= 0) FinishAttempt();
}

}  // namespace games::placeholder
