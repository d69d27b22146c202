/*
 * Builds the shared bone table once, on first use, and answers lookups from it. A bone holds its
 * parent's index and an offset, so positions and paths come from walking up to the hips, whose
 * parent is -1.
 */
#include "tools/chargen/Skeleton.h"

namespace chargen {

const std::vector<Bone>& Skeleton() {
  static const std::vector<Bone> bones = [] {
    std::vector<Bone> b;
    const auto add = [&b](const char* name, const char* parent, glm::vec3 offset) {
      // A parent has to be added before its children: a name not found so far leaves -1, which
      // would make the bone a root.
      int p = -1;
      for (size_t i = 0; i < b.size(); ++i)
        if (b[i].name == parent) p = static_cast<int>(i);
      b.push_back({name, p, offset});
    };
    add("Hips", "", {0, 0.98f, 0});
    add("Spine", "Hips", {0, 0.10f, 0});
    add("Chest", "Spine", {0, 0.14f, 0});
    add("UpperChest", "Chest", {0, 0.14f, 0});
    add("Neck", "UpperChest", {0, 0.13f, 0});
    add("Head", "Neck", {0, 0.09f, 0});
    for (const char* side : {"Left", "Right"}) {
      const float s = std::string(side) == "Left" ? -1.f : 1.f;
      const std::string l(side);
      add((l + "Shoulder").c_str(), "UpperChest", {s * 0.04f, 0.10f, 0});
      add((l + "UpperArm").c_str(), (l + "Shoulder").c_str(), {s * 0.14f, 0, 0});
      add((l + "LowerArm").c_str(), (l + "UpperArm").c_str(), {s * 0.28f, 0, 0});
      add((l + "Hand").c_str(), (l + "LowerArm").c_str(), {s * 0.25f, 0, 0});
      add((l + "UpperLeg").c_str(), "Hips", {s * 0.095f, -0.04f, 0});
      add((l + "LowerLeg").c_str(), (l + "UpperLeg").c_str(), {0, -0.43f, 0});
      add((l + "Foot").c_str(), (l + "LowerLeg").c_str(), {0, -0.43f, -0.02f});
    }
    return b;
  }();
  return bones;
}

int BoneIndex(const std::string& name) {
  const auto& bones = Skeleton();
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

glm::vec3 RestPosition(int index) {
  glm::vec3 p(0.f);
  // Plain addition is enough because no rest rotation turns an offset. LeftHand comes to x -0.71,
  // y 1.46; a negative index, which BoneIndex gives for an unknown name, yields the origin.
  for (int i = index; i >= 0; i = Skeleton()[static_cast<size_t>(i)].parent) p += Skeleton()[static_cast<size_t>(i)].offset;
  return p;
}

std::string BonePath(int index) {
  std::string path;
  // Climbs from the bone to the root, so each parent's name goes in front.
  for (int i = index; i >= 0; i = Skeleton()[static_cast<size_t>(i)].parent)
    path = path.empty() ? Skeleton()[static_cast<size_t>(i)].name : Skeleton()[static_cast<size_t>(i)].name + "/" + path;
  return path;
}

}  // namespace chargen
