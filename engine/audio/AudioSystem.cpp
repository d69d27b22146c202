/*
 * Keeps the enabled sources and listeners and joins them once per frame. Render works out the
 * heard listener's pose and velocity, gives the pose to the device, lets each source update its
 * voices, then advances the device. It holds plain pointers, so components must unregister before
 * they are destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSpatial.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Having no runtime counts as headless.
bool RuntimeIsHeadless() {
  const Runtime* runtime = Runtime::TryCurrent();
  return runtime == nullptr || runtime->Headless();
}
}  // namespace

AudioSystem::AudioSystem() : AudioSystem(AudioDevice::Open(RuntimeIsHeadless())) {}

AudioSystem::AudioSystem(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) {}

void AudioSystem::Register(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources_, source); }

// Removing first moves a listener that registers again to the back, where ActiveListener looks.
void AudioSystem::Register(AudioListener* listener) {
  std::erase(listeners_, listener);
  listeners_.push_back(listener);
}

void AudioSystem::Unregister(AudioListener* listener) { std::erase(listeners_, listener); }

AudioListener* AudioSystem::ActiveListener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

void AudioSystem::Render() {
  const float seconds = Time::UnscaledDeltaTime();
  AudioListener* active = ActiveListener();
  ListenerState state;
  if (active != nullptr) {
    const Transform& t = active->transform();
    state.pose = {t.Position(), t.Forward(), t.Up()};
    // A listener that just took over has no motion yet.
    if (lastListener_ == active) {
      state.velocity = audio::VelocityFromMotion(state.pose.position - lastListenerPosition_, seconds);
    }
  }
  // Recorded only after the comparison above, which needs the previous frame's listener and
  // position.
  lastListener_.Reset(active);
  lastListenerPosition_ = state.pose.position;
  listener_ = state;
  device_->SetListener(state.pose);
  for (AudioSource* source : sources_) source->UpdateVoices(listener_, seconds, device_->HasFilters());
  // Runs last, so the device advances with the parameters the sources have just applied.
  device_->Update(seconds);
}

}  // namespace engine
