/*
 * Chooses the output device: OpenAL unless silence is requested or GAME_HEADLESS is exactly "1",
 * and the silent device otherwise or when OpenAL yields none.
 */
#include "engine/audio/AudioDevice.h"

#include <cstdlib>
#include <string_view>

#include "engine/audio/OpenALAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"

namespace engine {

std::shared_ptr<AudioDevice> AudioDevice::Open(bool silent) {
  const char* headless = std::getenv("GAME_HEADLESS");
  if (!silent && !(headless != nullptr && std::string_view(headless) == "1")) {
    if (auto device = OpenALAudioDevice::TryOpen()) return device;
  }
  return std::make_shared<SilentAudioDevice>();
}

}  // namespace engine
