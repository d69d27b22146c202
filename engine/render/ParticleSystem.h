#pragma once
// CPU particles: emitted at `emission.rateOverTime` from a cone along the object's
// forward axis, moved by their start speed and gravity, removed after their lifetime.
// The simulation runs in Update whether or not anything is drawn, so headless runs see
// the same particles. Drawn as camera-facing squares in startColor.
#include <vector>

#include "engine/render/CameraFacingMesh.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSimulationSpace { Local, World };

class ParticleSystem final : public Renderer {
  ENGINE_COMPONENT(ParticleSystem)

 public:
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    void Fields(FieldVisitor& v);
  };

  float duration = 5;          // s of emission per cycle
  bool loop = true;
  bool playOnAwake = true;     // starts playing each time it is enabled
  float startLifetime = 5;     // s
  float startSpeed = 5;        // m/s
  float startSize = 1;         // m
  Color startColor = Color::White();
  float gravityModifier = 0;   // times gravity (9.81 m/s^2 down)
  int maxParticles = 1000;
  float shapeAngle = 25;       // degrees, half-angle of the emission cone
  float shapeRadius = 0;       // m, radius of the cone's base
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  EmissionModule emission;

  void Fields(FieldVisitor& v) override;

  void Play();
  // Stops emitting; the living particles play out. Clear() removes them too.
  void Stop();
  void Clear();
  void Emit(int count);
  // True from Play() until Stop(), or until a non-looping system's last particle dies.
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;  // m/s, in the simulation space
    float age;      // s
    float lifetime; // s
    float size;     // m
    Color color;
  };
  const std::vector<Particle>& Particles() const { return particles_; }

  RendererKind Kind() const override { return RendererKind::Particles; }
  Bounds GetBounds() const override;
  void Submit(const CameraView& camera, std::vector<DrawCommand>& out) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Spawn();
  Vec3 ToWorld(const Vec3& p) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;   // s into the current cycle
  float toEmit_ = 0;      // fractional particles carried between frames
  CameraFacingMesh mesh_;
};

}  // namespace engine
