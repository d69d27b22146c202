#pragma once
// The motorbike and the bicycle of the maps ("Vehicles/Motorbike", "Vehicles/Bicycle"):
// a frame, fork and handlebar, two wheels on their axles, a seat with the rider's seat,
// grip and peg points, lights (the motorbike's brake light and head light), engine or
// chain sounds, the bike controller and its boarding zone with its trigger. The body that
// leans and lifts in a wheelie turns about the rear tyre's contact. The origin stands
// kBikeOrigin above the ground. Built of blocks.
#include "tools/scenekit/SceneFile.h"
#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr float kBikeOrigin = 0.6f;  // m above the ground
inline constexpr const char* kMotorbikeTemplate = "Vehicles/Motorbike";
inline constexpr const char* kBicycleTemplate = "Vehicles/Bicycle";
inline constexpr const char* kMotorbikeRider = "Characters/Controllers/MotorbikeRider";
inline constexpr const char* kBicycleRider = "Characters/Controllers/BicycleRider";

void BuildMotorbike(scenekit::SceneNode& root);
void BuildBicycle(scenekit::SceneNode& root);
void AddBikeMaterials(scenekit::MaterialSet& materials);

}  // namespace chargen
