#pragma once
// Small rigs and assets built in code for the animation tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/core/GameObject.h"

namespace anim_test {

// A humanoid skeleton whose bones are named after their roles, standing at the origin,
// arms out to the sides, with an Animator and its avatar.
struct Humanoid {
  engine::GameObject* root = nullptr;
  engine::Animator* animator = nullptr;
  std::shared_ptr<engine::Avatar> avatar;
  engine::Transform& Bone(engine::HumanBodyBones b) const { return *animator->GetBoneTransform(b); }
};
Humanoid MakeHumanoid(const std::string& name = "Character");

// A clip of `length` s holding one track at `path` with the given keys (rotations
// about x by the angles in degrees).
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, bool loop = true);
void AddRotationTrack(engine::AnimationClip& clip, const std::string& path, const std::vector<float>& times,
                      const std::vector<float>& xDegrees);
void AddRootTrack(engine::AnimationClip& clip, const std::vector<float>& times, const std::vector<engine::Vec3>& positions,
                  const std::vector<float>& yawDegrees);

engine::AnimatorParameter Param(const std::string& name, engine::AnimatorParameterType type);
engine::AnimatorCondition If(const std::string& parameter, engine::ConditionMode mode = engine::ConditionMode::If,
                             float threshold = 0);
engine::AnimatorTransition To(const std::string& destination, std::vector<engine::AnimatorCondition> conditions,
                              float duration = 0);
engine::AnimatorState State(const std::string& name, std::shared_ptr<engine::AnimationClip> clip,
                            std::vector<engine::AnimatorTransition> transitions = {});

}  // namespace anim_test
