#pragma once
// Registers the animation resource kinds (AnimationClip, AnimatorController, Avatar,
// RagdollProfile) so data files can name them.
namespace engine {

struct AnimAssets {
  static void Register();
};

}  // namespace engine
