#pragma once
// One exhaust pipe of a car: backfire flames with their light, pop sound and lens flare.
// The flame burns for a moment (flameTime, at most 0.5 s) when the engine is held in its
// backfire band (5000..5500 rpm) with the throttle closed, all the time under nitro boost
// (in boostFlameColor) and while the garage previews it (previewFlames).
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class Dravik_CarControllerV3;

class Dravik_Exhaust final : public engine::Component {
  ENGINE_COMPONENT(Dravik_Exhaust)

 public:
  engine::Ref<engine::ParticleSystem> flame;
  engine::Color flameColor{1, 0, 0, 1};
  engine::Color boostFlameColor{0, 0, 1, 1};
  float flareBrightness = 1.f;  // factor
  bool previewFlames = false;   // switched by the garage's flame preview
  float flameTime = 0;          // s the flame has burnt since the throttle was last open
  float CarVolume = 1.f;        // 0..1
  // Kept for the data; the flame does not use them.
  float minEmission = 5, maxEmission = 50, minSize = 2.5f, maxSize = 5, minSpeed = 0.5f, maxSpeed = 5;

  void Fields(engine::FieldVisitor& v) override;

  bool FlameOn() const { return flameOn_; }
  engine::Light* FlameLight() const { return flameLight_.Get(); }
  engine::AudioSource* FlameSound() const { return flameSound_.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateLensFlare();

  engine::Ref<Dravik_CarControllerV3> carController_;
  engine::Ref<engine::ParticleSystem> smoke_;
  engine::Ref<engine::Light> flameLight_;
  engine::Ref<engine::LensFlare> lensFlare_;
  engine::Ref<engine::AudioSource> flameSound_;
  float finalFlareBrightness_ = 0;
  bool flameOn_ = false;
};

}  // namespace game
