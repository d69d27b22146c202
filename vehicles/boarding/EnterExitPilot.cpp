#include "vehicles/boarding/EnterExitPilot.h"

#include "character/ik/PlayerInDriveIK.h"
#include "vehicles/aircraft/PilotController.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/boarding/EnterPilotButton.h"

namespace game {

void EnterExitPilot::HandButton(engine::GameObject& button) {
  if (auto* b = button.GetComponent<EnterPilotButton>()) b->Controller = this;
}

// Only the body model hides in the cockpit; the character itself stays active.
void EnterExitPilot::ShowRider(engine::GameObject& character, bool shown) {
  if (engine::Transform* body = character.transform().Find("PlayerBase")) boarding::Show(&body->gameObject(), shown);
}

void EnterExitPilot::SwitchVehicle(bool boarded) {
  boarding::Show(BlobShadowPlayer.Get(), !boarded);
  if (boarded) FollowWithFlightCamera(Choper_Camera.Get(), DistanceCamera, HeightCamera);
  auto* pilot = GetComponent<PilotController>();
  if (pilot == nullptr) return;
  if (!boarded) {
    pilot->throttle = 0;
    if (pilot->Accselaration) pilot->Accselaration->SetValue(0);
  }
  pilot->SetEnabled(boarded);
}

// The cockpit holds the pilot whole: every point is the aircraft itself.
void EnterExitPilot::PinToSeat(engine::GameObject& character) {
  auto* ik = character.GetComponent<PlayerInDriveIK>();
  if (ik == nullptr) return;
  for (auto* point : {&ik->IKPoints._Spine, &ik->IKPoints.rightHand, &ik->IKPoints.leftHand, &ik->IKPoints.rightFoot,
                      &ik->IKPoints.leftFoot})
    *point = &gameObject();
}

// A pilot out of health is put down to die on foot, through the exit button's death press.
void EnterExitPilot::DieAtControls() {
  auto* exit = PilotExitButton ? PilotExitButton->GetComponent<EnterPilotButton>() : nullptr;
  if (exit != nullptr) {
    exit->ExitWhenDie();
  } else {
    ExitedPilot();
  }
}

}  // namespace game
