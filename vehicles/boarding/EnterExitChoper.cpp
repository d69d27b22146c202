#include "vehicles/boarding/EnterExitChoper.h"

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "character/ik/PlayerInDriveIK.h"
#include "engine/physics/Collider.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/boarding/EnterChoperButton.h"
#include "vehicles/flight/ChopperCamera.h"
#include "vehicles/flight/HelicopterController.h"

namespace game {

namespace {
constexpr float kSeatedScale = 1.1f;

bool IsCharacter(const engine::Collider& other) {
  return other.gameObject().GetComponent<ThirdPersonController>() != nullptr;
}
}  // namespace

void EnterExitChoper::SetButtonController(engine::GameObject* button) {
  if (auto* b = button ? button->GetComponent<EnterChoperButton>() : nullptr) {
    b->Controller = this;
    b->WhatVhicle = "chopper";
  }
}

void EnterExitChoper::OnTriggerEnter(engine::Collider& other) {
  if (!IsCharacter(other) || flown_) return;
  boarding::Show(ChoperEnterButton.Get(), true);
  SetButtonController(ChoperEnterButton.Get());
}

void EnterExitChoper::OnTriggerExit(engine::Collider& other) {
  if (IsCharacter(other)) boarding::Show(ChoperEnterButton.Get(), false);
}

void EnterExitChoper::Update() {
  if (!flown_) {
    if (const auto* canvas = Zelmar.Get(); canvas != nullptr && canvas->InOtherVehicle())
      boarding::Show(ChoperEnterButton.Get(), false);
    return;
  }
  const engine::GameObject* character = Player.Get();
  const PlayerAbillitys* abilities = character ? character->GetComponent<PlayerAbillitys>() : nullptr;
  if (abilities != nullptr && abilities->Health <= 0) ExitedChoper();
}

void EnterExitChoper::EntredChoper() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || flown_ || !boarding::MayBoard(*character, Zelmar.Get())) return;
  boarding::Show(BlobShadowPlayer.Get(), false);
  if (auto* camera = Choper_Camera ? Choper_Camera->GetComponent<ChopperCamera>() : nullptr) {
    camera->TPSDistance = DistanceCamera;
    camera->TPSHeight = HeightCamera;
    camera->SetTarget(&gameObject());
  }
  SetButtonController(ChoperExitButton.Get());
  if (ControlPanel* input = ChopperInput.Get()) input->SetEnabled(true);
  if (auto* heli = GetComponent<HelicopterController>()) heli->SetEnabled(true);
  boarding::Show(PlayerSitObject.Get(), true);
  boarding::Show(ChoperEnterButton.Get(), false);
  if (auto* canvas = Zelmar.Get()) canvas->EnteredChopper = true;
  flown_ = true;

  onFootScale_ = character->transform().LocalScale();
  boarding::Seat(*character, transform());
  auto* ik = character->GetComponent<PlayerInDriveIK>();
  boarding::SwapToSeated(*character, ik, ik ? ik->DrivingAnimator : engine::AssetRef<engine::AnimatorController>{});
  if (ik != nullptr) ik->IKPoints = {SPINE, RH, LH, RF, LF};
  character->transform().SetLocalScale(engine::Vec3(kSeatedScale));
  for (const auto* hidden : {&Dravik_UI, &Dravik_Camera, &Tps_UI, &Tps_Camera}) boarding::Show(hidden->Get(), false);
  boarding::Show(Choper_Ui.Get(), true);
  boarding::Show(Choper_Camera.Get(), true);
}

void EnterExitChoper::ExitedChoper() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || !flown_) return;
  boarding::Show(BlobShadowPlayer.Get(), true);
  if (auto* heli = GetComponent<HelicopterController>()) {
    heli->SetEngineForce(0);
    heli->SetEnabled(false);
  }
  if (ControlPanel* input = ChopperInput.Get()) input->SetEnabled(false);
  boarding::Show(PlayerSitObject.Get(), false);
  boarding::Show(ChoperEnterButton.Get(), false);
  if (auto* canvas = Zelmar.Get()) canvas->EnteredChopper = false;
  flown_ = false;

  character->SetActive(true);
  boarding::Unseat(*character, transform(), GetOutPos.Get());
  auto* ik = character->GetComponent<PlayerInDriveIK>();
  boarding::SwapToFoot(*character, ik, ik ? ik->ThirdPersonAnimatorController : engine::AssetRef<engine::AnimatorController>{});
  character->transform().SetLocalScale(onFootScale_);
  boarding::Show(Dravik_UI.Get(), true);
  boarding::Show(Dravik_Camera.Get(), false);
  boarding::Show(Tps_UI.Get(), true);
  boarding::Show(Tps_Camera.Get(), true);
  boarding::Show(Choper_Ui.Get(), false);
  boarding::Show(Choper_Camera.Get(), false);
}

}  // namespace game
