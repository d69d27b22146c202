#pragma once
// The Airport's light aircraft ("Vehicles/Aircraft"): fuselage with its cockpit and seat,
// wings with ailerons, the tail with its fin, rudder and elevator, the propeller at the
// nose, the exhaust burners, a tricycle landing gear on wheel colliders, the engine sound,
// the flight controller and its boarding zone with its trigger, the flight screen (throttle
// lever, stick, get-out button) and the follow camera. The origin is the cockpit floor,
// kAircraftOrigin above the ground.
#include "tools/scenekit/SceneFile.h"
#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr float kAircraftOrigin = 1.2f;  // m above the ground, standing on its wheels
inline constexpr const char* kAircraftTemplate = "Vehicles/Aircraft";

void BuildAircraft(scenekit::SceneNode& root);
void AddAircraftMaterials(scenekit::MaterialSet& materials);

}  // namespace chargen
