/*
 * Drives one lamp from the state of the car above it in the hierarchy. Awake gathers the light,
 * flare, glow renderer and, for indicators, the tick sound; Update then picks a target by
 * lightType, and Lighting fades the intensity towards it. The flare is scaled by that same
 * intensity, so it dims and blinks along with the lamp. Indicators also share the car's
 * indicatorTimer, which Indicate and Blink reset.
 */
#include "vehicle/lights/Dravik_Light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_CreateAudioSource.h"
#include "vehicle/lights/Dravik_LightEmission.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

using engine::math::Clamp01;
using engine::math::Lerp;
using IndicatorsOn = Dravik_CarControllerV3::IndicatorsOn;

namespace {

constexpr float kBlinkOn = 0.5f;    // s of each indicator period the lamp is lit
constexpr float kBlinkPeriod = 1.f;  // s
constexpr float kTickWindow = 0.05f;  // s into a period in which the tick starts

}  // namespace

void Dravik_Light::Fields(engine::FieldVisitor& v) {
  FIELD(v, lightType);
  FIELD(v, flareBrightness);
  FIELD(v, inertia);
  FIELD(v, CarVolume);
  FIELD(v, EmissRenderer);
  FIELD(v, hasSeparateHighBeam);
}

void Dravik_Light::Awake() {
  CarVolume = DATA::GetFloat(SavedKeys::kEffectVol);
  carController_ = GetComponentInParent<Dravik_CarControllerV3>();
  light_ = GetComponent<engine::Light>();
  // The light component stays enabled; being lit or dark is expressed through its intensity.
  if (light_) light_->SetEnabled(true);
  // A renderer named by the emission component on this object takes precedence over the one set in
  // the field.
  if (const auto* emission = GetComponent<Dravik_LightEmission>(); emission != nullptr && emission->lightRenderer) {
    EmissRenderer = emission->lightRenderer;
  }
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  if (light_ && settings != nullptr && settings->useLightsAsVertexLights) {
    // The cheap way: lamps glow and flare, and the head-light projectors light the road.
    light_->renderMode = engine::LightRenderMode::ForceVertex;
    // With an empty mask the light reaches no layer, but its intensity is still needed to drive
    // the flare.
    light_->cullingMask = 0;
  } else if (light_) {
    light_->renderMode = engine::LightRenderMode::ForcePixel;
  }
  Dravik_CarControllerV3* car = carController_.Get();
  if (lightType == LightType::Indicator && car != nullptr) {
    // Looks for a tick source already on the car before making one, so that indicators can share
    // it.
    if (engine::Transform* found = car->transform().Find("All Audio Sources/Indicator Sound AudioSource")) {
      indicatorSound_ = found->gameObject().GetComponent<engine::AudioSource>();
    }
    if (!indicatorSound_) {
      indicatorSound_ = Dravik_CreateAudioSource::NewAudioSource(
          car->gameObject(), "Indicator Sound AudioSource", 1, 3, CarVolume,
          settings ? settings->indicatorClip : engine::AssetRef<engine::AudioClip>(), false, false, false);
    }
  }
  if (car != nullptr) {
    // Lamps face away from the car: a front lamp turned sideways looks ahead, a rear one behind.
    engine::Transform& t = transform();
    // In the car's own space the sign of z tells a front lamp from a rear one.
    const float z = car->transform().InverseTransformPoint(t.Position()).z;
    // This is a quaternion component, not degrees: for a pure yaw, 0.5 means a 60 degree turn. A
    // rear lamp with no yaw has 0 and is turned by 180 degrees, which makes it 1, so the test
    // would not turn it again.
    const float y = std::abs(t.LocalRotation().y);
    if (z > 0 && y > 0.5f) t.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    if (z < 0 && y < 0.5f) t.SetLocalRotation(engine::math::AngleAxis(180.f, engine::math::Up()) * t.LocalRotation());
  }
  lensFlare_ = GetComponent<engine::LensFlare>();
  if (!lensFlare_) {
    lensFlare_ = gameObject().AddComponent<engine::LensFlare>();
    // Dark until UpdateLensFlare has worked out a brightness.
    lensFlare_->brightness = 0;
    lensFlare_->color = engine::Color::White();
    lensFlare_->fadeSpeed = 20;
  }
}

void Dravik_Light::OnEnable() {
  // Starts from dark, so a lamp that is enabled again fades in rather than showing its old
  // intensity.
  if (light_) light_->intensity = 0;
}

void Dravik_Light::Lighting(float input) {
  // The glow follows the target, not the faded value, so it switches at once while the light is
  // still fading.
  if (EmissRenderer) EmissRenderer->SetEnabled(input != 0);
  // With inertia 1 and a 0.02 s frame the factor is 0.4, so a lamp going from 0 to 1 passes 0.4
  // and then 0.64. From 0.05 s upwards the clamp makes it jump straight to the target instead of
  // overshooting.
  if (light_) light_->intensity = Lerp(light_->intensity, input, Clamp01(engine::Time::DeltaTime() * inertia * 20));
}

void Dravik_Light::Lighting(float input, float range, float spotAngle) {
  Lighting(input);
  if (!light_) return;
  light_->range = range;
  light_->spotAngle = spotAngle;
}

void Dravik_Light::Update() {
  // Runs before the car check so that a lamp without a car still gets its flare; it therefore uses
  // the intensity left by the previous frame.
  UpdateLensFlare();
  Dravik_CarControllerV3* car = carController_.Get();
  // HeadLighting, Indicate and Blink dereference the car without a check and rely on this return.
  if (car == nullptr) return;
  switch (lightType) {
    case LightType::HeadLight: HeadLighting(); break;
    case LightType::BrakeLight:
      // Doubles as the tail light: a brake input of 0.05 with low beams on gives 0.5, while 0.1 or
      // more gives full brightness.
      Lighting(car->EffectiveBrakeInput() >= 0.1f ? 1.f : (car->lowBeamHeadLightsOn ? 0.5f : 0.f));
      break;
    case LightType::ReverseLight: Lighting(car->direction == -1 ? 1.f : 0.f); break;
    case LightType::Indicator: Indicate(); break;
    case LightType::ParkLight: Lighting(car->EffectiveBrakeInput() < 0.1f ? 0.f : 1.f); break;
    case LightType::HighBeamHeadLight: Lighting(car->highBeamHeadLightsOn ? 1.f : 0.f, 200, 45); break;
    // The intensity of an external lamp is left to other code; here it only gets its flare.
    case LightType::External: break;
  }
}

void Dravik_Light::HeadLighting() {
  const Dravik_CarControllerV3& car = *carController_.Get();
  Lighting(car.lowBeamHeadLightsOn ? 0.5f : 0.f, 50, 90);
  // With a separate high beam this lamp never changes its pitch or its 50 reach.
  if (hasSeparateHighBeam) return;
  if (!car.lowBeamHeadLightsOn && !car.highBeamHeadLightsOn) {
    Lighting(0);
  } else if (!car.highBeamHeadLightsOn) {
    Lighting(0.5f, 50, 90);
    transform().SetLocalEulerAngles({10, 0, 0});  // dipped
  } else {
    Lighting(0.5f, 100, 45);
    transform().SetLocalEulerAngles({0, 0, 0});
  }
}

void Dravik_Light::Indicate() {
  Dravik_CarControllerV3& car = *carController_.Get();
  // Negative x is the left side of the car. A lamp at exactly 0 passes both side tests and blinks
  // for either direction.
  const float x = car.transform().InverseTransformPoint(transform().Position()).x;
  switch (car.indicatorsOn) {
    case IndicatorsOn::Off:
      Lighting(0);
      // Makes the next switch-on begin at the start of the lit half, together with its tick.
      car.indicatorTimer = 0;
      break;
    case IndicatorsOn::Right:
      if (x < 0) Lighting(0); else Blink();
      break;
    case IndicatorsOn::Left:
      if (x > 0) Lighting(0); else Blink();
      break;
    case IndicatorsOn::All: Blink(); break;
  }
}

void Dravik_Light::Blink() {
  Dravik_CarControllerV3& car = *carController_.Get();
  engine::AudioSource* tick = indicatorSound_.Get();
  // The lamp that sees the period end resets the car's timer; lamps after it in the frame
  // read the same phase from what is left, so hazard lamps never flash out of step.
  const float phase = std::fmod(car.indicatorTimer, kBlinkPeriod);
  if (phase < kBlinkOn) {
    Lighting(1);
    // The narrow window and the IsPlaying test keep the tick to the start of a period, even when
    // several lamps use the same source.
    if (phase <= kTickWindow && tick != nullptr && !tick->IsPlaying()) tick->Play();
  } else {
    Lighting(0);
    if (tick != nullptr && tick->IsPlaying()) tick->Stop();
  }
  // At 1.02 this lamp reads phase 0.02 and lights, then sets the timer to 0; the next lamp reads
  // phase 0 and lights too. Resetting before the phase is read would lose nothing here, but this
  // order keeps the value the lamp acted on.
  if (car.indicatorTimer >= kBlinkPeriod) car.indicatorTimer = 0;
}

void Dravik_Light::UpdateLensFlare() {
  engine::LensFlare* flare = lensFlare_.Get();
  if (flare == nullptr) return;
  const bool garage = engine::Runtime::Current().Scenes().ActiveSceneName() == "Garage";
  // In the garage a camera once found is kept; elsewhere it is taken afresh each frame, so a
  // change of main camera is followed.
  if (!flareCamera_ || !garage) {
    if (Dravik_SceneManager* registry = Dravik_SceneManager::Find()) flareCamera_ = registry->activeMainCamera;
  }
  const engine::Camera* camera = flareCamera_.Get();
  if (camera == nullptr) return;
  const engine::Vec3 toCamera = camera->transform().Position() - transform().Position();
  const float distance = engine::math::Magnitude(toCamera);
  // External lamps use a fixed angle of 1, so their flare depends on distance but not on where
  // they point.
  const float angle = lightType == LightType::External ? 1.f : engine::math::Angle(transform().Forward(), toCamera);
  if (angle != 0) {
    // Brightest seen head-on and close; nothing from behind or from the lamp itself.
    finalFlareBrightness_ = distance > 0.001f
                                ? std::max(0.f, (300 - 3 * angle) / 300 * (4 / distance * flareBrightness) / 3)
                                : 0.f;
  }
  // Without a light component the flare stays dark.
  const float intensity = light_ ? light_->intensity : 0.f;
  flare->brightness = finalFlareBrightness_ * intensity;
  if (light_) flare->color = light_->color;
}

}  // namespace game
