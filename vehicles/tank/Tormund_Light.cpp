/*
 * Start finds the lamp and its tank and chooses vertex or pixel lighting from the settings. Update
 * then picks a target intensity from the tank's state and eases toward it, doing nothing if either
 * is missing.
 */
#include "vehicles/tank/Tormund_Light.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "vehicles/tank/Tormund_Settings.h"
#include "vehicles/tank/Tormund_TankController.h"

namespace game {

void Tormund_Light::Start() {
  tank_ = GetComponentInParent<Tormund_TankController>();
  light_ = GetComponent<engine::Light>();
  if (engine::Light* light = light_.Get()) {
    light->SetEnabled(true);
    light->renderMode = Tormund_Settings::Instance().useLightsAsVertexLights ? engine::LightRenderMode::ForceVertex
                                                                             : engine::LightRenderMode::ForcePixel;
  }
}

void Tormund_Light::Update() {
  engine::Light* light = light_.Get();
  const Tormund_TankController* tank = tank_.Get();
  if (light == nullptr || tank == nullptr) return;
  float target = 0;
  switch (lightType) {
    case TankLightType::HeadLight:
      // Range and angle are written only while lit, so they hold during the fade-out.
      if (tank->headLightsOn) {
        target = 0.6f;
        light->range = 50;
        light->spotAngle = 90;
      }
      break;
    case TankLightType::BrakeLight:
      // Braking of 0.1 or more gives full brightness and overrides the dim 0.3.
      target = tank->effectiveBrake() >= 0.1f ? 1.f : (tank->headLightsOn ? 0.3f : 0.f);
      break;
  }
  // With inertia 1 and 0.02 s the share is 0.4, so 0 moves to 0.24 on the way to 0.6. The clamp
  // prevents overshoot on frames longer than 0.05 s. A larger inertia fades faster.
  light->intensity =
      engine::math::Lerp(light->intensity, target, engine::math::Clamp01(engine::Time::DeltaTime() * inertia * 20));
}

}  // namespace game
