/*
 * Moves the player car's suspension while a button is held. Buttons join and leave a shared list;
 * Update polls their flags and runs at most one step per frame. Each step gets the looks from
 * StepTarget, eases the stored front or rear setting towards a limit and hands it to the looks,
 * which set the wheels. The stored settings must be taken from the car before the first step, or
 * the suspension would jump.
 */
#include "garage/gadgets/PenomaticHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Button.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/gadgets/CarOptions.h"
#include "garage/gadgets/PenoButtonPressHandler.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"

namespace game {

namespace {
// The looks scale the built distance by setting / 0.5, so 1.5 ends at three times the built
// distance and 0.1 at a fifth of it.
constexpr float kHighest = 1.5f;  // m
constexpr float kLowest = 0.1f;   // m

// A missing wheel or collider reads as 0.
float Distance(const engine::Ref<Dravik_WheelCollider>& wheel) {
  engine::WheelCollider* collider = wheel ? wheel->wheelCollider() : nullptr;
  return collider != nullptr ? collider->suspensionDistance : 0.f;
}
}  // namespace

void PenomaticHandler::Fields(engine::FieldVisitor& v) {
  FIELD(v, ChargePenoPanel);
  FIELD(v, OpenAndClosePeno);
  FIELD(v, PenoHandler);
  FIELD(v, PenoLeftCharge);
  FIELD(v, playerCar);
  FIELD(v, panelClosed);
  FIELD(v, moveSpeed);
  FIELD(v, FrontSuspenion);
  FIELD(v, RearSuspenion);
  FIELD(v, penoCharge);
}

void PenomaticHandler::Start() {
  penoCharge = 1;
  ChangeCharge();
  // Must match the panel's real state, as the first click opens it by this flag.
  panelClosed = true;
  if (OpenAndClosePeno) {
    if (auto* button = OpenAndClosePeno->GetComponent<engine::Button>()) button->onClick.AddListener([this] { OpenAndClose(); });
  }
  StartCoroutine(TakeCar());
}

engine::Routine PenomaticHandler::TakeCar() {
  co_await engine::WaitSeconds(2.f);
  TakeCarNow();
}

// Returns false and leaves the stored settings alone when there is no player car, so it can be
// tried again later.
bool PenomaticHandler::TakeCarNow() {
  Dravik_CarControllerV3* car = CarOptions::PlayerCar();
  if (car == nullptr) return false;
  playerCar = car;
  // The looks take the axles' settings relative to the car as built; without looks the
  // distances are the wheels' own.
  if (Customizeation_V3* looks = CarOptions::Looks(car)) {
    // A car at its built height starts at 0.5, the neutral setting.
    FrontSuspenion = looks->FrontSuspensionSetting();
    RearSuspenion = looks->RearSuspensionSetting();
  } else {
    FrontSuspenion = Distance(car->FrontLeftWheelCollider);
    RearSuspenion = Distance(car->RearLeftWheelCollider);
  }
  return true;
}

void PenomaticHandler::Join(PenoButtonPressHandler& button) { buttons_.emplace_back(&button); }
void PenomaticHandler::Leave(PenoButtonPressHandler& button) {
  // Also drops entries whose button no longer exists.
  std::erase_if(buttons_, [&button](const auto& b) { return !b || b.Get() == &button; });
}

void PenomaticHandler::OpenAndClose() {
  // The flag is used before it flips: closed (true) activates the panel, then becomes false.
  if (PenoHandler) PenoHandler->SetActive(panelClosed);
  panelClosed = !panelClosed;
}

void PenomaticHandler::ChangeCharge() {
  if (PenoLeftCharge) PenoLeftCharge->SetFillAmount(penoCharge);
}

// The gate of every step: null means no movement this frame, because the charge is used up, no car
// is found or the car has no looks.
Customizeation_V3* PenomaticHandler::StepTarget() {
  if (penoCharge <= 0) {
    if (ChargePenoPanel) ChargePenoPanel->SetActive(true);
    return nullptr;
  }
  ChangeCharge();
  // The 2 s start found no car (the player was on foot): the first press takes it.
  if (!playerCar && !TakeCarNow()) return nullptr;
  return CarOptions::Looks(playerCar.Get());
}

void PenomaticHandler::FrontUpPressed() {
  if (Customizeation_V3* looks = StepTarget()) {
    // Covers a fraction of the remaining gap, so the movement slows near the limit. With moveSpeed
    // 1 and 0.02 s frames, 0.5 goes to 0.52, then to 0.5396.
    FrontSuspenion = engine::math::Lerp(FrontSuspenion, kHighest, moveSpeed * engine::Time::DeltaTime());
    looks->ChangeFrontSuspension(FrontSuspenion);
  }
}

void PenomaticHandler::FrontDownPressed() {
  if (Customizeation_V3* looks = StepTarget()) {
    FrontSuspenion = engine::math::Lerp(FrontSuspenion, kLowest, moveSpeed * engine::Time::DeltaTime());
    looks->ChangeFrontSuspension(FrontSuspenion);
  }
}

void PenomaticHandler::RearUpPressed() {
  if (Customizeation_V3* looks = StepTarget()) {
    RearSuspenion = engine::math::Lerp(RearSuspenion, kHighest, moveSpeed * engine::Time::DeltaTime());
    looks->ChangeRearSuspension(RearSuspenion);
  }
}

void PenomaticHandler::RearDownPressed() {
  if (Customizeation_V3* looks = StepTarget()) {
    RearSuspenion = engine::math::Lerp(RearSuspenion, kLowest, moveSpeed * engine::Time::DeltaTime());
    looks->ChangeRearSuspension(RearSuspenion);
  }
}

void PenomaticHandler::BothUpPressed() {
  if (Customizeation_V3* looks = StepTarget()) {
    // Starts from the rear setting alone, so the front axle takes the rear's value at once: front
    // 1.0 and rear 0.5 both become 0.52 at the same speed and frame time.
    const float v = engine::math::Lerp(RearSuspenion, kHighest, moveSpeed * engine::Time::DeltaTime());
    FrontSuspenion = RearSuspenion = v;
    looks->ChangeRearSuspension(v);
    looks->ChangeFrontSuspension(v);
  }
}

void PenomaticHandler::BothDownPressed() {
  if (Customizeation_V3* looks = StepTarget()) {
    const float v = engine::math::Lerp(RearSuspenion, kLowest, moveSpeed * engine::Time::DeltaTime());
    FrontSuspenion = RearSuspenion = v;
    looks->ChangeRearSuspension(v);
    looks->ChangeFrontSuspension(v);
  }
}

void PenomaticHandler::Update() {
  // True when at least one joined button has the given flag set; empty references are skipped.
  const auto any = [this](bool PenoButtonPressHandler::*flag) {
    return std::any_of(buttons_.begin(), buttons_.end(), [flag](const auto& b) { return b && (*b).*flag; });
  };
  // The order is the priority when several buttons are held: front before rear, single axles
  // before both. Up wins over down on a single axle, but down wins for both together.
  if (any(&PenoButtonPressHandler::frontUpHeld)) {
    FrontUpPressed();
  } else if (any(&PenoButtonPressHandler::frontDownHeld)) {
    FrontDownPressed();
  } else if (any(&PenoButtonPressHandler::rearUpHeld)) {
    RearUpPressed();
  } else if (any(&PenoButtonPressHandler::rearDownHeld)) {
    RearDownPressed();
  } else if (any(&PenoButtonPressHandler::bothDownHeld)) {
    BothDownPressed();
  } else if (any(&PenoButtonPressHandler::bothUpHeld)) {
    BothUpPressed();
  }
}

}  // namespace game
