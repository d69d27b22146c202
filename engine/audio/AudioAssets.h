#pragma once
// Makes audio clips loadable by name from data: "engine_idle" is sounds/engine_idle.wav
// (or .ogg, .mp3) in the source assets, the generated sounds or a loaded map bundle.
namespace engine {

class AudioAssets {
 public:
  static void Register();
};

}  // namespace engine
