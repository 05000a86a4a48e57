#pragma once
// The Ball Jump controller: a ball flies between two walls of coloured segments; a tap kicks it
// up, and it must meet each wall on a segment of its own colour. It lays the walls out over the
// field the camera shows, rebuilds them with more segments as the score grows (through the
// ball), recolours them and ends the attempt on the result screen the score decides.
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace games::balljump {

class BallJumpGame : public platform::Behaviour {
 public:
  // Layout values.
  platform::Ref<platform::Camera> camera;
  // Per side, the wall versions with 3, 4 and 5 segment children (each with a sprite).
  platform::Ref<platform::GameObject> LeftWall_3, RightWall_3, LeftWall_4, RightWall_4, LeftWall_5,
      RightWall_5;
  platform::Ref<platform::Rigidbody2D> BallRB;
  platform::Ref<platform::ParticleSystem> BallPS, BallPsLose;
  // Segment colours; needs at least as many entries as the largest wall has segments.
  std::vector<platform::Color> colors;

  // Makes `parent` the wall of its side (the other versions of that side go inactive), lays
  // its segments out from the bottom of the field up and colours them at once.
  void SetupWall(platform::GameObject& parent, bool isLeft);
  // New colours for the wall's segments, no two neighbours alike; with `smooth` they blend in
  // over about 1/8 s of game time, else they are set at once. Start it with StartCoroutine.
  platform::Routine UpdateWallColors(platform::GameObject& WallParent, bool smooth);
  // The ball (and its effects) take the colour of a random segment of the left or right wall.
  void UpdateBallColor(bool isLeft);
  // Ends the attempt: burst, ball hidden and weightless, win or lose screen by the score. A
  // second call only replays the burst (the session shows one result).
  void Lose();

  // The wall version in use on each side (null before Start).
  platform::GameObject* curLeftWall() const { return curLeftWall_.get(); }
  platform::GameObject* curRightWall() const { return curRightWall_.get(); }
  // Whether the first counted tap has happened.
  bool gameStarted() const { return gameStarted_; }
  // World corners of the field, found at Start.
  platform::Vec2 upperLeft() const { return upperLeft_; }
  platform::Vec2 lowerRight() const { return lowerRight_; }

  // Share of the screen height, from the bottom, where presses count (the top fifth is left to
  // the session's controls).
  static constexpr float kTapAreaTop = 0.8f;
  // Share of the screen height the field reaches up to.
  static constexpr float kFieldTop = 0.93069446f;
  // Gravity scale of the ball once play has begun.
  static constexpr float kPlayGravity = 3;

 protected:
  void Start() override;
  void Update() override;

 private:
  // The three versions of one side.
  std::vector<platform::GameObject*> WallsOfSide(bool isLeft) const;

  platform::Ref<platform::GameObject> curLeftWall_, curRightWall_;
  platform::Vec2 upperLeft_, upperRight_, lowerLeft_, lowerRight_;
  bool gameStarted_ = false;
};

}  // namespace games::balljump
