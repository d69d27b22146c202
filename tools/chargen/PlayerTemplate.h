#pragma once
// The on-foot player ("Characters/ThirdPersonPlayer"): an unmoving root holding the
// character ("Player": capsule body, controller, health and stamina on the first look's
// humanoid), the orbit camera rig ("CamPivot" with its camera) and the on-foot HUD
// ("OnFootCanvas": health and stamina bars, and the touch stick, drag areas and buttons
// shown on touch devices), so that the three refer to each other inside one template.
#include <nlohmann/json.hpp>

#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr const char* kPlayerTemplate = "Characters/ThirdPersonPlayer";
inline constexpr const char* kPlayerPhysics = "Characters/PlayerPhysics";
inline constexpr const char* kBlobShadowMaterial = "Materials/Characters/BlobShadow";
inline constexpr const char* kPhoneMaterial = "Materials/Characters/Phone";

void BuildPlayer(scenekit::SceneNode& root);
// The character's surface: no friction, so the controller alone sets its ground speed.
nlohmann::json PlayerPhysicsJson();

}  // namespace chargen
