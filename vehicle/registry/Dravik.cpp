/*
 * Holds no state of its own: registration and recording go to the Dravik_SceneManager singleton,
 * control and engine calls act on the car passed in, and the mobile controller choice is written
 * to the shared settings. SpawnDravik combines these in a fixed order: copy, activate, set
 * control, register, then engine.
 */
#include "vehicle/registry/Dravik.h"

#include "engine/core/Instantiate.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_Recorder.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

Dravik_CarControllerV3* Dravik::SpawnDravik(const Dravik_CarControllerV3& carTemplate, const engine::Vec3& position,
                                            const engine::Quat& rotation, bool registerAsPlayerVehicle,
                                            bool isControllable, bool isEngineRunning) {
  Dravik_CarControllerV3* car = engine::Instantiate(carTemplate, position, rotation);
  if (car == nullptr) return nullptr;
  // The copy is activated explicitly, so an inactive template still yields a live car.
  car->gameObject().SetActive(true);
  car->canControl = isControllable;
  if (registerAsPlayerVehicle) Dravik_SceneManager::Instance()->RegisterPlayer(car);
  // Comes after registration so that the engine state asked for here is applied last.
  if (isEngineRunning) {
    car->StartEngine(true);
  } else {
    car->KillEngine();
  }
  return car;
}

void Dravik::RegisterPlayerVehicle(Dravik_CarControllerV3* car) { Dravik_SceneManager::Instance()->RegisterPlayer(car); }

void Dravik::RegisterPlayerVehicle(Dravik_CarControllerV3* car, bool isControllable) {
  Dravik_SceneManager::Instance()->RegisterPlayer(car, isControllable);
}

void Dravik::RegisterPlayerVehicle(Dravik_CarControllerV3* car, bool isControllable, bool engineState) {
  Dravik_SceneManager::Instance()->RegisterPlayer(car, isControllable, engineState);
}

void Dravik::DeRegisterPlayerVehicle() { Dravik_SceneManager::Instance()->DeRegisterPlayer(); }

void Dravik::SetControl(Dravik_CarControllerV3* car, bool isControllable) {
  // A null car is ignored, as it is in SetEngine.
  if (car != nullptr) car->canControl = isControllable;
}

void Dravik::SetEngine(Dravik_CarControllerV3* car, bool engineState) {
  if (car != nullptr) car->SetEngine(engineState);
}

void Dravik::SetMobileController(Dravik_Settings::MobileController type) {
  if (Dravik_Settings* settings = Dravik_Settings::Instance()) settings->mobileController = type;
}

// Calling this during a recording ends it. During a replay it stops the replay and starts a new
// take, which discards the old frames.
void Dravik::StartStopRecord() { Dravik_SceneManager::Instance()->Recorder().Record(); }

void Dravik::StartStopReplay() { Dravik_SceneManager::Instance()->Recorder().Play(); }

void Dravik::StopRecordReplay() { Dravik_SceneManager::Instance()->Recorder().Stop(); }

}  // namespace game
