/*
 * Translates between humanoid bone roles and their names through one table indexed by the enum
 * value.
 */
#include "engine/anim/HumanBodyBones.h"

#include <array>

namespace engine {
namespace {

// Keep this in the order of HumanBodyBones: both functions take a position here as the enum value.
constexpr std::array<const char*, kHumanBoneCount> kNames = {
    "Hips",          "Spine",         "Chest",        "UpperChest",   "Neck",          "Head",        "LeftShoulder",
    "LeftUpperArm",  "LeftLowerArm",  "LeftHand",     "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand",
    "LeftUpperLeg",  "LeftLowerLeg",  "LeftFoot",     "RightUpperLeg", "RightLowerLeg", "RightFoot"};

}  // namespace

const char* HumanBoneName(HumanBodyBones bone) {
  const auto i = static_cast<size_t>(bone);
  // Count, or a negative value turned huge by the cast, gives "".
  return i < kNames.size() ? kNames[i] : "";
}

std::optional<HumanBodyBones> HumanBoneByName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<HumanBodyBones>(i);
  return std::nullopt;
}

}  // namespace engine
