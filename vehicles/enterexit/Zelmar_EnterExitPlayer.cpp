/*
 * Turns a character's wish to board or leave a car into static events and seats nobody itself.
 * GetOut works from inVehicle, which GetIn does not fill: whoever handles the entering event has
 * to set it.
 */
#include "vehicles/enterexit/Zelmar_EnterExitPlayer.h"

#include "vehicles/enterexit/Zelmar_EnterExitSettings.h"
#include "vehicles/enterexit/Zelmar_EnterExitVehicle.h"

namespace game {

void Zelmar_EnterExitPlayer::Fields(engine::FieldVisitor& v) {
  FIELD(v, isTPSController);
  FIELD(v, rayHeight);
  FIELD(v, canControl);
  FIELD(v, targetVehicle);
  FIELD(v, playerStartsAsInVehicle);
  FIELD(v, inVehicle);
  FIELD(v, characterCamera);
}

void Zelmar_EnterExitPlayer::Awake() {
  // Without the flag, a car stored in the field would count as sat in and GetOut would act on it.
  if (!playerStartsAsInVehicle) inVehicle = nullptr;
  if (!isTPSController) characterCamera = GetComponentInChildren<engine::Camera>();
}

void Zelmar_EnterExitPlayer::OnEnable() {
  OnZelmarPlayerSpawned.Invoke(this);
  if (playerStartsAsInVehicle) StartCoroutine(StartInVehicle());
}

void Zelmar_EnterExitPlayer::OnDestroy() { OnZelmarPlayerDestroyed.Invoke(this); }

engine::Routine Zelmar_EnterExitPlayer::StartInVehicle() {
  // Raised straight from OnEnable, the event would miss listeners that subscribe later in the same
  // start-up.
  co_await engine::NextFixedStep();
  GetIn(inVehicle.Get());
}

void Zelmar_EnterExitPlayer::GetIn(Zelmar_EnterExitVehicle* vehicle) { OnZelmarPlayerEnteredAVehicle.Invoke(this, vehicle); }

void Zelmar_EnterExitPlayer::GetOut() {
  Zelmar_EnterExitVehicle* vehicle = inVehicle.Get();
  // At a limit of 20, a car doing exactly 20 km/h can be left and one doing 21 cannot.
  if (vehicle == nullptr || vehicle->speed > Zelmar_EnterExitSettings::Instance().enterExitSpeedLimit) return;
  OnZelmarPlayerExitedFromAVehicle.Invoke(this, vehicle);
}

}  // namespace game
