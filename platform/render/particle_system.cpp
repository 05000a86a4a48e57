/*
 * Simulates particles on the CPU and turns each into a screen-aligned quad. Play and Stop switch
 * emission; while it is on, Update calls Emit for due bursts and for the continuous rate. Update
 * then ages and moves whatever is alive, playing or not, and drops the expired. Render leaves the
 * particles unchanged, so several cameras can draw the same state.
 */
#include "platform/render/particle_system.h"

#include "platform/render/motion.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/object/transform.h"
#include "platform/render/art.h"
#include "platform/scene/time.h"

namespace platform {
namespace {
uint64_t nextSeed = 0x9E3779B97F4A7C15ull;
}

float ParticleSystem::Random01() {
  // Seeded on first use from a counter shared by all systems, so each gets its own sequence. The |
  // 1 keeps the state from being zero, which xorshift could never leave.
  if (random_ == 0) random_ = (nextSeed += 0x9E3779B97F4A7C15ull) | 1;
  // xorshift64*: enough for looks, and the same on every run.
  random_ ^= random_ >> 12;
  random_ ^= random_ << 25;
  random_ ^= random_ >> 27;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return float((random_ * 0x2545F4914F6CDD1Dull) >> 40) / float(1 << 24);
}

Vec3 ParticleSystem::RandomDirection() {
  switch (shape) {
    case Shape::Point:
      return transform().up();
    case Shape::Sphere: {
      float z = Random01() * 2 - 1, a = Random01() * 2 * mathf::Pi, r = std::sqrt(1 - z * z);
      return {r * std::cos(a), r * std::sin(a), z};
    }
    case Shape::Circle: {
      float a = Random01() * 2 * mathf::Pi;
      return transform().rotation() * Vec3{std::cos(a), std::sin(a), 0};
    }
    case Shape::Cone: {
      // A flat fan in the transform's XY plane: coneAngle 25 gives -25 to 25 degrees off its up
      // axis.
      float spread = (Random01() * 2 - 1) * coneAngle * mathf::Deg2Rad;
      return transform().rotation() * Vec3{std::sin(spread), std::cos(spread), 0};
    }
  }
  return Vec3::Up();
}

void ParticleSystem::Start() {
  if (playOnAwake && !controlled_) Play();
}

void ParticleSystem::Play() {
  controlled_ = true;
  // Playing again mid-cycle changes nothing; call Stop first to restart the cycle.
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  controlled_ = true;
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (motion::Reduced()) return;  // the player asked for no flying particles
  Vec3 origin = worldSpace ? transform().position() : Vec3{};
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
    Vec3 dir = RandomDirection();
    Vec3 offset = shape == Shape::Point ? Vec3{} : dir * (shapeRadius * Random01());
    if (!worldSpace) dir = transform().rotation().Inverse() * dir;
    Particle p;
    p.position = origin + offset;
    p.velocity = dir * Pick(startSpeed);
    p.age = 0;
    // The floor keeps age / lifetime in Render from dividing by zero.
    p.lifetime = std::max(Pick(startLifetime), 0.01f);
    p.size = Pick(startSize);
    p.color = Color::Lerp(startColor, startColorAlt, Random01());
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  float dt = Time::deltaTime();
  if (playing_) {
    // Bursts due in this step of the cycle, then continuous emission.
    float end = cycleTime_ + dt;
    // Relies on bursts being in rising time order: an early one listed after a later one waits for
    // it.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) {
      Emit(bursts[nextBurst_].count);
      ++nextBurst_;
    }
    emitDebt_ += rateOverTime * dt;
    // The fraction carries over: at 10 per second and 0.016 s steps the debt reaches 1.12 on the
    // seventh, emitting 1 and keeping 0.12.
    int whole = int(emitDebt_);
    emitDebt_ -= whole;
    Emit(whole);
    cycleTime_ = end;
    if (cycleTime_ >= duration) {
      if (loop) {
        // Keeps the overshoot: with duration 2, a cycle ending at 2.01 restarts at 0.01.
        cycleTime_ = std::fmod(cycleTime_, std::max(duration, 0.01f));
        nextBurst_ = 0;
      } else {
        playing_ = false;
      }
    }
  }
  const Vec3 gravity{0, -9.81f * gravityModifier, 0};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) {
  if (particles_.empty()) return;
  if (!picture) picture = art::Glow();
  std::vector<Vertex> v;
  std::vector<int> idx;
  v.reserve(particles_.size() * 4);
  idx.reserve(particles_.size() * 6);
  // One depth, the transform's, stands for the whole system; its particles are added in stored
  // order, not sorted.
  float depth = camera.WorldToScreen(transform().position()).z;
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    Vec3 world = worldSpace ? p.position : transform().TransformPoint(p.position);
    Vec3 s = camera.WorldToScreen(world);
    if (!camera.orthographic && s.z < camera.nearClip) continue;
    float half = p.size * (1 + (endSize - 1) * t) * camera.PixelsPerUnit(s.z) / 2;
    Color c = p.color * Color::Lerp(Color::White(), endColor, t);
    const Vertex corners[4] = {ctx.MakeVertex({s.x - half, s.y - half}, c, {0, 1}),
                               ctx.MakeVertex({s.x + half, s.y - half}, c, {1, 1}),
                               ctx.MakeVertex({s.x + half, s.y + half}, c, {1, 0}),
                               ctx.MakeVertex({s.x - half, s.y + half}, c, {0, 0})};
    ctx.AppendQuad(v, idx, corners);
  }
  batch.Add(sortingOrder, depth, ctx.TextureOf(*picture), v, idx);
}

}  // namespace platform
