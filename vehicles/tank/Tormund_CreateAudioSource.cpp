/*
 * Passes every argument unchanged to the car's audio factory and returns the source it gives back.
 * Tank and car sounds are therefore built by the same code, and a change to that factory affects
 * both.
 */
#include "vehicles/tank/Tormund_CreateAudioSource.h"

#include "vehicle/car/Dravik_CreateAudioSource.h"

namespace game {

engine::AudioSource* Tormund_CreateAudioSource::NewAudioSource(engine::GameObject& parent, const std::string& name,
                                                              float minDistance, float maxDistance, float volume,
                                                              const engine::AssetRef<engine::AudioClip>& clip,
                                                              bool loop, bool playNow, bool destroyAfterFinished) {
  return Dravik_CreateAudioSource::NewAudioSource(parent, name, minDistance, maxDistance, volume, clip, loop, playNow,
                                                  destroyAfterFinished);
}

}  // namespace game
