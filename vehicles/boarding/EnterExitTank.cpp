#include "vehicles/boarding/EnterExitTank.h"

#include "character/ik/PlayerInDriveIK.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/boarding/EnterChoperButton.h"
#include "vehicles/tank/Tormund_MainCamera.h"
#include "vehicles/tank/Tormund_TankController.h"
#include "vehicles/tankgun/Tormund_TankGunController.h"

namespace game {

// The body is the child "PlayerBase"; a character without one hides all it shows of itself,
// skeleton too, whose bone colliders would otherwise ride inside the hull and hold it back.
void EnterExitTank::ShowRider(engine::GameObject& character, bool shown) {
  if (shown) {
    for (const auto& part : hiddenBody_) boarding::Show(part.Get(), true);
    hiddenBody_.clear();
    return;
  }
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

void EnterExitTank::HandButton(engine::GameObject& button) {
  if (auto* b = button.GetComponent<EnterChoperButton>()) {
    b->WhatVhicle = "tank";
    b->EnterTank = this;
  }
}

void EnterExitTank::SwitchVehicle(bool boarded) {
  if (auto* tank = GetComponent<Tormund_TankController>()) tank->SetEnabled(boarded);
  if (auto* gun = GetComponent<Tormund_TankGunController>()) gun->SetEnabled(boarded);
}

void EnterExitTank::PinToSeat(engine::GameObject& character) {
  if (auto* ik = character.GetComponent<PlayerInDriveIK>()) ik->IKPoints = {SPINE, RH, LH, RF, LF};
}

// The tank's camera follows the tank it was shown for.
void EnterExitTank::CameraShown() {
  if (auto* camera = Tank_Camera ? Tank_Camera->GetComponent<Tormund_MainCamera>() : nullptr)
    camera->SetTarget(gameObject());
}

bool EnterExitTank::TryExit() {
  const auto* tank = GetComponent<Tormund_TankController>();
  if (!Occupied() || (tank != nullptr && tank->speed >= kExitSpeed)) return false;
  ExitedTank();
  return true;
}

}  // namespace game
