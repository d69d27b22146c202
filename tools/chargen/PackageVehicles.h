#pragma once
// The character package's own small vehicles ("Characters/Vehicles/SimpleCar" and
// ".../SimpleMotorcycle"): a body on engine wheel colliders with the package's Vehicle
// component, its seat and grip points for the rider's IK, and a "VehicleArea" trigger to
// board it from. Built of primitive blocks.
#include "tools/scenekit/SceneFile.h"
#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr const char* kSimpleCarTemplate = "Characters/Vehicles/SimpleCar";
inline constexpr const char* kSimpleMotorcycleTemplate = "Characters/Vehicles/SimpleMotorcycle";
inline constexpr const char* kVehiclePaint = "Materials/Characters/VehiclePaint";
inline constexpr const char* kVehicleTyre = "Materials/Characters/VehicleTyre";
inline constexpr const char* kVehicleTrim = "Materials/Characters/VehicleTrim";

void BuildSimpleCar(scenekit::SceneNode& root);
void BuildSimpleMotorcycle(scenekit::SceneNode& root);
void AddVehicleMaterials(scenekit::MaterialSet& materials);

}  // namespace chargen
