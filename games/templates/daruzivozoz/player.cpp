/*
 * Taps, gravity and triggers drive the ball through its rigid body, while two flags hold its
 * state: _isPlaying from the first tap on, _isGameOver from death until a revive. Death and the
 * first tap are announced through static events, so listeners need no reference to the ball. After
 * a revive or a pause the body is kinematic for a while, which keeps it hanging in place.
 */
#include "games/templates/daruzivozoz/player.h"

#include "games/templates/daruzivozoz/effect.h"
#include "games/templates/daruzivozoz/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/scene/find.h"
#include "platform/util/random.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::daruzivozoz {

Event<> Player::OnPlayerDeath;
Event<> Player::OnGameplay;

namespace {
// Static events outlive any scene, so their handlers are dropped when the app restarts; otherwise
// they would still be called for objects that are gone.
const bool kStaticsReset = OnAppRestart([] {
  Player::OnPlayerDeath.RemoveAll();
  Player::OnGameplay.RemoveAll();
});
}  // namespace

void Player::Awake() {
  _rb = GetComponent<Rigidbody2D>();
  _sr = GetComponent<SpriteRenderer>();
}

void Player::Start() {
  _tagColors = {"Color0", "Color1", "Color2", "Color3"};
  SetRandomColor(4);
}

Vec3 Player::GetPosition() const { return transform().position(); }

// Before Start has filled the tags there is no name to return, hence the empty one.
const std::string& Player::colorTag() const {
  static const std::string none;
  return _currentColorIndex < int(_tagColors.size()) ? _tagColors[_currentColorIndex] : none;
}

// Both indices are equal after each call, so the next call has to draw again. With colour 3
// current and a length of 3, the draw gives 0, 1 or 2 and ends at once; with colour 1 it repeats
// until it gives 0 or 2.
void Player::SetRandomColor(int colorLength) {
  // Draw until the colour differs from the current one (a single colour cannot).
  if (_randomColorIndex == _currentColorIndex && colorLength > 1)
    while (_randomColorIndex == _currentColorIndex)
      _randomColorIndex = Random::Range(0, colorLength);
  _currentColorIndex = _randomColorIndex;
  if (_sr && _gameData) _sr->color = _gameData->_colors()[_currentColorIndex];
}

void Player::Jump() {
  if (!_isPlaying) {
    _isPlaying = true;
    OnGameplay.Invoke();
  }
  if (auto* sound = FindObjectOfType<SoundManager>()) sound->PlayAudio(AudioType::JUMP);
  if (!_rb || !_gameData) return;
  // A kinematic ball has to be made dynamic again, or gravity would not pull it down after the
  // jump. A tap during the wait after a pause therefore ends the wait early.
  if (_rb->bodyType() == RigidbodyType2D::Kinematic) _rb->SetBodyType(RigidbodyType2D::Dynamic);
  _rb->SetVelocity({0, _gameData->JumpForce()});
}

void Player::AutoJumpAtStart() {
  if (_isGameOver || !_rb || !_gameData) return;
  // The speed is replaced, not added to, so the bounce is as strong as a tap however fast the ball
  // fell.
  if (transform().position().y < kBounceY) _rb->SetVelocity({0, _gameData->JumpForce()});
}

void Player::OnTriggerEnter2D(Collider2D& other) {
  if (_isGameOver) return;
  const std::string& tag = other.gameObject().tag();
  if (tag == "Star" || tag == "ColorChanger") return;  // those objects act themselves
  // Any other tag kills, including that of an object with no colour at all.
  if (tag != colorTag()) Die();
}

void Player::Die() {
  // Set before the event, so that listeners already see the game as over and a second trigger
  // cannot kill the ball twice.
  _isGameOver = true;
  OnPlayerDeath.Invoke();
  gameObject().SetActive(false);
  if (auto* sound = FindObjectOfType<SoundManager>()) sound->PlayAudio(AudioType::DIE, 0.5f);
  ShowEffect(_deathVFX, transform().position());
}

void Player::HandleContinueGameplay(Vec3 position) {
  _isGameOver = false;
  // The ball is moved and stilled before it is shown, so it never appears at the place where it
  // died.
  transform().SetPosition(position);
  if (_rb) {
    _rb->SetVelocity({0, 0});
    _rb->SetBodyType(RigidbodyType2D::Kinematic);
  }
  gameObject().SetActive(true);
}

void Player::HandleResumeGameplay() { StartCoroutine(ResumeGameplayRoutine()); }

Routine Player::ResumeGameplayRoutine() {
  if (_rb) {
    _rb->SetVelocity({0, 0});
    _rb->SetBodyType(RigidbodyType2D::Kinematic);
  }
  co_await WaitSeconds(0.3f);
  // Checked again, as the body may have gone during the wait.
  if (_rb) _rb->SetBodyType(RigidbodyType2D::Dynamic);
}

}  // namespace games::daruzivozoz
