#include "vehicles/boarding/EnterExitTank.h"

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "character/ik/PlayerInDriveIK.h"
#include "engine/physics/Collider.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/boarding/EnterChoperButton.h"
#include "vehicles/tank/Tormund_MainCamera.h"
#include "vehicles/tank/Tormund_TankController.h"
#include "vehicles/tankgun/Tormund_TankGunController.h"

namespace game {

namespace {
constexpr float kSeatedScale = 1.1f;

bool IsCharacter(const engine::Collider& other) {
  return other.gameObject().GetComponent<ThirdPersonController>() != nullptr;
}
}  // namespace

// The body is the child "PlayerBase"; a character without one hides all it shows of itself,
// skeleton too, whose bone colliders would otherwise ride inside the hull and hold it back.
void EnterExitTank::HideBody(engine::GameObject& character) {
  hiddenBody_.clear();
  if (engine::Transform* body = character.transform().Find("PlayerBase")) {
    hiddenBody_.emplace_back(&body->gameObject());
  } else {
    for (engine::Transform* child : character.transform().Children()) {
      engine::GameObject& part = child->gameObject();
      if (part.ActiveSelf()) hiddenBody_.emplace_back(&part);
    }
  }
  for (const auto& part : hiddenBody_) boarding::Show(part.Get(), false);
}

void EnterExitTank::ShowBody() {
  for (const auto& part : hiddenBody_) boarding::Show(part.Get(), true);
  hiddenBody_.clear();
}

void EnterExitTank::SetButtonVehicle(engine::GameObject* button) {
  if (button == nullptr) return;
  if (auto* b = button->GetComponent<EnterChoperButton>()) {
    b->WhatVhicle = "tank";
    b->EnterTank = this;
  }
}

void EnterExitTank::OnTriggerEnter(engine::Collider& other) {
  if (!IsCharacter(other) || occupied_) return;
  boarding::Show(TankEnterButton.Get(), true);
  SetButtonVehicle(TankEnterButton.Get());
}

void EnterExitTank::OnTriggerExit(engine::Collider& other) {
  if (IsCharacter(other)) boarding::Show(TankEnterButton.Get(), false);
}

// A crew member out of health is put out to die on foot, once the tank allows it.
void EnterExitTank::Update() {
  if (!occupied_) {
    if (const auto* canvas = Zelmar.Get(); canvas != nullptr && canvas->InOtherVehicle())
      boarding::Show(TankEnterButton.Get(), false);
    return;
  }
  const engine::GameObject* character = Player.Get();
  const PlayerAbillitys* abilities = character ? character->GetComponent<PlayerAbillitys>() : nullptr;
  if (abilities != nullptr && abilities->Health <= 0) TryExit();
}

void EnterExitTank::SwitchControllers(bool on) {
  if (auto* tank = GetComponent<Tormund_TankController>()) tank->SetEnabled(on);
  if (auto* gun = GetComponent<Tormund_TankGunController>()) gun->SetEnabled(on);
}

void EnterExitTank::EntredTank() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || occupied_ || !boarding::MayBoard(*character, Zelmar.Get())) return;
  HideBody(*character);
  SwitchControllers(true);
  boarding::Show(TankEnterButton.Get(), false);
  if (auto* canvas = Zelmar.Get()) canvas->EnteredTank = true;
  occupied_ = true;

  onFootScale_ = character->transform().LocalScale();
  boarding::Seat(*character, transform());
  PlayerInDriveIK* seatIK = character->GetComponent<PlayerInDriveIK>();
  boarding::SwapToSeated(*character, seatIK, seatIK ? seatIK->DrivingAnimator : engine::AssetRef<engine::AnimatorController>{});
  if (seatIK != nullptr) {
    seatIK->IKPoints.rightHand = RH;
    seatIK->IKPoints.leftHand = LH;
    seatIK->IKPoints._Spine = SPINE;
    seatIK->IKPoints.rightFoot = RF;
    seatIK->IKPoints.leftFoot = LF;
  }
  character->transform().SetLocalScale(engine::Vec3(kSeatedScale));
  SetButtonVehicle(TankExitButton.Get());
  for (const auto* hidden : {&Dravik_UI, &Dravik_Camera, &Tps_UI, &Tps_Camera}) boarding::Show(hidden->Get(), false);
  boarding::Show(Tank_Ui.Get(), true);
  boarding::Show(Tank_Camera.Get(), true);
  // The tank's camera follows the tank it was shown for.
  if (auto* camera = Tank_Camera ? Tank_Camera->GetComponent<Tormund_MainCamera>() : nullptr)
    camera->SetTarget(gameObject());
}

bool EnterExitTank::TryExit() {
  const auto* tank = GetComponent<Tormund_TankController>();
  if (!occupied_ || (tank != nullptr && tank->speed >= kExitSpeed)) return false;
  ExitedTank();
  return true;
}

void EnterExitTank::ExitedTank() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || !occupied_) return;
  SwitchControllers(false);
  boarding::Show(TankEnterButton.Get(), false);
  if (auto* canvas = Zelmar.Get()) canvas->EnteredTank = false;
  occupied_ = false;

  ShowBody();
  boarding::Unseat(*character, transform(), GetOutPos.Get());
  PlayerInDriveIK* seatIK = character->GetComponent<PlayerInDriveIK>();
  boarding::SwapToFoot(*character, seatIK,
                       seatIK ? seatIK->ThirdPersonAnimatorController : engine::AssetRef<engine::AnimatorController>{});
  character->transform().SetLocalScale(onFootScale_);
  boarding::Show(Dravik_UI.Get(), true);
  boarding::Show(Dravik_Camera.Get(), false);
  boarding::Show(Tps_UI.Get(), true);
  boarding::Show(Tps_Camera.Get(), true);
  boarding::Show(Tank_Ui.Get(), false);
  boarding::Show(Tank_Camera.Get(), false);
}

}  // namespace game
