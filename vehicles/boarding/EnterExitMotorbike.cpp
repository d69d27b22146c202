#include "vehicles/boarding/EnterExitMotorbike.h"

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/physics/Collider.h"
#include "vehicles/bike/BikeAnimation.h"
#include "vehicles/bike/BikeControl.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/boarding/EnterMotobikeButton.h"
#include "vehicles/flight/ChopperCamera.h"

namespace game {

namespace {
bool IsCharacter(const engine::Collider& other) {
  return other.gameObject().GetComponent<ThirdPersonController>() != nullptr;
}
}  // namespace

void EnterExitMotorbike::SetButtonController(engine::GameObject* button) {
  if (button == nullptr) return;
  if (auto* b = button->GetComponent<EnterMotobikeButton>()) b->Controller = this;
}

void EnterExitMotorbike::OnTriggerEnter(engine::Collider& other) {
  if (!IsCharacter(other)) return;
  boarding::Show(MotorbikeEnterButton.Get(), true);
  SetButtonController(MotorbikeEnterButton.Get());
}

void EnterExitMotorbike::OnTriggerExit(engine::Collider& other) {
  if (IsCharacter(other)) boarding::Show(MotorbikeEnterButton.Get(), false);
}

// A rider out of health is put off to die on foot: the exit button's death press, made
// here because that button hides while the bike moves.
void EnterExitMotorbike::Update() {
  if (!ridden_) {
    // Seated elsewhere, this bike's enter button is of no use and stays hidden.
    if (const auto* canvas = Zelmar.Get(); canvas != nullptr && canvas->InOtherVehicle())
      boarding::Show(MotorbikeEnterButton.Get(), false);
    return;
  }
  const engine::GameObject* character = Player.Get();
  const PlayerAbillitys* abilities = character ? character->GetComponent<PlayerAbillitys>() : nullptr;
  if (abilities == nullptr || abilities->Health > 0) return;
  EnterMotobikeButton* exit = MotorbikeExitButton ? MotorbikeExitButton->GetComponent<EnterMotobikeButton>() : nullptr;
  if (exit != nullptr) {
    exit->ExitWhenDie();
  } else {
    ExitedMotobike();
  }
}

void EnterExitMotorbike::EntredMotobike() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || !boarding::MayBoard(*character, Zelmar.Get())) return;
  boarding::Show(BlobShadowPlayer.Get(), false);
  // The follow rig keeps its full distance while riding: no pull-in at walls.
  if (auto* camera = Choper_Camera ? Choper_Camera->GetComponent<ChopperCamera>() : nullptr) {
    camera->useOcclusion = false;
    camera->TPSDistance = DistanceCamera;
    camera->TPSHeight = HeightCamera;
    camera->SetTarget(&gameObject());
  }
  SetButtonController(MotorbikeExitButton.Get());

  if (auto* bike = GetComponent<BikeControl>()) {
    bike->MarkBoarded();
    bike->activeControl = true;
    bike->SetEnabled(true);
  }
  boarding::Show(MotorbikeEnterButton.Get(), false);
  if (auto* canvas = Zelmar.Get()) canvas->EnteredMotobike = true;
  ridden_ = true;

  onFootScale_ = character->transform().LocalScale();
  boarding::Seat(*character, PlayerSitPos ? PlayerSitPos->transform() : transform());
  BikeAnimation* rider = character->GetComponent<BikeAnimation>();
  boarding::SwapToSeated(*character, rider, DrivingAnimator);
  if (rider != nullptr) {
    rider->IKPoints.rightHand = RH;
    rider->IKPoints.leftHand = LH;
    rider->IKPoints.rightFoot = RF;
    rider->IKPoints.leftFoot = LF;
  }
  for (const auto* hidden : {&Dravik_UI, &Dravik_Camera, &Tps_UI, &Tps_Camera}) boarding::Show(hidden->Get(), false);
  boarding::Show(Motorbike_Ui.Get(), true);
  boarding::Show(Choper_Camera.Get(), true);
}

void EnterExitMotorbike::ExitedMotobike() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || !ridden_) return;
  boarding::Show(BlobShadowPlayer.Get(), true);
  if (auto* camera = Choper_Camera ? Choper_Camera->GetComponent<ChopperCamera>() : nullptr) camera->useOcclusion = true;
  if (auto* bike = GetComponent<BikeControl>()) {
    bike->activeControl = false;
    bike->SetEnabled(false);
  }
  boarding::Show(MotorbikeEnterButton.Get(), false);
  if (auto* canvas = Zelmar.Get()) canvas->EnteredMotobike = false;
  ridden_ = false;

  character->SetActive(true);
  boarding::Unseat(*character, transform(), GetOutPos.Get());
  boarding::SwapToFoot(*character, character->GetComponent<BikeAnimation>(), ThirdPersonAnimatorController);
  character->transform().SetLocalScale(onFootScale_);
  boarding::Show(Dravik_UI.Get(), true);
  boarding::Show(Dravik_Camera.Get(), false);
  boarding::Show(Tps_UI.Get(), true);
  boarding::Show(Tps_Camera.Get(), true);
  boarding::Show(Motorbike_Ui.Get(), false);
  boarding::Show(Choper_Camera.Get(), false);
}

}  // namespace game
