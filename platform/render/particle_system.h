#pragma once
// Simple particle effects: particles are born at the transform (within a shape), fly with a start
// speed, fall with gravity, blend from their start colour to `endColor` and from their start size
// to `endSize` times it, and die after their lifetime. Emission is continuous (rateOverTime)
// and/or in bursts within each cycle of `duration` seconds. Runs on game time.
#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/picture.h"
#include "platform/render/renderer.h"

namespace platform {

// A value picked between min and max for each particle.
struct FloatRange {
  float min = 0, max = 0;
  FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a plain number
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

class ParticleSystem : public Renderer {
 public:
  enum class Shape { Point, Circle, Cone, Sphere };  // Cone opens along the transform's up
  struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 10;
  };

  float duration = 2;
  bool loop = true;
  bool playOnAwake = true;  // starts before the first frame unless Play or Stop came first
  FloatRange startLifetime{1};
  FloatRange startSpeed{3};  // world units per second
  FloatRange startSize{0.2f};
  Color startColor = Color::White();
  Color startColorAlt = Color::White();          // each particle starts between the two
  Color endColor = Color::White().WithAlpha(0);  // multiplies the start colour at death
  float endSize = 1;                             // size at death relative to the start size
  float gravityModifier = 0;                     // times 9.81 units/s² downwards
  float rateOverTime = 10;                       // particles per second while playing
  std::vector<Burst> bursts;
  Shape shape = Shape::Cone;
  float shapeRadius = 0;  // spawn radius around the position
  float coneAngle = 25;   // degrees from the axis
  int maxParticles = 1000;
  bool worldSpace = true;  // false: particles move with the transform
  PictureRef picture;      // default: a soft glow

  // The one-shot burst of deaths, crashes and sparkles: `count` particles at once from `shape`,
  // once, no emission over time, the cycle lasting `seconds`. Speeds, sizes, colours and whether it
  // plays on awake stay the caller's.
  void MakeOneShotBurst(int count, float seconds, Shape from = Shape::Sphere) {
    loop = false;
    duration = seconds;
    rateOverTime = 0;
    bursts = {{0, count}};
    shape = from;
  }

  void Play();
  // Stops emitting; live particles finish unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }

  void Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, lifetime, size;
    Color color;
  };
  float Random01();
  float Pick(FloatRange r) { return r.min + (r.max - r.min) * Random01(); }
  Vec3 RandomDirection();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool controlled_ = false;  // Play or Stop was called: playOnAwake no longer applies
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  size_t nextBurst_ = 0;
  uint64_t random_ = 0;
};

}  // namespace platform
