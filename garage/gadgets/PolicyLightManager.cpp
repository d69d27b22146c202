/*
 * Start reads the two saved choices and readies the audio source once, so a later press only acts
 * on state already set up. Awake registers PolicyCall as a message handler; each call flips
 * sirenOn and passes the press on to ToggleBar. The car reference comes later from the TakeCar
 * coroutine, and ToggleBar looks the bar up afresh at each press.
 */
#include "garage/gadgets/PolicyLightManager.h"

#include "engine/core/GameObject.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/gadgets/CarOptions.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/lights/PolicyLight.h"

namespace game {

void PolicyLightManager::Fields(engine::FieldVisitor& v) {
  FIELD(v, policyButton);
  FIELD(v, AudioSourcePolicey);
  FIELD(v, PolicySiren);
  FIELD(v, PlayerCar);
  FIELD(v, lightBarType);
  FIELD(v, sirenOn);
}

void PolicyLightManager::Awake() {
  OnMessage("PolicyCall", [this] { PolicyCall(); });
}

void PolicyLightManager::Start() {
  StartCoroutine(TakeCar());
  lightBarType = CarOptions::SelectedInt(DATA::Option_PolicyLight);
  const int siren = CarOptions::SelectedInt(DATA::Option_PolicySiren);
  if (engine::AudioSource* source = AudioSourcePolicey.Get()) {
    // Both bounds are needed: the comparison is signed, so -1 would pass the upper one. A number
    // outside the list keeps the source's own clip.
    if (siren >= 0 && siren < static_cast<int>(PolicySiren.size())) source->SetClip(PolicySiren[static_cast<size_t>(siren)]);
    source->SetVolume(DATA::GetFloat(SavedKeys::kEffectVol));
  }
  if (lightBarType == 0 && policyButton) policyButton->SetActive(false);
}

engine::Routine PolicyLightManager::TakeCar() {
  co_await engine::WaitSeconds(2.f);
  PlayerCar = CarOptions::PlayerCar();
}

void PolicyLightManager::PolicyCall() {
  if (engine::AudioSource* source = AudioSourcePolicey.Get(); source != nullptr && source->clip()) {
    if (sirenOn) {
      source->Pause();
    } else {
      source->Play();
    }
  }
  // The flag flips even with no source or clip, so it counts presses, not playback.
  sirenOn = !sirenOn;
  if (lightBarType <= 0) return;
  if (lightBarType <= 4) {
    ToggleBar(lightBarType);
  } else {
    for (int child : {1, 2, 3}) ToggleBar(child);
  }
}

void PolicyLightManager::ToggleBar(int child) {
  Customizeation_V3* looks = CarOptions::Looks(PlayerCar.Get());
  engine::GameObject* bar = looks != nullptr ? looks->PolicyChild(child) : nullptr;
  if (bar == nullptr) return;
  PolicyLight* light = bar->GetComponent<PolicyLight>();
  // A light on the bar object itself wins; its children are searched only when it has none.
  if (light == nullptr) light = bar->GetComponentInChildren<PolicyLight>(true);
  if (light != nullptr) light->ActiveAndDeactiveLight();
}

}  // namespace game
