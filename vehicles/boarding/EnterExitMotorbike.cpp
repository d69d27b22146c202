#include "vehicles/boarding/EnterExitMotorbike.h"

#include "vehicles/bike/BikeAnimation.h"
#include "vehicles/bike/BikeControl.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/boarding/EnterMotobikeButton.h"
#include "vehicles/flight/ChopperCamera.h"

namespace game {

void EnterExitMotorbike::HandButton(engine::GameObject& button) {
  if (auto* b = button.GetComponent<EnterMotobikeButton>()) b->Controller = this;
}

// The rider sits on the saddle point, held by its bike animation, with the zone's own
// animator controllers.
BoardingZone::Seating EnterExitMotorbike::SeatingOf(engine::GameObject& character) {
  return {PlayerSitPos ? &PlayerSitPos->transform() : &transform(), character.GetComponent<BikeAnimation>(),
          DrivingAnimator, ThirdPersonAnimatorController};
}

void EnterExitMotorbike::SwitchVehicle(bool boarded) {
  boarding::Show(BlobShadowPlayer.Get(), !boarded);
  auto* bike = GetComponent<BikeControl>();
  if (boarded) {
    // No pull-in at walls while riding.
    if (auto* camera = FollowWithFlightCamera(Choper_Camera.Get(), DistanceCamera, HeightCamera))
      camera->useOcclusion = false;
    if (bike != nullptr) bike->MarkBoarded();
  } else if (auto* camera = Choper_Camera ? Choper_Camera->GetComponent<ChopperCamera>() : nullptr) {
    camera->useOcclusion = true;
  }
  if (bike != nullptr) {
    bike->activeControl = boarded;
    bike->SetEnabled(boarded);
  }
}

void EnterExitMotorbike::PinToSeat(engine::GameObject& character) {
  if (auto* rider = character.GetComponent<BikeAnimation>()) {
    rider->IKPoints.rightHand = RH;
    rider->IKPoints.leftHand = LH;
    rider->IKPoints.rightFoot = RF;
    rider->IKPoints.leftFoot = LF;
  }
}

// A rider out of health is put off to die on foot: the exit button's death press, made
// here because that button hides while the bike moves.
void EnterExitMotorbike::DieAtControls() {
  auto* exit = MotorbikeExitButton ? MotorbikeExitButton->GetComponent<EnterMotobikeButton>() : nullptr;
  if (exit != nullptr) {
    exit->ExitWhenDie();
  } else {
    ExitedMotobike();
  }
}

}  // namespace game
