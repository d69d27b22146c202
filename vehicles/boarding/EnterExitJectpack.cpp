/*
 * Fills in the jetpack's part of the boarding cycle: one pass of SwitchVehicle turns the stand,
 * flames, input and controller over together.
 */
#include "vehicles/boarding/EnterExitJectpack.h"

#include "character/ik/PlayerInDriveIK.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/flight/JetpackController.h"

namespace game {

void EnterExitJectpack::SwitchVehicle(bool boarded) {
  boarding::Show(Holder.Get(), !boarded);
  for (engine::ParticleSystem* flame : {RocketFireLeft.Get(), RocketFireRight.Get()}) {
    if (flame == nullptr) continue;
    if (boarded) {
      flame->Play();
    } else {
      flame->Stop();
    }
  }
  // Nothing is undone on leaving, since Leave hides the rig itself.
  if (boarded) FollowWithFlightCamera(Choper_Camera.Get(), DistanceCamera, HeightCamera);
  if (ControlPanel* input = ChopperInput.Get()) input->SetEnabled(boarded);
  if (auto* jetpack = GetComponent<JetpackController>()) jetpack->SetEnabled(boarded);
}

void EnterExitJectpack::PinToSeat(engine::GameObject& character) {
  // The IK belongs to the character, so each boarding overwrites the points another vehicle may
  // have left.
  if (auto* ik = character.GetComponent<PlayerInDriveIK>()) ik->IKPoints = {SPINE, RH, LH, RF, LF};
}

}  // namespace game
