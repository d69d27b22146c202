#pragma once
// Plays clips from its object's place in the world. A 2-D source (spatialBlend 0) is heard
// evenly wherever it is; a 3-D one (1) fades with distance from the listener, pans and is
// pitched by Doppler; values between mix attenuation and Doppler in proportion. A low- or
// high-pass filter component on the same object filters everything it plays.
//
// Play restarts the clip, except on a paused source, where it resumes like UnPause.
// Setting a new clip stops the source. Disabling stops it; enabling a playOnAwake source
// plays it. The playback clock runs on the device's real time times the pitch.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSpatial.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  float pitch = 1.f;         // playback rate; 2 is an octave up and twice as fast
  bool loop = false;
  bool playOnAwake = true;   // plays each time the source is enabled
  bool mute = false;         // silent while the clock runs on
  float spatialBlend = 0.f;  // 0 = 2-D .. 1 = 3-D
  float minDistance = 1.f;   // m; full volume within
  float maxDistance = 500.f; // m; no further fading beyond
  AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
  float dopplerLevel = 1.f;  // 0 = no Doppler
  // 0 = most important .. 256. Kept with the scene data: the desktop device has voices to spare.
  int priority = 128;

  const AssetRef<AudioClip>& clip() const { return clip_; }
  void SetClip(AssetRef<AudioClip> clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // held within 0..1

  // All of these do nothing on a source that is not active and enabled.
  void Play();
  void Pause();
  void UnPause();
  void Stop();  // also ends the one-shots
  // Plays `clip` once over whatever else plays, at volume × volumeScale; no clock of its own.
  void PlayOneShot(AssetRef<AudioClip> clip, float volumeScale = 1.f);

  bool IsPlaying() const;  // false while paused
  float time() const;      // seconds into the clip
  void SetTime(float seconds);

  // Called by the audio system each frame.
  void UpdateVoices(const ListenerState& listener, float seconds, bool deviceFilters);

 private:
  struct OneShot {
    std::unique_ptr<AudioVoice> voice;
    float volumeScale = 1;
  };

  // The main voice, made on first use; null without a runtime.
  AudioVoice* Voice();
  std::unique_ptr<AudioVoice> NewVoice() const;
  // Takes the current place, listener and device before a voice starts between frames.
  void Refresh();
  VoiceParams Params() const;
  VoiceParams OneShotParams(const VoiceParams& main, float volumeScale) const;

  AssetRef<AudioClip> clip_;
  float volume_ = 1.f;
  std::unique_ptr<AudioVoice> voice_;
  std::vector<OneShot> oneShots_;
  // What the last frame saw, for voices started between frames.
  ListenerState listener_;
  bool deviceFilters_ = false;
  Vec3 position_{0, 0, 0};
  Vec3 velocity_{0, 0, 0};
  bool placed_ = false;
};

}  // namespace engine
