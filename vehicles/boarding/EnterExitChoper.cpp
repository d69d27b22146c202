/*
 * Fills in the helicopter's part of the boarding cycle. BoardingZone calls SwitchVehicle before
 * seating or unseating the pilot, and PinToSeat once the pilot is in the seat.
 */
#include "vehicles/boarding/EnterExitChoper.h"

#include "character/ik/PlayerInDriveIK.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/boarding/EnterChoperButton.h"
#include "vehicles/flight/HelicopterController.h"

namespace game {

void EnterExitChoper::HandButton(engine::GameObject& button) {
  if (auto* b = button.GetComponent<EnterChoperButton>()) {
    b->Controller = this;
    // The same button type serves the tank, so the text is set along with the zone; otherwise a
    // press could still go to the tank.
    b->WhatVhicle = "chopper";
  }
}

void EnterExitChoper::SwitchVehicle(bool boarded) {
  boarding::Show(BlobShadowPlayer.Get(), !boarded);
  auto* heli = GetComponent<HelicopterController>();
  ControlPanel* input = ChopperInput.Get();
  if (boarded) {
    FollowWithFlightCamera(Choper_Camera.Get(), DistanceCamera, HeightCamera);
    if (input != nullptr) input->SetEnabled(true);
    if (heli != nullptr) heli->SetEnabled(true);
  } else {
    if (heli != nullptr) {
      // Zeroed before disabling, so the controller isn't switched off with the last flight's force
      // still set.
      heli->SetEngineForce(0);
      heli->SetEnabled(false);
    }
    if (input != nullptr) input->SetEnabled(false);
  }
  boarding::Show(PlayerSitObject.Get(), boarded);
}

void EnterExitChoper::PinToSeat(engine::GameObject& character) {
  if (auto* ik = character.GetComponent<PlayerInDriveIK>()) ik->IKPoints = {SPINE, RH, LH, RF, LF};
}

}  // namespace game
