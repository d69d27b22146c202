/*
 * Sets the volume once at start, so a later change to the saved value is not picked up here.
 */
#include "world/time/AmbiantSound.h"

#include "engine/audio/AudioSource.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void AmbiantSound::Start() {
  if (auto* source = GetComponent<engine::AudioSource>()) source->SetVolume(DATA::GetFloat(SavedKeys::kMusicVol));
}

}  // namespace game
