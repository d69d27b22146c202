#pragma once
// The drive line the car controller reads, worked out from a car's rated engine: where its
// power meets drag, the controller's cut-off speed, and a wheel-torque curve per gear.
//
// Engine torque over engine speed ρ = rpm / redline (T rated torque, P rated power,
// ω_r the redline in rad/s, ρ_P = P / (T·ω_r) where the torque meets the power):
//   0 … 0.2: 0.8·T rising to T;  0.2 … ρ_P: T;  ρ_P … 1: P / (ρ·ω_r);  1 … 1.05: down to 0.
// Gear i below the top reaches its redline at (i + 1) / N · maxspeed (km/h), the top gear at
// maxspeed in the controller's wheel-speed units (rpm · radius / 2.9), or at a motor's speed
// limit. First gear is longer where that would give the driven tyres more than 1.25 times
// the force they hold (static weight · grip), though still 1.15 times shorter than the
// second: a car spinning its wheels past their peak launches slower than one that keeps
// them there. The controller shifts up at 0.9 · targetSpeedForGear[i], so each gear's target
// is its redline speed: the box leaves a gear at 0.9 of its redline, a long first gear too
// (shifting out of it halfway up its revs would cost a shift and gain no pull).
// Wheel torque = engine torque · gear ratio · 0.9 (drive line), shared by the driven wheels
// (a biased four-wheel drive splits it between the axles by its rear share);
// each gear's curve (x in wheel-speed units) gives it as a share of `engineTorque`, the
// torque one driven wheel gets in first gear at the rated torque.
// Top speed v: 0.9·P = (½·ρ_air·C_d·A·v² + C_rr·m·g)·v, or the speed limit; maxspeed, where
// the controller cuts the drive, is set above it so that the car levels off on drag (or on
// the motor's over-rev), never on the cut.
#include <vector>

#include "tools/cargen/CarModels.h"

namespace cargen {

struct CurvePoint {
  float speed;   // wheel-speed units
  float torque;  // share of engineTorque
};

// km/h on level ground.
float TopSpeed(const CarModel& car);
// The controller's maxspeed (km/h): the top speed / 0.95 (a speed limit × 1.07), to the next 5 km/h.
float CutOffSpeed(const CarModel& car);
// The controller's targetSpeedForGear (km/h): the redline speed of every gear below the top.
std::vector<float> ShiftSpeeds(const CarModel& car);
// One driven wheel's torque in first gear at the rated engine torque (N·m).
float FirstGearWheelTorque(const CarModel& car);
// Per gear, the torque curve through its points (straight between them, flat after them).
std::vector<std::vector<CurvePoint>> GearCurves(const CarModel& car);
// Air drag coefficient of the body, ½·ρ_air·C_d·A (kg/m).
float AirDrag(const CarModel& car);
// Brake torque per front wheel (N·m): enough to lock a wheel once the city triples it.
float BrakeTorque(const CarModel& car);

}  // namespace cargen
