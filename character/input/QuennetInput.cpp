/*
 * Answers queries for axes and buttons by number from the values the registered QuennetInputSystem
 * last merged. Each query looks the system up afresh and keeps no state here, so repeated reads
 * agree until that system's next Update. The button queries share one mapping from number to
 * states and differ only in the state they pick.
 */
#include "character/input/QuennetInput.h"

#include "engine/core/Runtime.h"

namespace game {
namespace {

// The three states of one button: held, went down, went up.
struct ButtonStates {
  // States fills these by position, so the order must stay held, down, up.
  bool held, down, up;
};

ButtonStates States(const QuennetInputSystem& s, int button) {
  switch (button) {
    case QuennetInput::ShotButton: return {s.PressedShooting, s.PressedShootingDown, s.PressedShootingUp};
    case QuennetInput::JumpButton: return {s.PressedJump, s.PressedJumpDown, s.PressedJumpUp};
    case QuennetInput::RunButton: return {s.PressedRun, s.PressedRunDown, s.PressedRunUp};
    case QuennetInput::RollButton: return {s.PressedRoll, s.PressedRollDown, s.PressedRollUp};
    case QuennetInput::CrouchButton: return {s.PressedCrouch, s.PressedCrouchDown, s.PressedCrouchUp};
    case QuennetInput::AmingButton: return {s.Aim.held, s.Aim.down, s.Aim.up};
    case QuennetInput::ReloadButton: return {s.Reload.held, s.Reload.down, s.Reload.up};
    case QuennetInput::PickupButton: return {s.Pickup.held, s.Pickup.down, s.Pickup.up};
    case QuennetInput::NextWeaponButton: return {s.NextWeapon.held, s.NextWeapon.down, s.NextWeapon.up};
    case QuennetInput::PreviousWeaponButton: return {s.PreviousWeapon.held, s.PreviousWeapon.down, s.PreviousWeapon.up};
    case QuennetInput::EnterVehicleButton: return {s.EnterVehicle.held, s.EnterVehicle.down, s.EnterVehicle.up};
    // An unknown number reads as a button that is never pressed.
    default: return {false, false, false};
  }
}

}  // namespace

// Yields null both without a current runtime and without a registered system, so callers must test
// the result. It isn't cached, since a system leaves the registry when it is disabled.
QuennetInputSystem* QuennetInput::FindInputSystem() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  return runtime ? runtime->Registered().First<QuennetInputSystem>() : nullptr;
}

float QuennetInput::GetAxis(int axis) {
  const QuennetInputSystem* s = FindInputSystem();
  if (s == nullptr) return 0;
  // Unlike buttons, the axes have no down or up state, so the value is returned as merged.
  switch (axis) {
    case MoveHorizontal: return s->MoveHorizontal;
    case MoveVertical: return s->MoveVertical;
    case RotateHorizontal: return s->RotateHorizontal;
    case RotateVertical: return s->RotateVertical;
    default: return 0;
  }
}

bool QuennetInput::GetButton(int button) {
  const QuennetInputSystem* s = FindInputSystem();
  return s != nullptr && States(*s, button).held;
}

bool QuennetInput::GetButtonDown(int button) {
  const QuennetInputSystem* s = FindInputSystem();
  return s != nullptr && States(*s, button).down;
}

bool QuennetInput::GetButtonUp(int button) {
  const QuennetInputSystem* s = FindInputSystem();
  return s != nullptr && States(*s, button).up;
}

}  // namespace game
