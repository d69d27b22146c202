#pragma once
// Animation clips from a glTF model's animations (read by the renderer's glTF importer):
// one clip per animation, one bone track per animated node. Track paths are the nodes'
// paths below `rootPath` (the node that stands for the animated object, whose own moves
// become the clip's root motion); nodes outside it keep their full path.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/GltfImporter.h"

namespace engine {

struct GltfClips {
  static std::vector<std::shared_ptr<AnimationClip>> FromModel(const GltfModel& model, const std::string& rootPath = "",
                                                               ClipWrapMode wrapMode = ClipWrapMode::Loop);
};

}  // namespace engine
