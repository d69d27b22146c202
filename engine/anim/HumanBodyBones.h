#pragma once
// The bones of a humanoid that animation, IK and ragdolls address by role rather than by
// the model's own bone names.
#include <optional>
#include <string_view>

namespace engine {

enum class HumanBodyBones {
  Hips,
  Spine,
  Chest,
  UpperChest,
  Neck,
  Head,
  LeftShoulder,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightShoulder,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  Count
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBodyBones::Count);

// "Hips", "LeftUpperArm", ... as written in avatar assets.
const char* HumanBoneName(HumanBodyBones bone);
std::optional<HumanBodyBones> HumanBoneByName(std::string_view name);

// The four limb ends IK can pull.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

}  // namespace engine
