/*
 * Makes the four audio component types known to the component registry, which is what lets saved
 * data create them; it keeps no state of its own.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
  ComponentRegistry::Register<AudioSource>();
  ComponentRegistry::Register<AudioListener>();
  ComponentRegistry::Register<AudioLowPassFilter>();
  ComponentRegistry::Register<AudioHighPassFilter>();
}

}  // namespace engine
