/*
 * Runs an endless course out of a fixed set of gates and ends it on a crash. Start gives each gate
 * its first layout, and Update moves gates that fall behind the camera to the front and rearranges
 * them. The pickup and obstacle components turn trigger contacts with the spaceman into calls to
 * Collect and Crash. The crashed_ flag is shared by both, so that after a crash no star scores and
 * no second crash is handled.
 */
#include "games/arcade/gravityspace/gravity_space_course.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/gravityspace/gravity_space_spaceman.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/scene/engine.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::gravityspace {

namespace {

// Star heights (gate-local): next to the ceiling, the floor, or between staggered blocks.
constexpr float kStarHigh = 2.85f, kStarLow = -3.05f, kStarMiddle = -0.2f;
// Where the blocks stand (gate-local centres): on the floor and hanging from the ceiling.
constexpr float kFloorBlockY = -2.85f, kCeilBlockY = 2.65f;
// The ceiling block of a staggered gate stands this far after the floor block.
constexpr float kStaggerX = 2.2f;

void PlaySound(const char* name) {
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip(name), {});
}

// Shows or hides a part of a gate; a shown one is placed at (x, y) in the gate.
void Place(GameObject& gate, const char* part, bool shown, Vec2 at) {
  GameObject* o = gate.FindChild(part);
  if (!o) return;
  o->SetActive(shown);
  o->transform().SetLocalPosition({at.x, at.y, 0});
}

// The parents are searched too, so a collider on a child of the spaceman also counts.
bool IsSpaceman(Collider2D& other) {
  return other.gameObject().GetComponentInParent<GravitySpace_Spaceman>() != nullptr;
}

}  // namespace

void GravitySpace_Course::Start() {
  for (auto& gate : Gates)
    if (gate) {
      // Ends as the x of the last gate in the list, so Gates must be ordered by rising x or moved
      // gates would land among the others.
      lastGateX_ = gate->transform().position().x;
      Arrange(*gate, NextLayout());
    }
}

GravitySpace_Course::Layout GravitySpace_Course::NextLayout() {
  // The number is cast straight to Layout, so the two single-block layouts must stay first in the
  // enum. Arrange raises gatesPlaced_ after this runs: the first three gates see 0, 1 and 2 and
  // stay gentle.
  const int kinds = gatesPlaced_ < kGentleGates ? 2 : 4;
  return Layout(Random::Range(0, kinds));
}

// Sets each hazard and the star afresh, so a reused gate keeps nothing of its former layout and a
// collected star returns.
void GravitySpace_Course::Arrange(GameObject& gate, Layout layout) {
  ++gatesPlaced_;
  const bool staggered = layout == Layout::Staggered;
  Place(gate, "FloorBlock", layout == Layout::FloorBlock || staggered, {0, kFloorBlockY});
  Place(gate, "CeilBlock", layout == Layout::CeilBlock || staggered,
        {staggered ? kStaggerX : 0, kCeilBlockY});
  Place(gate, "Mine", layout == Layout::Mine, {0, kStarMiddle});
  const float starY = layout == Layout::FloorBlock  ? kStarHigh
                      : layout == Layout::CeilBlock ? kStarLow
                      : layout == Layout::Mine      ? (Random::Range(0, 2) ? kStarHigh : kStarLow)
                                                    : kStarMiddle;
  // In a staggered gate the star hangs half way between the blocks, at x = 1.1.
  Place(gate, "Star", true, {staggered ? kStaggerX / 2 : 0, starY});
}

void GravitySpace_Course::Update() {
  if (!CameraTr) return;
  const float cameraX = CameraTr->position().x;
  for (auto& gate : Gates) {
    if (!gate || gate->transform().position().x >= cameraX - kBehindCamera) continue;
    // With gates at 6, 10.5, 15, 19.5 and 24, the first one moves once the camera passes 14, and
    // goes to 24 + 4.5 = 28.5.
    lastGateX_ += kGateSpacing;
    Vec3 at = gate->transform().position();
    gate->transform().SetPosition({lastGateX_, at.y, at.z});
    Arrange(*gate, NextLayout());
  }
}

void GravitySpace_Course::Collect(GameObject& star) {
  // A star already hidden is ignored, so a repeated contact can't score twice.
  if (crashed_ || !star.activeSelf()) return;
  star.SetActive(false);
  Engine::Current().Get<Haptics>().Play(HapticPattern::LightImpact);
  PlaySound("coin");
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(1);
}

void GravitySpace_Course::Crash() {
  if (crashed_) return;
  crashed_ = true;
  if (GravitySpace_Spaceman* man = Spaceman.get()) {
    // His FixedUpdate also moves the camera, so this halts the view and, with it, the moving of
    // gates. The turn-over coroutine is stopped separately.
    man->SetEnabled(false);  // no more running or flipping
    man->StopAllCoroutines();
    if (man->rb) man->rb->SetSimulated(false);
    if (man->Body) man->Body->gameObject().SetActive(false);
    if (CrashPS) {
      CrashPS->transform().SetPosition(man->transform().position());
      CrashPS->Play();
    }
  }
  Engine::Current().Get<Haptics>().Play(HapticPattern::Failure);
  PlaySound("failure");
  if (core::InGameUi::instance) core::InGameUi::instance->ShowResultUi();
}

void GravitySpace_Pickup::OnTriggerEnter2D(Collider2D& other) {
  if (Course && IsSpaceman(other)) Course->Collect(gameObject());
}

void GravitySpace_Obstacle::OnTriggerEnter2D(Collider2D& other) {
  if (Course && IsSpaceman(other)) Course->Crash();
}

}  // namespace games::gravityspace
