/*
 * Keeps the star upright and, at the player's touch, plays the sound, removes the star, tells the
 * listeners and shows the effect.
 */
#include "games/templates/daruzivozoz/star.h"

#include "games/templates/daruzivozoz/effect.h"
#include "games/templates/daruzivozoz/sound_manager.h"
#include "platform/physics2d/collider2d.h"
#include "platform/scene/find.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::daruzivozoz {

Event<> Star::OnStarCollected;

namespace {
// The event is static and outlives any scene, so an app restart has to drop its listeners.
const bool kStaticsReset = OnAppRestart([] { Star::OnStarCollected.RemoveAll(); });
}  // namespace

void Star::Update() { transform().SetRotation(Quat::Identity()); }

void Star::OnTriggerEnter2D(Collider2D& other) {
  // A star already being destroyed is skipped, so a second contact cannot count it twice.
  if (!other.gameObject().CompareTag("Player") || gameObject().destroying()) return;
  if (auto* sound = FindObjectOfType<SoundManager>()) sound->PlayAudio(AudioType::STAR);
  Destroy(gameObject());
  OnStarCollected.Invoke();
  ShowEffect(_collectedVFX, transform().position());
}

}  // namespace games::daruzivozoz
