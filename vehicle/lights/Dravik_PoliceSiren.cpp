/*
 * Derives the flash pattern from the game clock alone and keeps no timer, so sirens switched on at
 * different moments still flash together. Update picks targets and rates, and Move applies them.
 */
#include "vehicle/lights/Dravik_PoliceSiren.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

namespace {

// Moves every light's intensity towards `target` with a lerp factor of rate × frame time.
void Move(std::vector<engine::Ref<engine::Light>>& lights, float target, float rate) {
  // In a 0.02 s frame, rate 50 gives 1, an instant jump, while rate 10 gives 0.2, a visible fade.
  const float k = engine::math::Clamp01(rate * engine::Time::DeltaTime());
  for (auto& light : lights)
    if (light) light->intensity = engine::math::Lerp(light->intensity, target, k);
}

}  // namespace

void Dravik_PoliceSiren::Fields(engine::FieldVisitor& v) {
  FIELD(v, sirenMode);
  FIELD(v, redLights);
  FIELD(v, blueLights);
}

void Dravik_PoliceSiren::Update() {
  if (sirenMode == SirenMode::Off) {
    Move(redLights, 0, 50);
    Move(blueLights, 0, 50);
    return;
  }
  const double now = engine::Time::Now();
  const bool evenSecond = static_cast<long long>(std::floor(now)) % 2 == 0;
  // At 2.11 s, 42 % 3 is 0 in an even second, so red flashes; at 2.16 s, 43 % 3 is 1 and both
  // colours fade.
  const bool thirdTwentieth = static_cast<long long>(std::floor(now * 20)) % 3 == 0;
  if (evenSecond && thirdTwentieth) {
    Move(redLights, 1, 50);
  } else {
    Move(redLights, 0, 10);
    Move(blueLights, thirdTwentieth ? 1.f : 0.f, thirdTwentieth ? 50.f : 10.f);
  }
}

}  // namespace game
