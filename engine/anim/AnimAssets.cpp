/*
 * Makes the animation asset classes known to Resources, one RegisterType call per class; a new
 * animation asset kind needs its own call here.
 */
#include "engine/anim/AnimAssets.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/RagdollProfile.h"
#include "engine/assets/Resources.h"

namespace engine {

void AnimAssets::Register() {
  Resources::RegisterType<AnimationClip>();
  Resources::RegisterType<AnimatorController>();
  Resources::RegisterType<Avatar>();
  Resources::RegisterType<RagdollProfile>();
}

}  // namespace engine
