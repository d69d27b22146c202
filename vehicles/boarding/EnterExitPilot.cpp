#include "vehicles/boarding/EnterExitPilot.h"

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "character/ik/PlayerInDriveIK.h"
#include "engine/physics/Collider.h"
#include "vehicles/aircraft/PilotController.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/boarding/EnterPilotButton.h"
#include "vehicles/flight/ChopperCamera.h"

namespace game {

namespace {
bool IsCharacter(const engine::Collider& other) {
  return other.gameObject().GetComponent<ThirdPersonController>() != nullptr;
}
}  // namespace

void EnterExitPilot::SetButtonController(engine::GameObject* button) {
  if (button == nullptr) return;
  if (auto* b = button->GetComponent<EnterPilotButton>()) b->Controller = this;
}

void EnterExitPilot::ShowBody(engine::GameObject& character, bool shown) {
  if (engine::Transform* body = character.transform().Find("PlayerBase")) boarding::Show(&body->gameObject(), shown);
}

void EnterExitPilot::OnTriggerEnter(engine::Collider& other) {
  if (!IsCharacter(other)) return;
  boarding::Show(PilotEnterButton.Get(), true);
  SetButtonController(PilotEnterButton.Get());
}

void EnterExitPilot::OnTriggerExit(engine::Collider& other) {
  if (IsCharacter(other)) boarding::Show(PilotEnterButton.Get(), false);
}

// A pilot out of health is put down to die on foot, through the exit button's death press.
void EnterExitPilot::Update() {
  if (!flown_) {
    if (const auto* canvas = Zelmar.Get(); canvas != nullptr && canvas->InOtherVehicle())
      boarding::Show(PilotEnterButton.Get(), false);
    return;
  }
  const engine::GameObject* character = Player.Get();
  const PlayerAbillitys* abilities = character ? character->GetComponent<PlayerAbillitys>() : nullptr;
  if (abilities == nullptr || abilities->Health > 0) return;
  EnterPilotButton* exit = PilotExitButton ? PilotExitButton->GetComponent<EnterPilotButton>() : nullptr;
  if (exit != nullptr) {
    exit->ExitWhenDie();
  } else {
    ExitedPilot();
  }
}

void EnterExitPilot::EntredPilot() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || flown_ || !boarding::MayBoard(*character, Zelmar.Get())) return;
  boarding::Show(BlobShadowPlayer.Get(), false);
  ShowBody(*character, false);
  if (auto* camera = Choper_Camera ? Choper_Camera->GetComponent<ChopperCamera>() : nullptr) {
    camera->TPSDistance = DistanceCamera;
    camera->TPSHeight = HeightCamera;
    camera->SetTarget(&gameObject());
  }
  SetButtonController(PilotExitButton.Get());

  if (auto* pilot = GetComponent<PilotController>()) pilot->SetEnabled(true);
  boarding::Show(PilotEnterButton.Get(), false);
  if (auto* canvas = Zelmar.Get()) canvas->EnteredPilot = true;
  flown_ = true;

  onFootScale_ = character->transform().LocalScale();
  boarding::Seat(*character, transform());
  PlayerInDriveIK* seatIK = character->GetComponent<PlayerInDriveIK>();
  boarding::SwapToSeated(*character, seatIK, seatIK ? seatIK->DrivingAnimator : engine::AssetRef<engine::AnimatorController>());
  if (seatIK != nullptr) {
    for (auto* point : {&seatIK->IKPoints._Spine, &seatIK->IKPoints.rightHand, &seatIK->IKPoints.leftHand,
                        &seatIK->IKPoints.rightFoot, &seatIK->IKPoints.leftFoot})
      *point = &gameObject();
  }
  for (const auto* hidden : {&Dravik_UI, &Dravik_Camera, &Tps_UI, &Tps_Camera}) boarding::Show(hidden->Get(), false);
  boarding::Show(Pilot_Ui.Get(), true);
  boarding::Show(Choper_Camera.Get(), true);
}

void EnterExitPilot::ExitedPilot() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || !flown_) return;
  boarding::Show(BlobShadowPlayer.Get(), true);
  if (auto* pilot = GetComponent<PilotController>()) {
    pilot->throttle = 0;
    if (pilot->Accselaration) pilot->Accselaration->SetValue(0);
    pilot->SetEnabled(false);
  }
  boarding::Show(PilotEnterButton.Get(), false);
  if (auto* canvas = Zelmar.Get()) canvas->EnteredPilot = false;
  flown_ = false;

  ShowBody(*character, true);
  boarding::Unseat(*character, transform(), GetOutPos.Get());
  PlayerInDriveIK* seatIK = character->GetComponent<PlayerInDriveIK>();
  boarding::SwapToFoot(*character, seatIK,
                       seatIK ? seatIK->ThirdPersonAnimatorController : engine::AssetRef<engine::AnimatorController>());
  character->transform().SetLocalScale(onFootScale_);
  boarding::Show(Dravik_UI.Get(), true);
  boarding::Show(Dravik_Camera.Get(), false);
  boarding::Show(Tps_UI.Get(), true);
  boarding::Show(Tps_Camera.Get(), true);
  boarding::Show(Pilot_Ui.Get(), false);
  boarding::Show(Choper_Camera.Get(), false);
}

}  // namespace game
