#pragma once
// The board: it drives along its heading (local +y) on its own; while the player holds the
// screen near a sling point it is tied to it by a rope and swings round it, and on release it
// snaps to the nearest right angle. Entering a sling point's area scores, stars add special
// points, and a wall of its own height level ends the run.
#include <vector>

#include "games/arcade/pools/singleton_mono.h"
#include "games/boarddrift/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/math/vec.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"
#include "platform/physics2d/distance_joint2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"

namespace games::boarddrift {

class Boat : public pools::SingletonMono<Boat> {
 public:
  // --- layout values ---
  platform::Ref<platform::Rigidbody2D> rb;
  platform::Ref<platform::GameObject> _BoatSpriteTransform;  // the picture, tilted in drifts
  float speed = 4;                                           // cruise speed, units per second
  float force = 3;             // acceleration towards `speed`, units per second squared
  float angleSpeed = 8;        // angle correction, fraction per second
  platform::Template _trails;  // trail template; its copies come from a pool
  float _BoatColliderSize = 0.45f;
  platform::Ref<platform::ParticleSystem> _particleSmoke, _particleDrift, _particleDeath;
  float _perfectDriftDistance = 1.9f;  // ideal distance from the sling point at the exit
  float _perfectDriftDelta = 0.5f;     // tolerance of a perfect exit
  float _slingLineSpeed = 5;           // rope drawing, fraction per second
  float _radiusSlingPointMax = 3.28f;  // farthest the rope can be tied
  float _driftAngleMultiplier = 0.2f;  // picture tilt per degree of drift
  float _driftAngleSpeed = 100;        // picture tilt speed, degrees per second
  platform::Ref<platform::AudioSource> crash_audio, screech_audio, swoosh_audio;
  platform::Ref<platform::DistanceJoint2D> _distanceJoint;  // the rope
  platform::Ref<platform::LineRenderer> _lineRenderer;      // the rope's picture

  // --- state ---
  int _perfectSlings = 0;  // perfect exits in a row
  float _cForce = 0;       // current speed
  float angleTest = 0;     // degrees between the heading and the way to the sling point
  bool isPlaying = false;
  bool isDetectedSlingPoint = false;
  bool isRotate = false;  // the rope is tied
  platform::Ref<platform::GameObject> _slingPoint;
  bool _isSlingCheckedPerfect = false;
  bool _isLineShow = false;
  float angleCorrection = 0, rotationTarget = 0;
  bool isAngleCorrecting = false;
  platform::Ref<platform::GameObject> _trailsCurrent;
  bool _isTrailsOn = false;
  bool _isBoatSpriteRotate = false;

  // The angle in degrees, 0 to 360.
  float angle() const;
  // Unit heading (the local +y axis).
  platform::Vec2 heading() const;

  // Called by a level-up piece: 10% faster, the level-up panel, and a dash along the piece
  // that lines the board up with its centre line (`alignPos` on the x axis when isCoordX).
  void LevelUp(float alignPos, bool isCoordX, float length);
  // Second chance: untied and put at `position` (half a level lower) turned `rotation`, still.
  void SetPosition(platform::Vec3 position, platform::Quat rotation);

  // Ties the rope to the sling point in reach (not beyond _radiusSlingPointMax).
  void Attach();
  // Unties it, judges the exit and starts snapping to the nearest right angle.
  void Detach();
  // Whether the exit from the sling point is perfect, by the axis the board's angle gives.
  bool IsSlingExitPerfect() const;
  // The run ends: still, effects, crash sound, GameplayController::Death.
  void Death();

  // The correction `angle` needs to reach the nearest multiple of 90 (44 -> 44, 46 -> -44).
  static float AngleCorrectionFor(float angle);
  // Whether the offset from a board at `angle` to the sling point makes a perfect exit.
  static bool IsPerfectExit(float angle, platform::Vec2 offset, float distance, float delta);

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnTriggerExit2D(platform::Collider2D& other) override;

 private:
  void OnStateChanged(states s);
  void ChangeHeight(float z);
  void SetTrails(bool on);
  platform::Routine DrawRope();
  platform::Routine CorrectAngle();
  platform::Routine TiltPicture();
  platform::Routine LevelUpDash(float alignPos, bool isCoordX, float length);

  // Every sling area the board is in, in the order entered.
  std::vector<platform::Ref<platform::GameObject>> slingsInReach_;
  float heightDelta() const;
  // `sling` becomes the sling point in reach (judged anew when it is another one).
  void TakeSlingPoint(platform::GameObject& sling);
  float SignedAngleToSlingPoint() const;
};

}  // namespace games::boarddrift
