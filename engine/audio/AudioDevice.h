#pragma once
// The output device. Open() tries OpenAL and falls back to a silent device, which keeps
// every voice's clock, when no device opens or when running headless.
#include <memory>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Math.h"

namespace engine {

struct ListenerPose {
  Vec3 position{0, 0, 0};
  Vec3 forward{0, 0, 1};
  Vec3 up{0, 1, 0};
};

class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
 public:
  // Silent when `silent` is set or the environment has GAME_HEADLESS=1.
  static std::shared_ptr<AudioDevice> Open(bool silent = false);

  virtual ~AudioDevice() = default;
  virtual bool IsSilent() const = 0;
  // True when the device filters voices itself; otherwise the callers approximate filters
  // by gain.
  virtual bool HasFilters() const = 0;
  // The voice keeps its device alive.
  virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
  virtual void SetListener(const ListenerPose& pose) = 0;
  // Once per frame with the real time that passed: clocks advance, streams refill.
  virtual void Update(double seconds) = 0;
};

}  // namespace engine
