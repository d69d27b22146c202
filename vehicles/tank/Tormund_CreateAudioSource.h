#pragma once
// Makes the tank's positional sounds, each on its own object under the tank's
// "All Audio Sources" holder so they move with it: the car package's factory does the same.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

class Tormund_CreateAudioSource {
 public:
  static engine::AudioSource* NewAudioSource(engine::GameObject& parent, const std::string& name, float minDistance,
                                             float maxDistance, float volume,
                                             const engine::AssetRef<engine::AudioClip>& clip, bool loop, bool playNow,
                                             bool destroyAfterFinished);
};

}  // namespace game
