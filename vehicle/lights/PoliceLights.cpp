/*
 * Steps through the strobe with a countdown in stepTimer and switches the two light arrays to
 * match the step. The siren's mute flag doubles as the memory of whether the switch-off has been
 * handled.
 */
#include "vehicle/lights/PoliceLights.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void PoliceLights::Fields(engine::FieldVisitor& v) {
  FIELD(v, activeLight);
  FIELD(v, time);
  FIELD(v, policeAudioSource);
  FIELD(v, policeAudioClips);
  FIELD(v, RedLights);
  FIELD(v, BlueLights);
  FIELD(v, stepTimer);
  FIELD(v, step);
}

// Without clips the source keeps whatever it has: an empty list has nothing to pick.
void PoliceLights::PickClip() {
  if (!policeAudioSource || policeAudioClips.empty()) return;
  const int i = engine::Random::Range(0, static_cast<int>(policeAudioClips.size()));
  policeAudioSource->SetClip(policeAudioClips[static_cast<size_t>(i)]);
}

void PoliceLights::Awake() {
  PickClip();
  if (policeAudioSource) policeAudioSource->Play();
}

void PoliceLights::Switch(bool red, bool blue) {
  for (auto& light : RedLights)
    if (light) light->SetEnabled(red);
  for (auto& light : BlueLights)
    if (light) light->SetEnabled(blue);
}

void PoliceLights::Update() {
  engine::AudioSource* siren = policeAudioSource.Get();
  if (!activeLight) {
    // Muting right after the pick means one new clip per switch-off, not one per frame.
    if (siren != nullptr && !siren->mute) {
      PickClip();
      siren->mute = true;
    }
    Switch(false, false);
    return;
  }
  // The timer counts from 1 to 0 at `time` per second: at 20 and 0.02 s frames it goes 1, 0.6,
  // 0.2, 0, so the step changes on the third frame. A frame advances at most one step, however
  // long it is.
  stepTimer = engine::math::MoveTowards(stepTimer, 0, engine::Time::DeltaTime() * time);
  if (stepTimer <= 0) {
    step = step >= 12 ? 1 : step + 1;
    stepTimer = 1;
  }
  if (siren != nullptr) {
    siren->mute = false;
    if (!siren->IsPlaying()) siren->Play();
  }
  switch (step) {
    case 1: case 3: Switch(true, false); break;
    case 5: case 7: Switch(false, true); break;
    case 2: case 4: case 6: case 8: Switch(false, false); break;
    // Steps 9 to 12 switch nothing and stay dark because step 8 turned both colours off.
    default: break;
  }
}

}  // namespace game
