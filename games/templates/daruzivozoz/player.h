#pragma once
// Player: the ball. Each tap gives it the same upward speed; at the bottom of the world it
// bounces by itself. It carries one of the four colours, never the same twice in a row and never
// colour 0 first, passes through segments of its own colour and dies on any other.
#include <memory>
#include <string>
#include <vector>

#include "games/templates/daruzivozoz/game_data.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routine/routine.h"
#include "platform/util/event.h"

namespace games::daruzivozoz {

class Player : public platform::Behaviour {
 public:
  static platform::Event<> OnPlayerDeath;  // the ball died
  static platform::Event<> OnGameplay;     // the first tap

  // Below this height the ball is sent up again by itself.
  static constexpr float kBounceY = -2;

  // Layout values.
  std::shared_ptr<const GameDataSO> _gameData;
  platform::Template _deathVFX;  // shown where the ball dies, for 2 seconds

  // A tap: the first starts the game; each sets the upward speed (it does not add to it).
  void Jump();
  // A new colour among the first `colorLength`, different from the current one.
  void SetRandomColor(int colorLength);
  // After a revive: the ball hangs still at `position` (kinematic) until the next tap.
  void HandleContinueGameplay(platform::Vec3 position);
  // After a pause: the ball hangs still for 0.3 s of game time, then falls again.
  void HandleResumeGameplay();

  platform::Vec3 GetPosition() const;
  int colorIndex() const { return _currentColorIndex; }
  // The colour tag the ball passes through ("Color0".."Color3").
  const std::string& colorTag() const;
  bool isPlaying() const { return _isPlaying; }
  bool isGameOver() const { return _isGameOver; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override { AutoJumpAtStart(); }
  void OnTriggerEnter2D(platform::Collider2D& other) override;

 private:
  void AutoJumpAtStart();
  void Die();
  platform::Routine ResumeGameplayRoutine();

  platform::Ref<platform::Rigidbody2D> _rb;
  platform::Ref<platform::SpriteRenderer> _sr;
  std::vector<std::string> _tagColors;
  int _currentColorIndex = 0;
  int _randomColorIndex = 0;
  bool _isPlaying = false;
  bool _isGameOver = false;
};

}  // namespace games::daruzivozoz
