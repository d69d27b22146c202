#pragma once
// Owns the audio device and, once per frame after the late-frame calls (when cameras and
// cars have moved), places the listener, lets every enabled source follow its object and
// advances the device by the frame's real time.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class AudioListener;
class AudioSource;

// The listener as sources see it this frame.
struct ListenerState {
  ListenerPose pose;
  Vec3 velocity{0, 0, 0};  // m/s
};

class AudioSystem final : public System {
 public:
  // Silent when the runtime is headless or GAME_HEADLESS=1.
  AudioSystem();
  // On a device of the caller's choice.
  explicit AudioSystem(std::shared_ptr<AudioDevice> device);

  void Render() override;

  AudioDevice& Device() { return *device_; }
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  void Register(AudioListener* listener);
  void Unregister(AudioListener* listener);
  // The listener as of the last frame.
  const ListenerState& Listener() const { return listener_; }
  // The listener that is heard, or null.
  AudioListener* ActiveListener() const;

 private:
  std::shared_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;  // in enable order
  ListenerState listener_;
  Vec3 lastListenerPosition_{0, 0, 0};
  Ref<AudioListener> lastListener_;
};

}  // namespace engine
