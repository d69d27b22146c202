#pragma once
// Builds a car template from its CarModel entry: the body, cabin and trim as primitive meshes, four
// wheel models and four wheel colliders, lamps and lights, exhaust, body colliders tagged
// "BodyCollider", the centre of mass and camera mounts, on a root tagged "Player" with
// its rigid body. Names of the parts the car's components look for:
//   Chassis/…                     the leaning body (meshes only; Body is its own divided mesh)
//   Wheels/FrontLeft … RearRight  wheel models, posed from their colliders
//   WheelColliders/FrontLeft …    WheelCollider per wheel
//   Lights/HeadLightLeft …        Light, Dravik_Light and a Glow mesh per lamp, off until the car turns them on
//   Exhaust, COM, HoodCamera, WheelCamera, Colliders/Body, Colliders/Cabin
#include <string>

#include "tools/cargen/CarModels.h"
#include "tools/scenekit/SceneFile.h"

namespace cargen {

inline const char* const kWheelNames[4] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};

// The template name of car `index`: "Cars/Car<index>".
std::string CarTemplateName(int index);
// The mesh asset of car `index`'s body panel, "Cars/Body<index>", and the panel's size (m).
std::string BodyMeshName(int index);
scenekit::Vec3 BodyPanelSize(const CarModel& model);
// The root node of car `index`; adds the materials it uses to `materials`.
void BuildCar(const CarModel& model, int index, scenekit::SceneNode& root, scenekit::MaterialSet& materials);

}  // namespace cargen
