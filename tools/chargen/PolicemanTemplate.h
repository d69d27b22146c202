#pragma once
// The policeman on foot ("Characters/Policeman"): a generated humanoid in a dark uniform
// on a navigation agent, with a pistol in his right hand that fires "Characters/PoliceBullet",
// a police mark on the minimap and the humanoid's ragdoll, switched on when he dies.
#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr const char* kPolicemanTemplate = "Characters/Policeman";
inline constexpr const char* kPoliceBulletTemplate = "Characters/PoliceBullet";

void BuildPoliceman(scenekit::SceneNode& root);
void BuildPoliceBullet(scenekit::SceneNode& root);

}  // namespace chargen
