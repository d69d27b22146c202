/*
 * Drives one main voice and a list of one-shot voices from the source's fields. Each frame
 * UpdateVoices records position, velocity and listener, then Params turns these and the fields
 * into one set of voice parameters, which OneShotParams adapts for each one-shot. A voice started
 * between frames goes through Refresh first, so that it begins with usable values instead of
 * waiting for the next update. Voices come from the audio system's device, so without a runtime
 * nothing plays.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/Runtime.h"

namespace engine {

void AudioSource::Fields(FieldVisitor& v) {
  Field(v, "clip", clip_);
  Field(v, "volume", volume_);
  // The visitor writes the member directly, so a loaded value is passed through the setter to
  // bring it within 0..1.
  if (v.IsLoading()) SetVolume(volume_);
  FIELD(v, pitch);
  FIELD(v, loop);
  FIELD(v, playOnAwake);
  FIELD(v, mute);
  FIELD(v, spatialBlend);
  FIELD(v, minDistance);
  FIELD(v, maxDistance);
  FIELD(v, rolloffMode);
  FIELD(v, dopplerLevel);
  FIELD(v, priority);
}

void AudioSource::OnEnable() {
  if (auto* runtime = Runtime::TryCurrent()) runtime->GetSystem<AudioSystem>().Register(this);
  // Must come before Play: it makes Refresh take the current position, and the next update treat
  // the source as newly placed rather than as having moved from its old spot.
  placed_ = false;
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  if (voice_) voice_->Stop();
  oneShots_.clear();
  if (auto* runtime = Runtime::TryCurrent()) runtime->GetSystem<AudioSystem>().Unregister(this);
}

void AudioSource::SetClip(AssetRef<AudioClip> clip) {
  clip_ = std::move(clip);
  if (voice_) voice_->SetClip(clip_.Shared());
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

std::unique_ptr<AudioVoice> AudioSource::NewVoice() const {
  auto* runtime = Runtime::TryCurrent();
  return runtime ? runtime->GetSystem<AudioSystem>().Device().CreateVoice() : nullptr;
}

AudioVoice* AudioSource::Voice() {
  if (!voice_) voice_ = NewVoice();
  // Fields may have changed the clip since the voice took it.
  if (voice_ && voice_->Clip() != clip_.Shared()) voice_->SetClip(clip_.Shared());
  return voice_.get();
}

void AudioSource::Refresh() {
  auto* runtime = Runtime::TryCurrent();
  if (!runtime) return;
  AudioSystem& system = runtime->GetSystem<AudioSystem>();
  listener_ = system.Listener();
  deviceFilters_ = system.Device().HasFilters();
  // Once an update has placed the source, the recorded position stays, because the next update
  // measures velocity from it.
  if (!placed_) position_ = transform().Position();
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  AudioVoice* voice = Voice();
  if (!voice) return;
  Refresh();
  // Parameters go in before the voice starts, so its first sound already has the right gain, pitch
  // and position.
  voice->Apply(Params());
  if (voice->State() == PlaybackState::Paused) {
    voice->Resume();
  } else {
    voice->Play();
  }
}

void AudioSource::Pause() {
  if (!IsActiveAndEnabled()) return;
  if (voice_) voice_->Pause();
  for (auto& shot : oneShots_) shot.voice->Pause();
}

void AudioSource::UnPause() {
  if (!IsActiveAndEnabled()) return;
  if (voice_) voice_->Resume();
  for (auto& shot : oneShots_) shot.voice->Resume();
}

void AudioSource::Stop() {
  if (!IsActiveAndEnabled()) return;
  if (voice_) voice_->Stop();
  oneShots_.clear();
}

void AudioSource::PlayOneShot(AssetRef<AudioClip> clip, float volumeScale) {
  if (!IsActiveAndEnabled() || !clip) return;
  auto voice = NewVoice();
  if (!voice) return;
  voice->SetClip(clip.Shared());
  Refresh();
  voice->Apply(OneShotParams(Params(), volumeScale));
  voice->Play();
  // A voice that did not start is dropped here; the others are owned by the list until they stop.
  if (voice->State() == PlaybackState::Playing) oneShots_.push_back({std::move(voice), volumeScale});
}

bool AudioSource::IsPlaying() const { return voice_ && voice_->State() == PlaybackState::Playing; }

float AudioSource::time() const { return voice_ ? static_cast<float>(voice_->Time()) : 0.f; }

void AudioSource::SetTime(float seconds) {
  if (AudioVoice* voice = Voice()) voice->SetTime(seconds);
}

VoiceParams AudioSource::Params() const {
  VoiceParams params;
  params.loop = loop;
  float gain = mute ? 0.f : volume_;
  // A negative pitch is held at 0; there is no backward playback.
  float rate = std::max(pitch, 0.f);
  const float blend = std::clamp(spatialBlend, 0.f, 1.f);
  if (blend > 0) {
    const Vec3& ear = listener_.pose.position;
    const float distance = glm::length(position_ - ear);
    // The blend moves the factor from 1 towards the full 3-D value: with blend 0.5 and a distance
    // gain of 0.2, the gain is multiplied by 1 + 0.5 * (0.2 - 1) = 0.6. The Doppler factor is
    // mixed the same way.
    gain *= 1.f + blend * (audio::DistanceGain(rolloffMode, distance, minDistance, maxDistance) - 1.f);
    rate *= 1.f + blend * (audio::DopplerFactor(position_, velocity_, ear, listener_.velocity, dopplerLevel) - 1.f);
    params.relative = false;
    // A partial blend draws the sound towards the ear, which weakens panning: at blend 0.5 a
    // source 10 m away is placed 5 m away in the same direction.
    params.position = ear + blend * (position_ - ear);
  }
  const auto* lowPass = GetComponent<AudioLowPassFilter>();
  if (lowPass && !lowPass->Enabled()) lowPass = nullptr;
  const auto* highPass = GetComponent<AudioHighPassFilter>();
  if (highPass && !highPass->Enabled()) highPass = nullptr;
  // Filters reach the voice either as device parameters or through the gain, never both, or the
  // sound would be damped twice.
  if (deviceFilters_) {
    if (lowPass) params.lowPassGainHF = audio::LowPassResponse(lowPass->cutoffFrequency, audio::kHighReferenceHz);
    if (highPass) {
      params.highPassGainLF =
          audio::HighPassResponse(highPass->cutoffFrequency, highPass->highpassResonanceQ, audio::kLowReferenceHz);
    }
  } else if (lowPass || highPass) {
    // A cut-off of 0 tells BroadbandGain that this filter is absent.
    gain *= audio::BroadbandGain(lowPass ? lowPass->cutoffFrequency : 0.f, highPass ? highPass->cutoffFrequency : 0.f,
                                 highPass ? highPass->highpassResonanceQ : 1.f);
  }
  params.gain = gain;
  params.pitch = rate;
  return params;
}

// Starts from the main parameters, so mute, distance and filters apply to one-shots too. The
// product is clamped because volumeScale may exceed 1: 0.8 * 2 gives 1.
VoiceParams AudioSource::OneShotParams(const VoiceParams& main, float volumeScale) const {
  VoiceParams params = main;
  params.loop = false;
  params.gain = std::clamp(main.gain * volumeScale, 0.f, 1.f);
  return params;
}

void AudioSource::UpdateVoices(const ListenerState& listener, float seconds, bool deviceFilters) {
  const Vec3 position = transform().Position();
  // Uses the previous frame's position, so it must run before position_ is overwritten. The first
  // update after enabling has no earlier position and gives zero velocity.
  velocity_ = placed_ ? audio::VelocityFromMotion(position - position_, seconds) : Vec3(0, 0, 0);
  position_ = position;
  placed_ = true;
  listener_ = listener;
  deviceFilters_ = deviceFilters;
  // Only stopped one-shots are removed; paused ones must survive so that UnPause can resume them.
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.voice->State() == PlaybackState::Stopped; });
  if (!voice_ && oneShots_.empty()) return;
  const VoiceParams params = Params();
  if (voice_) voice_->Apply(params);
  for (auto& shot : oneShots_) shot.voice->Apply(OneShotParams(params, shot.volumeScale));
}

}  // namespace engine
