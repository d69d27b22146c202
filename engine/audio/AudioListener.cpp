/*
 * Adds the listener to the audio system while it is enabled and removes it afterwards; without a
 * runtime both do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

void AudioListener::OnEnable() {
  if (auto* runtime = Runtime::TryCurrent()) runtime->GetSystem<AudioSystem>().Register(this);
}

void AudioListener::OnDisable() {
  if (auto* runtime = Runtime::TryCurrent()) runtime->GetSystem<AudioSystem>().Unregister(this);
}

}  // namespace engine
