#pragma once
// One light of a car: head, brake, reverse, indicator, park, high beam or an external one.
// Each frame it fades its light towards what the car's state asks for, switches the lamp's
// glowing part with it, blinks indicators with their tick, and sizes its lens flare by
// how far and how squarely the camera sees it.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace game {

class Dravik_CarControllerV3;

class Dravik_Light final : public engine::Component {
  ENGINE_COMPONENT(Dravik_Light)

 public:
  enum class LightType {
    HeadLight = 0, BrakeLight = 1, ReverseLight = 2, Indicator = 3, ParkLight = 4, HighBeamHeadLight = 5, External = 6
  };

  void Fields(engine::FieldVisitor& v) override;

  LightType lightType = LightType::HeadLight;
  float flareBrightness = 1.5f;  // factor
  float inertia = 1.f;           // fade speed, factor
  float CarVolume = 1.f;         // 0..1, from the saved effect volume
  engine::Ref<engine::Renderer> EmissRenderer;  // the lamp's glow, shown while lit
  // Head lights only: a second light does the high beam, so this one keeps its low beam.
  bool hasSeparateHighBeam = false;

  // Fades the intensity towards `input`; the three-value form also sets reach and cone.
  void Lighting(float input);
  void Lighting(float input, float range, float spotAngle);

  engine::Light* OwnLight() const { return light_.Get(); }
  Dravik_CarControllerV3* CarController() const { return carController_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void HeadLighting();
  void Indicate();
  void Blink();
  void UpdateLensFlare();

  engine::Ref<Dravik_CarControllerV3> carController_;
  engine::Ref<engine::Light> light_;
  engine::Ref<engine::LensFlare> lensFlare_;
  engine::Ref<engine::Camera> flareCamera_;
  engine::Ref<engine::AudioSource> indicatorSound_;
  float finalFlareBrightness_ = 0;
};

}  // namespace game
