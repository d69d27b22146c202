#include "tools/cargen/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace cargen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kAirDensity = 1.225f;        // kg/m³
constexpr float kDriveLine = 0.9f;           // share of the engine's power that reaches the wheels
constexpr float kRollingResistance = 0.012f;  // the wheel collider's default
constexpr float kGravity = 9.81f;
// Wheel-speed units per km/h: rpm · radius / 2.9 with rpm = v / (2π·radius) · 60.
constexpr float kWheelSpeedPerKmh = 60.f / (2 * kPi * 2.9f * 3.6f);
constexpr float kTopToCutOff = 1 / 0.95f;
// Share of the redline at which the box shifts up: below it by more than a spinning wheel's
// slip, so that the engine never runs out of revs before the shift speed.
constexpr float kShiftAtRedlineShare = 0.9f;
// First gear's rated wheel force against the driven tyres' grip, and its least step to the second.
constexpr float kLaunchGrip = 1.25f;
constexpr float kGearStep = 1.15f;
// The engine's torque falls to nothing this far past the redline.
constexpr float kOverRev = 1.05f;

// A biased drive gives each axle its share of two wheels' torque: front 1 − b, rear b.
int DrivenWheels(const CarModel& car) { return car.drive == Drive::AWD ? 4 : 2; }
float RedlineRadPerSecond(const CarModel& car) { return car.redline * 2 * kPi / 60.f; }
float TorquePeakShare(const CarModel& car) {
  return std::min(car.power * 1000.f / (car.torque * RedlineRadPerSecond(car)), 1.f);
}

// Engine torque (N·m) at engine speed share rho of the redline.
float EngineTorque(const CarModel& car, float rho) {
  const float powerShare = TorquePeakShare(car);
  if (rho < 0.2f) return car.torque * (0.8f + rho);
  if (rho <= powerShare) return car.torque;
  const float atPower = car.power * 1000.f / (std::max(rho, 1e-3f) * RedlineRadPerSecond(car));
  if (rho <= 1) return atPower;
  const float atRedline = car.power * 1000.f / RedlineRadPerSecond(car);
  return std::max(atRedline * (kOverRev - rho) / (kOverRev - 1), 0.f);
}

// Wheel speed (km/h) at which gear i reaches the redline when the gears share the cut-off
// speed evenly: (i + 1) / N of it below the top, the top gear at maxspeed in wheel-speed
// units, or at the motor's speed limit.
float ShiftTableTopKmh(const CarModel& car, int gear) {
  const float share = static_cast<float>(gear + 1) / static_cast<float>(car.totalGears);
  if (gear + 1 < car.totalGears) return 0.9f * share * CutOffSpeed(car) / kShiftAtRedlineShare;
  return car.speedLimit > 0 ? car.speedLimit : CutOffSpeed(car) / kWheelSpeedPerKmh;
}

// Speed (km/h) at the redline of a gear whose rated torque pushes the driven wheels with
// kLaunchGrip times what their tyres hold.
float TractionTopKmh(const CarModel& car) {
  const bool allFour = car.drive == Drive::AWD || car.drive == Drive::Biased;
  const float share = allFour ? 1.f : car.drive == Drive::FWD ? car.frontWeight : 1 - car.frontWeight;
  const float grip = kLaunchGrip * car.grip * car.mass * kGravity * share;
  const float ratio = grip * car.wheelRadius / (car.torque * kDriveLine);
  return RedlineRadPerSecond(car) / ratio * car.wheelRadius * 3.6f;
}

float GearTopKmh(const CarModel& car, int gear) {
  if (gear > 0 || car.totalGears == 1) return ShiftTableTopKmh(car, gear);
  // A first gear no shorter than the tyres can use, and still shorter than the second.
  return std::min(std::max(ShiftTableTopKmh(car, 0), TractionTopKmh(car)), ShiftTableTopKmh(car, 1) / kGearStep);
}

// Engine turns per wheel turn in gear i.
float GearRatio(const CarModel& car, int gear) {
  const float wheelRadPerSecond = GearTopKmh(car, gear) / 3.6f / car.wheelRadius;
  return RedlineRadPerSecond(car) / wheelRadPerSecond;
}

}  // namespace

float AirDrag(const CarModel& car) { return 0.5f * kAirDensity * car.dragArea; }

float TopSpeed(const CarModel& car) {
  const float drive = kDriveLine * car.power * 1000.f;
  const float rolling = kRollingResistance * car.mass * kGravity;
  float low = 0, high = 200;  // m/s
  for (int i = 0; i < 60; ++i) {
    const float v = 0.5f * (low + high);
    ((AirDrag(car) * v * v + rolling) * v < drive ? low : high) = v;
  }
  const float dragLimited = low * 3.6f;
  return car.speedLimit > 0 ? std::min(dragLimited, car.speedLimit) : dragLimited;
}

float CutOffSpeed(const CarModel& car) {
  // A motor out of speed levels off within its over-rev; the cut is above that.
  const float above = car.speedLimit > 0 ? car.speedLimit * kOverRev * 1.02f : TopSpeed(car) * kTopToCutOff;
  return std::ceil(above / 5.f) * 5.f;
}

std::vector<float> ShiftSpeeds(const CarModel& car) {
  std::vector<float> speeds;
  for (int gear = 0; gear + 1 < car.totalGears; ++gear) speeds.push_back(GearTopKmh(car, gear));
  return speeds;
}

float FirstGearWheelTorque(const CarModel& car) {
  return car.torque * GearRatio(car, 0) * kDriveLine / static_cast<float>(DrivenWheels(car));
}

std::vector<std::vector<CurvePoint>> GearCurves(const CarModel& car) {
  const float powerShare = TorquePeakShare(car);
  std::vector<float> rhos = {0.f, 0.2f, powerShare};
  for (int k = 1; k <= 4; ++k) rhos.push_back(powerShare + (1 - powerShare) * static_cast<float>(k) / 4.f);
  rhos.push_back(kOverRev);
  const float reference = FirstGearWheelTorque(car);
  std::vector<std::vector<CurvePoint>> curves;
  for (int gear = 0; gear < car.totalGears; ++gear) {
    const float top = GearTopKmh(car, gear) * kWheelSpeedPerKmh;
    const float ratio = GearRatio(car, gear);
    std::vector<CurvePoint> points;
    for (float rho : rhos) {
      if (!points.empty() && rho * top <= points.back().speed) continue;
      const float wheel = EngineTorque(car, rho) * ratio * kDriveLine / static_cast<float>(DrivenWheels(car));
      points.push_back({rho * top, wheel / reference});
    }
    curves.push_back(std::move(points));
  }
  return curves;
}

float BrakeTorque(const CarModel& car) { return 1.6f * car.mass * car.wheelRadius; }

}  // namespace cargen
