#pragma once
// Makes the positional sounds of a car: each on its own object under the owner's
// "All Audio Sources" holder, so they move with the car.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

class Dravik_CreateAudioSource {
 public:
  // Doppler 0.5; fully 3-D unless both distances are 0 (then 2-D). With playNow it plays
  // at once; with destroyAfterFinished its object goes after the clip's length (at once
  // without a clip).
  static engine::AudioSource* NewAudioSource(engine::GameObject& owner, const std::string& name, float minDistance,
                                             float maxDistance, float volume,
                                             const engine::AssetRef<engine::AudioClip>& clip, bool loop,
                                             bool playNow, bool destroyAfterFinished);
  // Filters on the source's object; nothing without a source.
  static void NewLowPassFilter(engine::AudioSource* source, float frequency);
  static void NewHighPassFilter(engine::AudioSource* source, float frequency, float resonance);
};

}  // namespace game
