#pragma once
// Registers the audio component types for loading from data.
namespace engine {

void RegisterAudioComponents();

}  // namespace engine
