// The car's sound set: engine loops laid out per audio type and mixed by revs and
// throttle, idle, wind, brake, reverse and turbo sounds.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_CreateAudioSource.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

using engine::math::Clamp;
using engine::math::Clamp01;
using engine::math::Lerp;

namespace {

constexpr float kOffThrottleCutoff = 3000.f;  // Hz, muffles an on-throttle clip into its off-throttle twin
constexpr float kPitchRPM = 7000.f;           // rpm at which the loops reach maxEngineSoundPitch

void SetVolumeAndPitch(const engine::Ref<engine::AudioSource>& source, float volume, float pitch, bool restart) {
  // Loops that the audio type does not use were not created, so an empty reference is normal and
  // skipped.
  if (!source) return;
  source->SetVolume(volume);
  source->pitch = pitch;
  if (restart && !source->IsPlaying()) source->Play();
}

}  // namespace

void Dravik_CarControllerV3::CreateAudioSources() {
  engine::GameObject& car = gameObject();
  const auto loop = [&car](const std::string& name, float maxDistance, const engine::AssetRef<engine::AudioClip>& clip) {
    // The loops start at once with volume 0 and stay silent until EngineSounds sets their volume.
    return engine::Ref<engine::AudioSource>(
        Dravik_CreateAudioSource::NewAudioSource(car, name, 5, maxDistance, 0, clip, true, true, false));
  };
  // Off-throttle twin: the on clip muffled, or the car's own off clip.
  const auto offLoop = [&](const std::string& name, float maxDistance, const engine::AssetRef<engine::AudioClip>& on,
                           const engine::AssetRef<engine::AudioClip>& off) {
    engine::Ref<engine::AudioSource> source = loop(name, maxDistance, autoCreateEngineOffSounds ? on : off);
    // Only a reused on-throttle clip is muffled; the car's own off clip is played as it is.
    if (autoCreateEngineOffSounds) Dravik_CreateAudioSource::NewLowPassFilter(source.Get(), kOffThrottleCutoff);
    return source;
  };
  // One source has the high pair, two add the low pair and three the medium pair. The switch in
  // EngineSounds has to drive the same sets.
  if (audioType != AudioType::Off) {
    engineSoundHigh_ = loop("Engine Sound High AudioSource", 50, engineClipHigh);
    engineSoundHighOff_ = offLoop("Engine Sound High Off AudioSource", 50, engineClipHigh, engineClipHighOff);
  }
  if (audioType == AudioType::ThreeSource) {
    engineSoundMed_ = loop("Engine Sound Medium AudioSource", 50, engineClipMed);
    engineSoundMedOff_ = offLoop("Engine Sound Medium Off AudioSource", 50, engineClipMed, engineClipMedOff);
  }
  if (audioType == AudioType::TwoSource || audioType == AudioType::ThreeSource) {
    engineSoundLow_ = loop("Engine Sound Low AudioSource", 25, engineClipLow);
    engineSoundLowOff_ = offLoop("Engine Sound Low Off AudioSource", 25, engineClipLow, engineClipLowOff);
  }
  const Dravik_Settings* settings = SettingsAsset();
  const auto clip = [settings](engine::AssetRef<engine::AudioClip> Dravik_Settings::*member) {
    // Without settings the sources are still made, just without a clip.
    return settings ? settings->*member : engine::AssetRef<engine::AudioClip>();
  };
  // Made for AudioType::Off as well, but EngineSounds returns before it reaches this loop, so it
  // keeps its volume of 0.
  engineSoundIdle_ = loop("Engine Sound Idle AudioSource", 25, engineClipIdle);
  // Not started here, unlike the wind and brake loops: ReverseSound starts and stops it with the
  // direction.
  reversingSound_ = Dravik_CreateAudioSource::NewAudioSource(car, "Reverse Sound AudioSource", 1, 10, 0,
                                                             clip(&Dravik_Settings::reversingClip), true, false, false);
  windSound_ = Dravik_CreateAudioSource::NewAudioSource(car, "Wind Sound AudioSource", 1, 10, 0,
                                                        clip(&Dravik_Settings::windClip), true, true, false);
  brakeSound_ = Dravik_CreateAudioSource::NewAudioSource(car, "Brake Sound AudioSource", 1, 10, 0,
                                                         clip(&Dravik_Settings::brakeClip), true, true, false);
  if (useTurbo) {
    turboSound_ = Dravik_CreateAudioSource::NewAudioSource(car, "Turbo Sound AudioSource", 0.1f, 0.5f, CarVolume,
                                                           clip(&Dravik_Settings::turboClip), true, true, false);
    Dravik_CreateAudioSource::NewHighPassFilter(turboSound_.Get(), 10000.f, 10.f);
  }
}

void Dravik_CarControllerV3::EngineSounds() {
  const float step = engine::Time::DeltaTime();
  const float rpm = engineRPM_;
  const float r = maxEngineRPM > 0 ? Clamp01(rpm / maxEngineRPM) : 0.f;
  // Low loop fades in up to half revs and back down above; the medium one peaks at half revs.
  float low = 0, medium = 0;
  // With maxEngineRPM 8000, 2000 rpm gives low 0.5 and medium 0.25, while 6000 gives low 0.4375
  // and medium 0.625. Medium is negative below a sixth of the maximum, and the clamp further down
  // turns that into silence.
  if (rpm < 0.5f * maxEngineRPM) {
    const float x = Clamp01(rpm / (0.5f * maxEngineRPM));
    low = x;
    medium = -0.5f + 1.5f * x;
  } else {
    low = 1 - 0.75f * r;
    medium = 1 - 0.5f * r;
  }
  // Silent up to half revs, then rising evenly to full volume at the maximum: three quarters of
  // the revs give half.
  const float high = Clamp01(2 * r - 1) * maxEngineSoundVolume;
  const float lowVolume = Clamp01(low) * maxEngineSoundVolume;
  const float mediumVolume = Clamp01(medium) * maxEngineSoundVolume;
  // The on and off loops share CarVolume between them, so their sum stays the same while the
  // throttle moves: at a CarVolume of 1, a throttle of 0.7 gives 0.7 and 0.3.
  const float on = Clamp(EffectiveThrottleInput(), 0.f, CarVolume);
  const float off = CarVolume - on;
  // The pitch glides to its target in short steps and reaches it in one call once the step is 0.02
  // seconds or longer.
  enginePitch_ += Clamp01(50 * step) *
                  (Lerp(minEngineSoundPitch, maxEngineSoundPitch, Clamp01(rpm / kPitchRPM)) - enginePitch_);
  const float p = enginePitch_;
  switch (audioType) {
    case AudioType::ThreeSource:
      SetVolumeAndPitch(engineSoundMed_, mediumVolume * on, p, true);
      SetVolumeAndPitch(engineSoundMedOff_, mediumVolume * off, p, false);
      // Three sources are the two-source mix with the medium pair added, so the case runs on into
      // the next one.
      [[fallthrough]];
    case AudioType::TwoSource:
      SetVolumeAndPitch(engineSoundHigh_, high * on, p, true);
      SetVolumeAndPitch(engineSoundHighOff_, high * off, p, false);
      SetVolumeAndPitch(engineSoundLow_, lowVolume * on, p, true);
      SetVolumeAndPitch(engineSoundLowOff_, lowVolume * off, p, false);
      break;
    case AudioType::OneSource:
      // With no other loop to take over at low revs, this one is not faded by revs; only its pitch
      // follows them.
      SetVolumeAndPitch(engineSoundHigh_, maxEngineSoundVolume * on, p, true);
      SetVolumeAndPitch(engineSoundHighOff_, maxEngineSoundVolume * off, p, false);
      break;
    case AudioType::Off:
      return;
  }
  // Idle fades out as revs rise, from CarVolume at 0 rpm to nothing at the maximum, and is silent
  // when the engine is off.
  SetVolumeAndPitch(engineSoundIdle_, Lerp(engineRunning ? CarVolume : 0.f, 0.f, r), p, false);
}

void Dravik_CarControllerV3::UpdateOtherSounds() {
  const Dravik_Settings* settings = SettingsAsset();
  if (windSound_ && settings != nullptr) {
    // Wind grows evenly with speed and is at its loudest from 300 up. The small random pitch,
    // drawn anew in each call, makes it flutter.
    windSound_->SetVolume(Clamp01(speed / 300.f) * settings->maxWindSoundVolume);
    windSound_->pitch = engine::Random::Range(0.9f, 1.f);
  }
  if (!brakeSound_) return;
  float volume = 0;
  engine::WheelCollider* left = FrontLeftWheelCollider ? FrontLeftWheelCollider->wheelCollider() : nullptr;
  engine::WheelCollider* right = FrontRightWheelCollider ? FrontRightWheelCollider->wheelCollider() : nullptr;
  // Squeal is for forward gears only, and brakeTorque must be above 0 because it is the divisor
  // below.
  if (direction == 1 && left != nullptr && right != nullptr && brakeTorque > 0) {
    const float braking = Clamp01((left->brakeTorque + right->brakeTorque) / (2 * brakeTorque));
    // The sound dies away as the wheel slows below 50 rpm, and a wheel turning backwards clamps to
    // 0. Half the full brake torque at 25 rpm gives a quarter of CarVolume.
    volume = CarVolume * Clamp01(braking * Clamp01(left->rpm() / 50.f));
  }
  brakeSound_->SetVolume(volume);
}

void Dravik_CarControllerV3::ReverseSound() {
  if (!reversingSound_) return;
  if (direction == -1) {
    const float reference = FirstGearTargetSpeed();
    // Volume and pitch both use this share, so the sound rises as the car backs up faster. With a
    // reference of 32 and a CarVolume of 1, a speed of 16 gives 0.5; a reference of 0 gives
    // silence.
    const float share = CarVolume * (reference > 0 ? Clamp01(speed / reference) : 0.f);
    reversingSound_->SetVolume(share);
    reversingSound_->pitch = share;
    if (!reversingSound_->IsPlaying()) reversingSound_->Play();
    return;
  }
  reversingSound_->SetVolume(0);
  reversingSound_->pitch = 0;
  if (reversingSound_->IsPlaying()) reversingSound_->Stop();
}

}  // namespace game
