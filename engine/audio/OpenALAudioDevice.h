#pragma once
// Output through OpenAL Soft. Distance attenuation and Doppler are computed by the
// sources (the same numbers on every device), so OpenAL only pans and filters: the
// distance model is off and its Doppler factor is 0. Filters use the EFX extension
// when the device has it.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioClip;
class OpenALAudioVoice;

// EFX entry points, null without the extension.
struct OpenALFilterApi {
  LPALGENFILTERS genFilters = nullptr;
  LPALDELETEFILTERS deleteFilters = nullptr;
  LPALFILTERI filteri = nullptr;
  LPALFILTERF filterf = nullptr;
  bool Present() const { return genFilters != nullptr; }
};

class OpenALAudioDevice final : public AudioDevice {
 public:
  // Null when no output device can be opened.
  static std::shared_ptr<OpenALAudioDevice> TryOpen();
  ~OpenALAudioDevice() override;
  OpenALAudioDevice(const OpenALAudioDevice&) = delete;
  OpenALAudioDevice& operator=(const OpenALAudioDevice&) = delete;

  bool IsSilent() const override { return false; }
  bool HasFilters() const override { return filters_.Present(); }
  std::unique_ptr<AudioVoice> CreateVoice() override;
  void SetListener(const ListenerPose& pose) override;
  void Update(double seconds) override;

  const OpenALFilterApi& Filters() const { return filters_; }
  // The buffer holding a decoded clip's samples, made on first use and shared by voices.
  ALuint BufferFor(const std::shared_ptr<AudioClip>& clip);

 private:
  struct CachedBuffer {
    std::weak_ptr<AudioClip> clip;
    ALuint buffer = 0;
  };
  friend class OpenALAudioVoice;

  OpenALAudioDevice(ALCdevice* device, ALCcontext* context);
  void DropUnusedBuffers();

  ALCdevice* device_;
  ALCcontext* context_;
  OpenALFilterApi filters_;
  std::unordered_map<const AudioClip*, CachedBuffer> buffers_;
  std::vector<OpenALAudioVoice*> voices_;
};

// OpenAL's frame is right-handed; ours is left-handed with Z forward.
inline Vec3 ToOpenALFrame(const Vec3& v) { return {v.x, v.y, -v.z}; }

}  // namespace engine
