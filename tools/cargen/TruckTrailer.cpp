#include "tools/cargen/TruckTrailer.h"

#include <cmath>

#include "tools/cargen/CarModels.h"
#include "tools/cargen/CarTemplate.h"
#include "tools/scenekit/Components.h"

namespace cargen {
namespace {

using scenekit::SceneNode;
using scenekit::Vec3;

constexpr float kTrailerLength = 8.f, kTrailerWidth = 2.4f, kTrailerHeight = 2.5f;  // m, the box
constexpr float kTrailerFloor = 1.5f;                                               // m above the ground
constexpr float kTrailerMass = 3500.f;                                              // kg, loaded lightly
constexpr float kWheelRadius = 0.48f, kTravel = 0.25f;                              // m

void TrailerWheel(SceneNode& colliders, SceneNode& box, const std::string& name, const Vec3& at, float cornerMass) {
  constexpr float kTarget = 0.5f;
  SceneNode& wheel = colliders.Add(name).At(at + Vec3{0, kTarget * kTravel, 0});
  // Sprung at about 1.3 Hz under its share of the trailer, damped to 0.35 of critical.
  const float omega = 2 * 3.14159265f * 1.3f;
  const float spring = cornerMass * omega * omega;
  auto& f = wheel.Component("WheelCollider");
  f["radius"] = kWheelRadius;
  f["mass"] = 60.f;
  f["wheelDampingRate"] = 0.05f;
  f["suspensionDistance"] = kTravel;
  f["forceAppPointDistance"] = 0.3f;
  f["suspensionSpring"] = {{"spring", spring}, {"damper", 2 * 0.35f * std::sqrt(spring * cornerMass)}, {"targetPosition", kTarget}};
  f["forwardFriction"] = {{"stiffness", 1.0f}};
  f["sidewaysFriction"] = {{"stiffness", 1.0f}};
  // The tyre where it rests, under the box.
  SceneNode& tyre = box.Add(name + "Tyre").At(at).Rotated({0, 0, 90}).Scaled({2 * kWheelRadius, 0.18f, 2 * kWheelRadius});
  scenekit::AddMesh(tyre, "Cylinder", "Materials/Cars/Tyre");
}

void Trailer(const CarModel& truck, SceneNode& root) {
  // The hitch sits over the tractor's rear axle; the box starts a little behind the cab.
  const float hitchZ = -truck.wheelbase * 0.5f;
  const float frontZ = hitchZ + 1.2f;
  const float centreZ = frontZ - kTrailerLength * 0.5f;
  SceneNode& trailer = root.Add("Trailer").At({0, 0, centreZ});
  scenekit::AddRigidbody(trailer, kTrailerMass, 0.02f, 0.1f);
  SceneNode& box = trailer.Add("Box");
  scenekit::AddBlock(box, "Body", {0, kTrailerFloor + kTrailerHeight * 0.5f, 0},
                     {kTrailerWidth, kTrailerHeight, kTrailerLength}, "Materials/Cars/TrailerBox", false);
  scenekit::AddBlock(box, "Stripe", {0, kTrailerFloor + 0.25f, 0}, {kTrailerWidth + 0.02f, 0.12f, kTrailerLength - 0.2f},
                     "Materials/Cars/TailLamp", false);
  scenekit::AddBlock(box, "Chassis", {0, kTrailerFloor - 0.15f, 0}, {kTrailerWidth * 0.6f, 0.3f, kTrailerLength}, "Materials/Cars/Trim", false);
  SceneNode& collider = trailer.Add("Collider").At({0, kTrailerFloor + kTrailerHeight * 0.5f - 0.1f, 0});
  scenekit::AddBoxCollider(collider, {}, {kTrailerWidth, kTrailerHeight + 0.2f, kTrailerLength});
  // Most of the load over its axles, the rest on the hitch.
  trailer.Add("COM").At({0, kTrailerFloor + 0.6f, -kTrailerLength * 0.12f});

  SceneNode& colliders = trailer.Add("WheelColliders");
  const float x = kTrailerWidth * 0.5f - 0.2f;
  const float axles[2] = {-kTrailerLength * 0.5f + 1.3f, -kTrailerLength * 0.5f + 2.35f};
  const float cornerMass = kTrailerMass * 0.8f / 4;
  nlohmann::json wheels = nlohmann::json::array();
  for (int a = 0; a < 2; ++a) {
    for (float side : {-1.0f, 1.0f}) {
      const std::string name = std::string(side < 0 ? "Left" : "Right") + std::to_string(a);
      TrailerWheel(colliders, box, name, {side * x, kWheelRadius, axles[a]}, cornerMass);
      wheels.push_back(scenekit::ObjectRef(*colliders.Find(name)));
    }
  }
  trailer.Component("Dravik_TruckTrailer") = {{"COM", scenekit::ObjectRef(*trailer.Find("COM"))}, {"wheelColliders", wheels}};

  // A ball joint at the hitch: the trailer follows, free to swing, pitch and roll about it.
  auto& joint = trailer.Component("ConfigurableJoint");
  joint["connectedBody"] = scenekit::ObjectRef(root);
  joint["anchor"] = scenekit::ToJson(Vec3{0, truck.rideHeight + truck.bodyHeight, frontZ - centreZ - 1.2f});
  // Unbreakable in practice; written out, as copies of the template take finite numbers only.
  joint["breakForce"] = 1e12f;
  joint["breakTorque"] = 1e12f;
  joint["xMotion"] = 0;
  joint["yMotion"] = 0;
  joint["zMotion"] = 0;
  joint["angularXMotion"] = 1;
  joint["lowAngularXLimit"] = {{"limit", -15.f}};
  joint["highAngularXLimit"] = {{"limit", 15.f}};
  joint["angularZMotion"] = 1;
  joint["angularZLimit"] = {{"limit", 10.f}};
}

}  // namespace

const CarModel& TruckModel() {
  static const CarModel truck = [] {
    CarModel s;
    s.name = "Truck";
    s.style = BodyStyle::Van;
    s.length = 5.6f, s.width = 2.3f, s.bodyHeight = 1.0f, s.cabinHeight = 1.1f, s.cabinLength = 0.32f;
    s.cabinOffset = 0.3f, s.rideHeight = 0.45f, s.wheelbase = 3.6f, s.wheelRadius = kWheelRadius, s.wheelWidth = 0.32f;
    s.mass = 6500, s.power = 260, s.torque = 1700, s.redline = 2600, s.totalGears = 6, s.drive = Drive::RWD;
    s.speedLimit = 100;
    s.dragArea = 5.5f, s.comHeight = 1.05f, s.frontWeight = 0.55f, s.rollCentre = 0.2f, s.grip = 1.0f;
    s.steerAngle = 35, s.suspensionDistance = 0.25f, s.springFrequency = 1.4f, s.antiRollShare = 0.4f;
    return s;
  }();
  return truck;
}

void BuildTruckTrailer(SceneNode& root, scenekit::MaterialSet& materials) {
  const CarModel& truck = TruckModel();
  BuildCar(truck, kTruckIndex, root, materials);
  root.tag = "Untagged";
  // Parked under no one's control, so it is never taken for the player's car when the map
  // opens; a boardable car of the map, whoever gets in drives it.
  root.Component("Dravik_CarControllerV3")["externalController"] = true;
  root.Component("Drivable_Customs")["DriverModel"] = scenekit::ObjectRef(*root.Find("Chassis/Look/Driver"));
  // Shift points spread over its speed range: the first gear made for the truck alone is too
  // long to pull the trailer up to its top before the first shift.
  root.Component("Dravik_CarControllerV3")["autoGenerateTargetSpeedsForChangingGear"] = true;
  root.Component("Customizeation_V3")["isAI"] = true;
  scenekit::MaterialData box;
  box.color = {0.82f, 0.84f, 0.86f, 1};
  box.glossiness = 0.3f;
  materials["Materials/Cars/TrailerBox"] = box;
  Trailer(truck, root);
}

}  // namespace cargen
