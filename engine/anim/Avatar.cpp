/*
 * Finds a role's bone path by linear scan; the first matching entry wins.
 */
#include "engine/anim/Avatar.h"

namespace engine {

std::string Avatar::PathOf(HumanBodyBones bone) const {
  const std::string_view name = HumanBoneName(bone);
  for (const HumanBone& h : humanBones)
    if (h.human == name) return h.bone;
  return {};
}

}  // namespace engine
