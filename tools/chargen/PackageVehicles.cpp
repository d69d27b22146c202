/*
 * Assembles a car and a motorcycle from blocks, wheel colliders and empty marker nodes. Each
 * builder first sets up the body and its collider, then the wheels through AddWheel, then the
 * markers and boarding area, and finally a Vehicle component that refers to them all. Blocks name
 * their materials by path, and AddVehicleMaterials supplies the entries for those paths.
 */
#include "tools/chargen/PackageVehicles.h"

#include <string>

#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::SceneNode;
using scenekit::Vec3;

constexpr int kGroundMask = (1 << 0) | (1 << 8) | (1 << 9);  // Default, Terrain, Walls

struct Wheel {
  const char* name;
  Vec3 at;  // axle centre at rest
};

// A wheel model and its collider (whose centre is the top of its travel), returned as refs.
void AddWheel(SceneNode& models, SceneNode& colliders, const Wheel& w, float radius, float width, float mass,
              json& colliderRefs, json& modelRefs) {
  // The rest position is halfway along the 0.2 travel, which leaves 0.1 of movement either way.
  constexpr float kTravel = 0.2f, kTarget = 0.5f;
  SceneNode& model = models.Add(w.name).At(w.at);
  // The rotation lays the cylinder along the axle and the scale sizes it: radius 0.34 gives 0.68
  // across, and a width of 0.25 gives a factor of 0.125, as the mesh is two units tall. Both stay
  // on the child, so the model node that Vehicle refers to has no rotation or scale of its own.
  scenekit::AddMesh(model.Add("Tyre").Rotated({0, 0, 90}).Scaled({2 * radius, width * 0.5f, 2 * radius}), "Cylinder",
                    kVehicleTyre);
  // Raising the collider by target times travel makes the wheel rest at w.at: an axle at 0.34 puts
  // the collider at 0.44.
  SceneNode& wheel = colliders.Add(w.name).At({w.at.x, w.at.y + kTarget * kTravel, w.at.z});
  // `mass` is this wheel's share of the vehicle, not the wheel's own 12. The car passes 900 / 4 =
  // 225, giving a spring of 9000 and a damper of 900; the motorcycle passes 110, giving 4400 and
  // 440.
  const float spring = mass * 40, damper = mass * 4;
  wheel.Component("WheelCollider") = {{"radius", radius},
                                      {"mass", 12},
                                      {"suspensionDistance", kTravel},
                                      {"suspensionSpring", {{"spring", spring}, {"damper", damper}, {"targetPosition", kTarget}}}};
  // Both lists grow together, so the same index means the same wheel in each.
  colliderRefs.push_back(scenekit::ObjectRef(wheel));
  modelRefs.push_back(scenekit::ObjectRef(model));
}

SceneNode& Point(SceneNode& parent, const std::string& name, const Vec3& at, const Vec3& euler = {0, 0, 0}) {
  return parent.Add(name).At(at).Rotated(euler);
}

// The box is lifted by half its height so that it stands on the root's origin; a height of 2
// covers 0 to 2.
void Area(SceneNode& root, const Vec3& size) {
  SceneNode& area = root.Add("VehicleArea").Tagged("VehicleArea").At({0, size.y * 0.5f, 0});
  scenekit::AddBoxCollider(area, {0, 0, 0}, size, true);
}

}  // namespace

void BuildSimpleCar(SceneNode& root) {
  constexpr float kMass = 900;
  scenekit::AddRigidbody(root, kMass, 0.05f, 0.5f);
  // Same centre and size as the Body block, so change the two together. The underside is at 0.45,
  // clear of the ground the wheels touch at 0.
  scenekit::AddBoxCollider(root, {0, 0.75f, 0}, {1.6f, 0.6f, 3.6f});
  SceneNode& body = scenekit::AddBlock(root, "Body", {0, 0.75f, 0}, {1.6f, 0.6f, 3.6f}, kVehiclePaint, false);
  scenekit::AddBlock(root, "Cabin", {0, 1.3f, -0.3f}, {1.4f, 0.5f, 1.8f}, kVehicleTrim, false);
  // Seat, wheel and pedals where the seated pose reaches them: hips low in the body, the
  // wheel within arm's length, the pedals where the shins come down.
  SceneNode& steering = Point(root, "SteeringWheel", {-0.35f, 1.15f, 0.3f}, {-60, 0, 0});
  scenekit::AddBlock(steering, "Rim", {0, 0, 0}, {0.35f, 0.35f, 0.04f}, kVehicleTyre, false);
  SceneNode& models = root.Add("Wheels");
  SceneNode& colliders = root.Add("WheelColliders");
  json wheelColliders = json::array(), wheels = json::array();
  // The axle height equals the wheel radius, which puts the root's origin at ground level. The
  // order here becomes the order of both wheel lists.
  const Wheel layout[] = {{"FrontLeft", {-0.8f, 0.34f, 1.2f}}, {"FrontRight", {0.8f, 0.34f, 1.2f}},
                          {"RearLeft", {-0.8f, 0.34f, -1.2f}}, {"RearRight", {0.8f, 0.34f, -1.2f}}};
  for (const Wheel& w : layout) AddWheel(models, colliders, w, 0.34f, 0.25f, kMass / 4, wheelColliders, wheels);
  SceneNode& com = Point(root, "CenterOfMass", {0, 0.45f, 0});
  SceneNode& seat = Point(root, "PlayerLocation", {-0.35f, 0.22f, -0.1f});
  // Reaches 0.8 beyond the body on each side and 0.4 beyond each end.
  Area(root, {3.2f, 2, 4.4f});
  // The grips are children of the steering wheel and turn with it, while the pedals hang from the
  // root and stay put, 0.1 either side of the seat's x of -0.35.
  root.Component("Vehicle") = {{"TypeOfVehicle", 0},
                               {"MaxVelocity", 30},
                               {"TorqueForce", 500},
                               {"BreakForce", 2500},
                               {"AntiRoll", 9000},
                               {"WhatIsGround", kGroundMask},
                               {"CenterOfMassPosition", scenekit::ObjectRef(com)},
                               {"SteeringWheel", scenekit::ObjectRef(steering)},
                               {"PlayerLocation", scenekit::ObjectRef(seat)},
                               {"LeftHandPositionIK", scenekit::ObjectRef(Point(steering, "LeftGrip", {-0.16f, 0, 0}))},
                               {"RightHandPositionIK", scenekit::ObjectRef(Point(steering, "RightGrip", {0.16f, 0, 0}))},
                               {"LeftFootPositionIK", scenekit::ObjectRef(Point(root, "LeftPedal", {-0.45f, 0.3f, 0.35f}))},
                               {"RightFootPositionIK", scenekit::ObjectRef(Point(root, "RightPedal", {-0.25f, 0.3f, 0.35f}))},
                               {"WheelColliders", wheelColliders},
                               {"Wheels", wheels},
                               {"OverturnedCheckOfsset", scenekit::ToJson(Vec3{0, 1.3f, 0})},
                               {"OverturnedCheckScale", scenekit::ToJson(Vec3{1.4f, 0.6f, 3})},
                               {"GenerateOnStart", true},
                               {"VehicleMesh", scenekit::ObjectRef(body)}};
}

// The wheels, seat and foot pegs belong to the root, while the tank, handlebar, fork and hand
// grips belong to BodyPivot. When the pivot leans, the grips go with it and the pegs do not.
void BuildSimpleMotorcycle(SceneNode& root) {
  constexpr float kMass = 220;
  scenekit::AddRigidbody(root, kMass, 0.05f, 1.f);
  scenekit::AddBoxCollider(root, {0, 0.65f, 0}, {0.35f, 0.5f, 1.7f});
  // The visible frame hangs from a pivot that follows the body on its own.
  SceneNode& pivot = root.Add("BodyPivot");
  scenekit::AddBlock(pivot, "Tank", {0, 0.8f, 0.1f}, {0.35f, 0.3f, 0.8f}, kVehiclePaint, false);
  scenekit::AddBlock(pivot, "Seat", {0, 0.85f, -0.45f}, {0.3f, 0.12f, 0.6f}, kVehicleTrim, false);
  SceneNode& bars = Point(pivot, "HandleBar", {0, 1.05f, 0.55f});
  scenekit::AddBlock(bars, "Bar", {0, 0, 0}, {0.7f, 0.04f, 0.04f}, kVehicleTrim, false);
  SceneNode& models = root.Add("Wheels");
  SceneNode& colliders = root.Add("WheelColliders");
  json wheelColliders = json::array(), wheels = json::array();
  const Wheel layout[] = {{"Front", {0, 0.33f, 0.72f}}, {"Rear", {0, 0.33f, -0.72f}}};
  for (const Wheel& w : layout) AddWheel(models, colliders, w, 0.33f, 0.14f, kMass / 2, wheelColliders, wheels);
  // The fork runs from the handlebar down to the front axle and stretches with the suspension.
  SceneNode& fork = Point(bars, "Fork", {0, 0, 0});
  // The leg is one unit long and starts at the fork's origin, so scaling the fork in z stretches
  // it away from the handlebar only. The front axle rests about 0.74 from the bars.
  scenekit::AddBlock(fork, "Leg", {0, 0, 0.5f}, {0.06f, 0.06f, 1}, kVehicleTrim, false);
  // Element 0 is the front wheel because "Front" comes first in the layout; this must run after
  // the loop that fills the list.
  fork.Component("MotorcycleSuspensionScaler") = {{"WheelColliderTarget", wheelColliders[0]},
                                                  {"HandleBarForwardDirection", scenekit::ObjectRef(bars)}};
  SceneNode& com = Point(root, "CenterOfMass", {0, 0.45f, 0});
  SceneNode& seat = Point(root, "PlayerLocation", {0, 0.75f, -0.35f});
  Area(root, {2, 2, 2.6f});
  // Type 1 goes with a MotorcycleBodyPivot in place of the car's SteeringWheel, and no AntiRoll
  // value is set.
  root.Component("Vehicle") = {{"TypeOfVehicle", 1},
                               {"MaxVelocity", 30},
                               {"TorqueForce", 220},
                               {"BreakForce", 900},
                               {"WhatIsGround", kGroundMask},
                               {"CenterOfMassPosition", scenekit::ObjectRef(com)},
                               {"MotorcycleBodyPivot", scenekit::ObjectRef(pivot)},
                               {"PlayerLocation", scenekit::ObjectRef(seat)},
                               {"LeftHandPositionIK", scenekit::ObjectRef(Point(bars, "LeftGrip", {-0.3f, 0, 0}))},
                               {"RightHandPositionIK", scenekit::ObjectRef(Point(bars, "RightGrip", {0.3f, 0, 0}))},
                               {"LeftFootPositionIK", scenekit::ObjectRef(Point(root, "LeftPeg", {-0.2f, 0.35f, -0.1f}))},
                               {"RightFootPositionIK", scenekit::ObjectRef(Point(root, "RightPeg", {0.2f, 0.35f, -0.1f}))},
                               {"WheelColliders", wheelColliders},
                               {"Wheels", wheels},
                               {"OverturnedCheckOfsset", scenekit::ToJson(Vec3{0, 0.9f, 0})},
                               {"OverturnedCheckScale", scenekit::ToJson(Vec3{0.4f, 0.4f, 1.4f})}};
}

// The keys are the same constants the blocks are built with, so a renamed path stays in step. The
// values are positional and follow the field order of MaterialData.
void AddVehicleMaterials(scenekit::MaterialSet& materials) {
  materials[kVehiclePaint] = scenekit::MaterialData{"Standard", {0.1f, 0.45f, 0.8f, 1}, {0, 0, 0, 1}, 0.6f, "", 1};
  materials[kVehicleTyre] = scenekit::MaterialData{"Standard", {0.06f, 0.06f, 0.06f, 1}, {0, 0, 0, 1}, 0.1f, "", 1};
  materials[kVehicleTrim] = scenekit::MaterialData{"Standard", {0.75f, 0.75f, 0.78f, 1}, {0, 0, 0, 1}, 0.5f, "", 1};
}

}  // namespace chargen
