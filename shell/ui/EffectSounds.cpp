/*
 * Plays one clip at a time through the audio source on this object, whose volume is read from the
 * saved settings at start and replaced by each "UpdateVol" message.
 */
#include "shell/ui/EffectSounds.h"

#include "engine/core/GameObject.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void EffectSounds::Awake() {
  OnMessageOf<float>("UpdateVol", [this](float volume) { UpdateVol(volume); });
}

void EffectSounds::Start() { UpdateVol(DATA::GetFloat(SavedKeys::kMenuVol)); }

// Looked up on each call and null when the object has no source; volume changes and plays are then
// dropped silently.
engine::AudioSource* EffectSounds::Source() const { return gameObject().GetComponent<engine::AudioSource>(); }

void EffectSounds::UpdateVol(float volume) {
  if (engine::AudioSource* source = Source()) source->SetVolume(volume);
}

void EffectSounds::Play(const engine::AssetRef<engine::AudioClip>& clip) {
  engine::AudioSource* source = Source();
  if (!source) return;
  source->SetClip(clip);
  source->Play();
}

}  // namespace game
