#pragma once
// The footstep sounds of one kind of ground: the clips played when the ground under the
// character carries this tag.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"

namespace game {

struct FootstepAudios {
  std::string SurfaceTag;
  std::vector<engine::AssetRef<engine::AudioClip>> AudioClips;

  void Fields(engine::FieldVisitor& v) {
    FIELD(v, SurfaceTag);
    FIELD(v, AudioClips);
  }
};

}  // namespace game
