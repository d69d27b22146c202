/*
 * Registers a loader that reads a sound file from its content source and decodes it in full into
 * an AudioClip.
 */
#include "engine/audio/AudioAssets.h"

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/ContentSource.h"
#include "engine/audio/AudioClip.h"

namespace engine {

void AudioAssets::Register() {
  AssetLoaders::Register<AudioClip>(
      "AudioClip", "sounds", {".wav", ".ogg", ".mp3"},
      [](const AssetFile& file, std::string& error) -> std::shared_ptr<AudioClip> {
        std::string text;
        if (!file.source.Read(file.relative, text, error)) return nullptr;
        auto bytes = std::make_shared<const std::vector<uint8_t>>(text.begin(), text.end());
        auto clip = AudioClip::FromEncoded(file.source.Describe(file.relative), std::move(bytes),
                                           AudioFileTypeFromPath(file.relative));
        // FromEncoded reports failure through the clip's state, not a null pointer, so it is
        // translated here into the null and `error` that this loader returns.
        if (clip->State() == AudioClip::LoadState::Failed) {
          error = clip->Error();
          return nullptr;
        }
        clip->SetName(file.name);
        return clip;
      });
}

}  // namespace engine
