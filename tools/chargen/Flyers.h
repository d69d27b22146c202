#pragma once
// The helicopter ("Vehicles/Helicopter") and the jetpack ("Vehicles/Jetpack") of the maps.
// The helicopter: a cabin with its windscreen, a tail boom and fin, skids, a main and a
// tail rotor that spin with the engine force, the pilot's seat, grip and pedal points, the
// rotor sound, its controls, flight screen, follow rig and boarding zone. Its origin is the
// cabin floor, kHelicopterFloor above the skids' soles. The jetpack: two tanks on a frame,
// grips, two flames under the nozzles, the stand it rests on, its sound, controls, screen,
// rig and zone; its origin is the wearer's feet. Built of blocks.
#include "tools/scenekit/SceneFile.h"
#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr float kHelicopterFloor = 0.6f;  // m above the ground
inline constexpr const char* kHelicopterTemplate = "Vehicles/Helicopter";
inline constexpr const char* kJetpackTemplate = "Vehicles/Jetpack";

void BuildHelicopter(scenekit::SceneNode& root);
void BuildJetpack(scenekit::SceneNode& root);
void AddFlyerMaterials(scenekit::MaterialSet& materials);

}  // namespace chargen
