#pragma once
// The tuning interface of a car: one operation per adjustable property (suspension,
// camber, engine limits, drivetrain, assists, effects), and saving, loading and resetting
// a car's tuning values. Every operation takes the car it works on and does nothing but
// log "Vehicle is missing!" when there is none; most end by waking the car so that it
// reacts at once. A value that is not a finite number (and, for a spring, damper or
// threshold, a negative one) is refused and the current value kept: saved tuning lives in
// the plain preference store, which anyone can edit.
//
// Saved values sit in the plain preference store under the car object's name + a suffix
// (the kSaved* table in the source); bools and colours go through TypedPrefsStore.
#include <string>

#include "engine/core/Math.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace engine {
class GameObject;
}

namespace game {

class Dravik_Customization {
 public:
  using Car = Dravik_CarControllerV3;
  using Drivetrain = Dravik_CarControllerV3::WheelType;

  // False (and logged) when there is no car.
  static bool CheckVehicle(const Car* car);
  // Clears the car's at-rest flag, so its wheels run the next physics step.
  static void OverrideDravik(Car* car);

  // Customization mode: the car cannot be driven, and the camera goes to its first mode.
  static void SetCustomizationMode(Car* car, bool on);

  static void SetFrontCambers(Car* car, float degrees);
  static void SetRearCambers(Car* car, float degrees);
  // 0 or less becomes 0.05 m. The rear one also sets every extra rear wheel.
  static void SetFrontSuspensionsDistances(Car* car, float metres);
  static void SetRearSuspensionsDistances(Car* car, float metres);
  // Spring (N/m) or damper (N·s/m) of a pair, the rest of the pair's spring read from its
  // left wheel.
  static void SetFrontSuspensionsSpringForce(Car* car, float spring);
  static void SetRearSuspensionsSpringForce(Car* car, float spring);
  static void SetFrontSuspensionsSpringDamper(Car* car, float damper);
  static void SetRearSuspensionsSpringDamper(Car* car, float damper);
  // Target position 1 − v, v clamped to 0..1 first; each wheel keeps its spring and damper.
  static void SetFrontSuspensionsTargetPos(Car* car, float v);
  static void SetRearSuspensionsTargetPos(Car* car, float v);
  static void SetAllSuspensionsTargetPos(Car* car, float v);

  static void SetMaximumSpeed(Car* car, float kmh);       // clamped to 10..300
  static void SetMaximumTorque(Car* car, float newtonMetres);  // clamped to 500..50000
  static void SetMaximumBrake(Car* car, float newtonMetres);   // clamped to 0..50000
  static void SetGearShiftingThreshold(Car* car, float threshold);
  static void SetClutchThreshold(Car* car, float inertia);
  static void SetDrivetrainMode(Car* car, Drivetrain mode);
  static void SetCounterSteering(Car* car, bool on);
  static void SetTurbo(Car* car, bool on);
  static void SetNOS(Car* car, bool on);
  static void SetRevLimiter(Car* car, bool on);
  static void SetClutchMargin(Car* car, bool on);
  static void SetSteeringSensitivity(Car* car, bool on);
  static void SetUseExhaustFlame(Car* car, bool on);
  // The garage's flame preview on every exhaust of the car.
  static void SetExhaustFlame(Car* car, bool on);
  static void SetABS(Car* car, bool on);
  static void SetTCS(Car* car, bool on);
  static void SetESP(Car* car, bool on);
  static void SetSH(Car* car, bool on);
  // Both steering-helper strengths, and the helper switched on.
  static void SetSHStrength(Car* car, float strength);
  // Every head light of the car: its light and its lamp's glow.
  static void SetHeadlightsColor(Car* car, const engine::Color& color);
  // Start colour of every ground particle system of every wheel, each keeping its alpha.
  // The int is not used.
  static void SetSmokeColor(Car* car, int unused, const engine::Color& color);
  static void SetSmokeParticle(Car* car, bool on);
  static void Repair(Car* car);
  // The automatic gearbox of every car (the shared settings asset); needs no car.
  static void SetTransmission(bool automatic);

  // Replaces every wheel's model by a copy of `wheel` (mirrored on right-hand wheels). The
  // copy made by an earlier call is destroyed, so changes do not pile up.
  static void ChangeWheels(Car* car, const engine::GameObject& wheel);

  // The drivetrain's saved name, and the mode of a saved name (all four are known).
  static const char* DrivetrainName(Drivetrain mode);
  static bool DrivetrainFromName(const std::string& name, Drivetrain& mode);

  static void SaveStats(Car* car);
  // Each saved value through its operation (so its rule applies); missing ones keep the
  // current value.
  static void LoadStats(Car* car);
  // Copies every tuning value of `defaults` into car, then saves car's.
  static void ResetStats(Car* car, const Car* defaults);
};

}  // namespace game
