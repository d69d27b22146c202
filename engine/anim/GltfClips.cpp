/*
 * Copies each animation of a glTF model into a clip of its own, track by track, changing only the
 * paths so that they start below the given root.
 */
#include "engine/anim/GltfClips.h"

namespace engine {

std::vector<std::shared_ptr<AnimationClip>> GltfClips::FromModel(const GltfModel& model, const std::string& rootPath,
                                                                 ClipWrapMode wrapMode) {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const GltfAnimation& animation : model.animations) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(animation.name);
    clip->length = animation.length;
    clip->wrapMode = wrapMode;
    for (const GltfNodeTrack& source : animation.tracks) {
      BoneTrack track;
      track.path = source.path;
      if (!rootPath.empty()) {
        // With the root "Rig", "Rig" becomes "", "Rig/Hips" becomes "Hips", and "Rig2/Hips" stays
        // whole because a slash must follow the root. The size test comes first so that the
        // character after the root exists.
        if (source.path == rootPath)
          track.path.clear();
        else if (source.path.size() > rootPath.size() && source.path.compare(0, rootPath.size(), rootPath) == 0 &&
                 source.path[rootPath.size()] == '/')
          track.path = source.path.substr(rootPath.size() + 1);
      }
      track.times = source.times;
      track.positions = source.positions;
      track.rotations = source.rotations;
      track.scales = source.scales;
      clip->tracks.push_back(std::move(track));
    }
    clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace engine
