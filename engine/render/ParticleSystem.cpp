/*
 * Spawns, moves and removes particles in Update, and turns the living ones into world-space
 * billboards in Submit. Update emits before it moves, so a new particle already travels in its
 * first frame. Positions and velocities stay in the simulation space, and ToWorld converts
 * positions for bounds and drawing.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::EmissionModule::Fields(FieldVisitor& v) {
  FIELD(v, enabled);
  FIELD(v, rateOverTime);
}

void ParticleSystem::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  FIELD(v, duration);
  FIELD(v, loop);
  FIELD(v, playOnAwake);
  FIELD(v, startLifetime);
  FIELD(v, startSpeed);
  FIELD(v, startSize);
  FIELD(v, startColor);
  FIELD(v, gravityModifier);
  FIELD(v, maxParticles);
  FIELD(v, shapeAngle);
  FIELD(v, shapeRadius);
  FIELD(v, simulationSpace);
  FIELD(v, emission);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Calling Play while already playing leaves the cycle where it is.
  if (!playing_) cycleTime_ = 0;
  playing_ = true;
}

void ParticleSystem::Stop() {
  playing_ = false;
  // Drops the carried fraction, so it does not count towards the next Play.
  toEmit_ = 0;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // Spawns beyond the cap are dropped, not postponed: Update has already taken them off toEmit_.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  // A direction inside the cone around +Z, and a start point on its base disc.
  const float angle = math::Clamp(shapeAngle, 0.f, 90.f) * math::kDeg2Rad;
  // Drawing the cosine evenly between cos(angle) and 1 spreads directions evenly over the cone;
  // drawing the angle evenly would crowd them around the axis. At 90 degrees a draw of 0.5 gives
  // cosine 0.5, which is 60 degrees off the axis.
  const float cosTheta = 1.f - Random::Value() * (1.f - std::cos(angle));
  // Rounding could push the difference just below 0, where the square root is NaN.
  const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
  const float phi = Random::Value() * 2.f * math::kPi;
  const Vec3 localDir(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
  const Vec2 disc = Random::InsideUnitCircle() * shapeRadius;
  Vec3 position(disc.x, disc.y, 0.f);
  Vec3 direction = localDir;
  // World-space particles take the object's transform once, here, and do not follow it afterwards.
  if (simulationSpace == ParticleSimulationSpace::World) {
    position = transform().TransformPoint(position);
    direction = transform().TransformDirection(localDir);
  }
  particles_.push_back({position, direction * startSpeed, 0.f, std::max(startLifetime, 1e-3f), startSize, startColor});
}

void ParticleSystem::Update() {
  const float dt = Time::DeltaTime();
  if (playing_) {
    const float previous = cycleTime_;
    cycleTime_ += dt;
    const bool emitting = loop || previous < duration;
    if (emitting && emission.enabled) {
      // Only the part of this frame that lies inside the cycle emits.
      const float span = loop ? dt : std::max(0.f, std::min(cycleTime_, duration) - previous);
      // With duration 5, a frame of 0.3 s starting at 4.9 has a span of 0.1 without looping, which
      // at rate 10 adds one particle.
      toEmit_ += std::max(emission.rateOverTime, 0.f) * span;
      // Whole particles are emitted and the rest is carried: rate 10 at 0.05 s per frame adds 0.5,
      // so one appears about every second frame.
      const int count = static_cast<int>(toEmit_);
      toEmit_ -= static_cast<float>(count);
      Emit(count);
    }
    // The overshoot is kept, so 5.2 in a cycle of 5 goes on from 0.2. A duration of 0 would make
    // fmod return NaN.
    if (loop && duration > 0) cycleTime_ = std::fmod(cycleTime_, duration);
  }

  Vec3 gravity = Vec3(0, -9.81f, 0) * gravityModifier;
  // Local particles turn with the object, so gravity is brought into its frame to keep pulling
  // down in the world.
  if (simulationSpace == ParticleSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    // Velocity is updated first, so the position step already uses this frame's gravity.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Tested after the removal, so a finished system stops in the same frame as its last particle
  // goes.
  if (playing_ && !loop && cycleTime_ >= duration && particles_.empty()) playing_ = false;
}

Vec3 ParticleSystem::ToWorld(const Vec3& p) const {
  return simulationSpace == ParticleSimulationSpace::World ? p : transform().TransformPoint(p);
}

Bounds ParticleSystem::GetBounds() const {
  if (particles_.empty()) return {transform().Position(), Vec3(0.f)};
  Bounds b{ToWorld(particles_[0].position), Vec3(0.f)};
  float largest = 0;
  for (const Particle& p : particles_) {
    b.Encapsulate(ToWorld(p.position));
    largest = std::max(largest, p.size);
  }
  // The largest particle sets the padding for the whole box: sizes 1 and 2 add 1 to each extent.
  b.extents += Vec3(largest * 0.5f);
  return b;
}

void ParticleSystem::Submit(const CameraView& camera, std::vector<DrawCommand>& out) {
  if (particles_.empty()) return;
  std::vector<StripPoint> points;
  points.reserve(particles_.size());
  for (const Particle& p : particles_) points.push_back({ToWorld(p.position), p.size, p.color});
  mesh_.SubmitBillboards(camera, points, MaterialFor(0), out);
}

}  // namespace engine
