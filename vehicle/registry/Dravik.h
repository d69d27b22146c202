#pragma once
// The vehicle package's static entry points: spawning cars, making one the player's,
// control and engine switches.
#include "engine/core/Math.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

class Dravik_CarControllerV3;

class Dravik {
 public:
  // A live copy of the car template, active, with control as given; registered as the
  // player's when asked; its engine running at once (no start routine) or off.
  static Dravik_CarControllerV3* SpawnDravik(const Dravik_CarControllerV3& carTemplate, const engine::Vec3& position,
                                             const engine::Quat& rotation, bool registerAsPlayerVehicle,
                                             bool isControllable, bool isEngineRunning);
  static void RegisterPlayerVehicle(Dravik_CarControllerV3* car);
  static void RegisterPlayerVehicle(Dravik_CarControllerV3* car, bool isControllable);
  static void RegisterPlayerVehicle(Dravik_CarControllerV3* car, bool isControllable, bool engineState);
  static void DeRegisterPlayerVehicle();
  static void SetControl(Dravik_CarControllerV3* car, bool isControllable);
  // The delayed start with its sound, or an immediate stop.
  static void SetEngine(Dravik_CarControllerV3* car, bool engineState);
  static void SetMobileController(Dravik_Settings::MobileController type);
  // The registry's drive recorder, working on the player's car: recording on or off,
  // replay on or off, and back to neither.
  static void StartStopRecord();
  static void StartStopReplay();
  static void StopRecordReplay();
};

}  // namespace game
