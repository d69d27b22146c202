#pragma once
// The garage's cars, one entry per index "CAR_Selected" can take: what each looks like,
// what it costs and how it is tuned.
#include <string>
#include <vector>

#include "tools/scenekit/Geometry.h"

namespace cargen {

enum class BodyStyle { Hatch, Sedan, Coupe, Muscle, Sports, Super, Suv, Pickup, Van, Taxi, Electric };
enum class Drive { FWD = 0, RWD = 1, AWD = 2, Biased = 3 };  // numbers as the car controller's wheel type

struct CarModel {
  std::string name;
  std::string price;          // as the garage shows it, "15,000"
  BodyStyle style = BodyStyle::Sedan;
  // Shape (m).
  float length = 4.4f, width = 1.8f, bodyHeight = 0.7f;
  float cabinHeight = 0.55f;
  float cabinLength = 0.45f;   // fraction of the length
  float cabinOffset = -0.05f;  // fraction of the length, + forwards
  float rideHeight = 0.22f;    // underbody clearance
  float wheelRadius = 0.33f, wheelWidth = 0.24f;
  float wheelbase = 2.6f;
  // Tuning: the figures of a road car of the class.
  float mass = 1400;             // kg
  float power = 125;             // rated engine power (kW)
  float torque = 250;            // rated engine torque (N·m)
  float redline = 6500;          // engine speed of the last gear's top (rpm)
  int totalGears = 6;
  float shiftTime = 0.25f;       // s a gear change takes
  // Launch control: from rest the clutch bites at the first press of the throttle, with no
  // slip margin in first gear, and traction control holds the tyres at their peak.
  bool launchControl = false;
  float speedLimit = 0;          // km/h where the motor runs out of speed; 0: drag sets the top speed
  Drive drive = Drive::RWD;
  float rearDriveShare = 0.5f;   // Biased: share of the drive that goes to the rear axle
  float dragArea = 0.62f;        // C_d·A (m²)
  float comHeight = 0.52f;       // centre of mass above the ground (m)
  float frontWeight = 0.55f;     // share of the weight on the front wheels
  float rollCentre = 0.08f;      // height above the tyres' contact where their forces enter the body (m)
  float steerAngle = 40;         // degrees at standstill
  float suspensionDistance = 0.2f;  // m
  float springFrequency = 1.6f;     // Hz, of each corner in roll with its share of the mass
  // Share of that roll stiffness the axle's anti-roll bar carries; the spring carries the
  // rest, so the car rides softer than it leans. A racing suspension with little travel
  // keeps it all in stiff springs.
  float antiRollShare = 0.3f;
  float grip = 0.95f;               // tyre friction stiffness
  bool exhaust = true;
  bool spoiler = false;
  bool roofBar = false;
  bool suspensionParts = false;     // brake calipers and suspension arms under the body
};

const std::vector<CarModel>& CarModels();

}  // namespace cargen
