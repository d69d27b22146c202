/*
 * Decides each frame whether the pipe is flaming, then drives the particles, light, sound and lens
 * flare to match. Awake finds or creates these parts, and Update tolerates the absence of any of
 * them except the car, without which it does nothing. The flare is updated last because its
 * brightness and colour come from the light values set earlier in the same frame.
 */
#include "vehicle/fx/Dravik_Exhaust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_CreateAudioSource.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

void Dravik_Exhaust::Fields(engine::FieldVisitor& v) {
  FIELD(v, flame);
  FIELD(v, flameColor);
  FIELD(v, boostFlameColor);
  FIELD(v, flareBrightness);
  FIELD(v, previewFlames);
  FIELD(v, flameTime);
  FIELD(v, CarVolume);
  FIELD(v, minEmission);
  FIELD(v, maxEmission);
  FIELD(v, minSize);
  FIELD(v, maxSize);
  FIELD(v, minSpeed);
  FIELD(v, maxSpeed);
}

void Dravik_Exhaust::Awake() {
  CarVolume = DATA::GetFloat(SavedKeys::kEffectVol);
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  // With particle effects switched off the whole pipe object goes, and returning here leaves the
  // remaining references unset.
  if (settings != nullptr && settings->dontUseAnyParticleEffects) {
    engine::Destroy(&gameObject());
    return;
  }
  carController_ = GetComponentInParent<Dravik_CarControllerV3>();
  smoke_ = GetComponent<engine::ParticleSystem>();
  if (smoke_) smoke_->emission.enabled = false;
  if (engine::ParticleSystem* f = flame.Get()) {
    f->emission.enabled = false;
    flameLight_ = f->GetComponentInChildren<engine::Light>(true);
    // Only a starting clip, possibly none; Update picks another at random before each pop.
    const engine::AssetRef<engine::AudioClip> first =
        settings != nullptr && !settings->exhaustFlameClips.empty() ? settings->exhaustFlameClips.front()
                                                                    : engine::AssetRef<engine::AudioClip>();
    flameSound_ = Dravik_CreateAudioSource::NewAudioSource(gameObject(), "Exhaust Flame AudioSource", 10, 25,
                                                           CarVolume, first, false, false, false);
    if (engine::Light* light = flameLight_.Get()) {
      light->renderMode = settings != nullptr && settings->useLightsAsVertexLights ? engine::LightRenderMode::ForceVertex
                                                                                    : engine::LightRenderMode::ForcePixel;
      if (auto* own = light->GetComponent<engine::LensFlare>()) own->brightness = 0;
    }
  }
  lensFlare_ = GetComponentInChildren<engine::LensFlare>(true);
  // The search above may return the flare sitting on the flame light itself, whose brightness was
  // just set to 0. Dropping it keeps UpdateLensFlare from lighting it again.
  if (lensFlare_ && flameLight_ && &lensFlare_->gameObject() == &flameLight_->gameObject()) lensFlare_.Reset();
}

void Dravik_Exhaust::Update() {
  Dravik_CarControllerV3* car = carController_.Get();
  if (car == nullptr) return;
  engine::ParticleSystem* f = flame.Get();
  engine::Light* light = flameLight_.Get();
  engine::AudioSource* sound = flameSound_.Get();
  const float throttle = car->EffectiveThrottleInput();
  const float rpm = car->EngineRPM();
  const float boost = car->BoostMultiplier();
  flameOn_ = false;
  if (car->engineRunning) {
    // Opening the throttle rearms the backfire. Once flameTime has passed 0.5 s, backfire stays
    // off until the throttle reaches 0.25 again. Boost and preview flames also add to flameTime,
    // so they can use up that allowance while the throttle is closed.
    if (throttle >= 0.25f) flameTime = 0;
    const bool backfire = car->useExhaustFlame && rpm >= 5000 && rpm <= 5500 && throttle <= 0.25f && flameTime <= 0.5f;
    // Boost and preview ignore the time limit, but like backfire they need a running engine.
    flameOn_ = backfire || boost >= 1.5f || previewFlames;
  }
  if (flameOn_) {
    flameTime += engine::Time::DeltaTime();
    const engine::Color color = boost >= 1.5f ? boostFlameColor : flameColor;
    if (f != nullptr) {
      f->emission.enabled = true;
      f->startColor = color;
      if (!f->IsPlaying()) f->Play();
    }
    if (light != nullptr) {
      // A new random factor each frame makes the light flicker: at pitch 1 the intensity lies
      // between 0.75 and 3.
      light->intensity = (sound != nullptr ? sound->pitch : 1.f) * 3.f * engine::Random::Range(0.25f, 1.f);
      light->color = color;
    }
    const Dravik_Settings* settings = Dravik_Settings::Instance();
    // A new clip starts only after the last has ended, so a long flame sounds as a string of pops.
    // The empty test guards the index below.
    if (sound != nullptr && !sound->IsPlaying() && settings != nullptr && !settings->exhaustFlameClips.empty()) {
      const auto& clips = settings->exhaustFlameClips;
      sound->SetClip(clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
      sound->Play();
    }
  } else {
    if (!car->engineRunning && smoke_ && smoke_->emission.enabled) smoke_->emission.enabled = false;
    if (f != nullptr) f->emission.enabled = false;
    if (light != nullptr) light->intensity = 0;
    if (sound != nullptr && sound->IsPlaying()) sound->Stop();
  }
  // Runs with the flame off as well, so the flare goes dark along with the light.
  UpdateLensFlare();
}

void Dravik_Exhaust::UpdateLensFlare() {
  engine::LensFlare* flare = lensFlare_.Get();
  const Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  if (flare == nullptr || registry == nullptr || !registry->activePlayerCamera) return;
  const engine::Camera* camera = registry->activePlayerCamera->thisCam();
  if (camera == nullptr) return;
  const engine::Vec3 toCamera = camera->transform().Position() - transform().Position();
  const float d = engine::math::Magnitude(toCamera);
  const float a = engine::math::Angle(transform().Forward(), toCamera);
  // Beyond 90 degrees, or with the camera on the pipe, the flare would turn negative or
  // infinite: it is dark there instead.
  if (a != 0) {
    // Brightness falls with the angle off the pipe's axis and with distance. At 30 degrees, 8
    // units away and flareBrightness 1 it is 0.667 * 0.5 * 0.5, about 0.17.
    finalFlareBrightness_ = d > 0.001f ? std::max(0.f, (100 - 1.11f * a) / 100 * (4 / d * flareBrightness) * 0.5f) : 0.f;
  }
  const float intensity = flameLight_ ? flameLight_->intensity : 0.f;
  // Multiplying by the light's intensity passes its flicker on to the flare; without a light the
  // flare is dark.
  flare->brightness = finalFlareBrightness_ * intensity;
  if (flameLight_) flare->color = flameLight_->color;
}

}  // namespace game
