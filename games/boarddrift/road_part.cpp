/*
 * Follows a piece from activation to its return: OnEnable takes an id and listens for section
 * numbers, OnInnerArea reports the board's entry, and CheckPosition compares ids to decide when
 * Disable may switch the piece off.
 */
#include "games/boarddrift/road_part.h"

#include "games/boarddrift/collider_checker.h"
#include "games/boarddrift/level_controller.h"
#include "games/boarddrift/road_checker.h"
#include "games/boarddrift/road_number.h"
#include "games/boarddrift/tags.h"
#include "platform/physics2d/collider2d.h"

using namespace platform;

namespace games::boarddrift {

GameObject* RoadPart::out() const { return gameObject().FindChild("out"); }

void RoadPart::Awake() {
  if (_colliderIn)
    _colliderIn->onTriggerEnter2D.AddOwned(lifeline().token(),
                                           [this](Collider2D& c) { OnInnerArea(c); });
}

void RoadPart::OnEnable() {
  LevelController* road = LevelController::instance();
  if (!road) return;
  id = road->partId();
  if (_direction != 0 && _textCounter)
    if (auto* number = _textCounter->GetComponent<RoadNumber>())
      number->Show(road->roadTurnsCurrent());
  sectionListener_ = road->onSectionEntered.Add([this](int n) { CheckPosition(n); });
  if (_slingPointSprite) _slingPointSprite->SetActive(true);
  // A reused piece shows the stars an earlier board took.
  for (auto& child : gameObject().children())
    if (child->CompareTag(Tags::Star)) child->SetActive(true);
}

// Undoes the listener added in OnEnable; a piece is switched on again at each reuse and would
// otherwise be called once for every earlier use.
void RoadPart::OnDisable() {
  if (LevelController* road = LevelController::instance())
    road->onSectionEntered.Remove(sectionListener_);
  // Cleared so that a reused piece can wait again; left set, it would make Disable return at once.
  _isWaitCamera = false;
}

void RoadPart::OnInnerArea(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  if (LevelController* road = LevelController::instance())
    road->EnterSection(id, transform().position(), transform().rotation());
}

void RoadPart::CheckPosition(int n) {
  if (id < n && _slingPointSprite) _slingPointSprite->SetActive(false);
  LevelController* road = LevelController::instance();
  // With a blocksAfterBoat() of 4, piece 3 goes when section 7 is entered. Later sections ask
  // again, which Disable ignores while it is waiting.
  if (road && id + road->blocksAfterBoat() <= n) Disable();
}

bool RoadPart::SeenByCamera() const {
  // Goes through the whole transform, so the negative x scale of a mirrored piece moves the
  // corners too.
  const Vec3 a = transform().TransformPoint({_check1.x, _check1.y, 0});
  const Vec3 b = transform().TransformPoint({_check2.x, _check2.y, 0});
  return RoadChecker::CameraSees({a.x, a.y}, {b.x, b.y});
}

void RoadPart::Disable() {
  if (_isWaitCamera) return;  // already waiting
  if (!SeenByCamera()) {
    gameObject().SetActive(false);
    return;
  }
  _isWaitCamera = true;
  StartCoroutine(WaitForCamera());
}

Routine RoadPart::WaitForCamera() {
  // Waits before the first test, as Disable has just found the piece in view.
  do co_await WaitSeconds(kCameraCheckSeconds);
  while (SeenByCamera());
  gameObject().SetActive(false);
}

}  // namespace games::boarddrift
