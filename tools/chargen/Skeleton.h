#pragma once
// The humanoid skeleton every generated character shares: bones named after their
// humanoid roles, each a child of the one before it, all with identity rest rotations so
// clips turn limbs about the model's own axes (x: bend, y: twist, z: sideways). Left-
// handed, Y up, Z forward; the rest pose stands with the arms straight out to the sides.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace chargen {

struct Bone {
  std::string name;
  int parent = -1;
  glm::vec3 offset{0.f};  // from the parent, m
};

const std::vector<Bone>& Skeleton();
int BoneIndex(const std::string& name);
// Rest position of bone `index` in the model's frame.
glm::vec3 RestPosition(int index);
// "Hips/Spine/Chest" below the character's root.
std::string BonePath(int index);

}  // namespace chargen
