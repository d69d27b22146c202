#pragma once
// The template of a generated character ("Characters/Humanoid<i>"): a root with the
// Animator (player controller, shared avatar) and a Ragdoll (off until the character's
// code turns it on), the bone tree, the skinned body and one object per outfit slot under
// "Outfit" (inactive unless the look wears that slot).
#include <nlohmann/json.hpp>

#include "tools/chargen/Body.h"
#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr const char* kBodyMaterial = "Materials/Characters/Body";
inline constexpr const char* kAvatar = "Characters/Avatar";
inline constexpr const char* kRagdoll = "Characters/Ragdoll";

std::string BodyMeshName(const Look& look);                            // "Characters/Body0"
std::string OutfitMeshName(const Look& look, const std::string& slot);  // "Characters/Outfit/Hair0"
std::string TemplateName(const Look& look);                           // "Characters/Humanoid0"

// Every object of the character goes on `layer`. Gives the bone references its skinned
// meshes use, for pieces added later.
nlohmann::json BuildCharacter(const Look& look, scenekit::SceneNode& root, int layer = 0);
nlohmann::json AvatarJson();
nlohmann::json RagdollJson();

}  // namespace chargen
