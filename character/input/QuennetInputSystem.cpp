/*
 * Samples the engine's input and the on-screen widgets in Update and stores the result in public
 * fields, which QuennetInput reads through the runtime's registry. Enabling the component
 * registers it and disabling removes it. Most on-foot buttons accept either source, while shooting
 * and looking choose theirs by the game's IsMobile flag.
 */
#include "character/input/QuennetInputSystem.h"

#include "character/hud/GameManagerAndUI.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace game {
namespace {

using engine::Input;

// Which state of a button is read: held, went down this frame, went up this frame.
enum class Edge { Held, Down, Up };

bool Engine(std::string_view name, Edge edge) {
  switch (edge) {
    case Edge::Held: return Input::GetButton(name);
    case Edge::Down: return Input::GetButtonDown(name);
    case Edge::Up: return Input::GetButtonUp(name);
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return false;
}

bool Widget(const engine::Ref<ButtonVirtual>& button, Edge edge) {
  // A widget that isn't assigned reads as not pressed, so the scene may leave some out.
  if (!button) return false;
  switch (edge) {
    case Edge::Held: return button->IsPressed;
    case Edge::Down: return button->IsPressedDown;
    case Edge::Up: return button->IsPressedUp;
  }
  return false;
}

QuennetInputSystem::Press Key(engine::KeyCode key) {
  // The order must match the members of Press: held, down, up.
  return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}

}  // namespace

void QuennetInputSystem::Fields(engine::FieldVisitor& v) {
  FIELD(v, Game);
  FIELD(v, MovementJoystick);
  FIELD(v, Touchfield);
  FIELD(v, TouchfieldShot);
  FIELD(v, ShotButton);
  FIELD(v, RunButtonRight);
  FIELD(v, JumpButton);
  FIELD(v, CrouchButton);
  FIELD(v, RollButton);
}

// Registration is how QuennetInput finds this system, so it must be paired with the removal in
// OnDisable.
void QuennetInputSystem::OnEnable() { engine::Runtime::Current().Registered().Add(*this); }

void QuennetInputSystem::OnDisable() { engine::Runtime::Current().Registered().Remove(*this); }

void QuennetInputSystem::Update() {
  // Without an active Game nothing below runs, and the fields keep the values of the last merge.
  if (!Game || !Game->gameObject().ActiveInHierarchy()) return;
  const bool mobile = Game->IsMobile;
  const auto either = [](std::string_view name, const engine::Ref<ButtonVirtual>& widget, Edge edge) {
    return Engine(name, edge) || Widget(widget, edge);
  };
  // Takes a single source, unlike the buttons merged by either: on mobile "Fire1" isn't read at
  // all, and elsewhere the shot widget is ignored.
  const auto shooting = [&](Edge edge) { return mobile ? Widget(ShotButton, edge) : Engine("Fire1", edge); };

  // Down, held and up are read separately because a short tap on a widget can have down and up set
  // in one frame while held is already false.
  PressedShootingDown = shooting(Edge::Down);
  PressedJumpDown = either("Jump", JumpButton, Edge::Down);
  PressedRunDown = either("Run", RunButtonRight, Edge::Down);
  PressedRollDown = either("Roll", RollButton, Edge::Down);
  PressedCrouchDown = either("Crouch", CrouchButton, Edge::Down);

  PressedShooting = shooting(Edge::Held);
  PressedJump = either("Jump", JumpButton, Edge::Held);
  PressedRun = either("Run", RunButtonRight, Edge::Held);
  PressedRoll = either("Roll", RollButton, Edge::Held);
  PressedCrouch = either("Crouch", CrouchButton, Edge::Held);

  PressedShootingUp = shooting(Edge::Up);
  PressedJumpUp = either("Jump", JumpButton, Edge::Up);
  PressedRunUp = either("Run", RunButtonRight, Edge::Up);
  PressedRollUp = either("Roll", RollButton, Edge::Up);
  PressedCrouchUp = either("Crouch", CrouchButton, Edge::Up);

  Aim = {Input::GetButton("Fire2"), Input::GetButtonDown("Fire2"), Input::GetButtonUp("Fire2")};
  Reload = Key(engine::KeyCode::R);
  Pickup = Key(engine::KeyCode::F);
  NextWeapon = Key(engine::KeyCode::X);
  PreviousWeapon = Key(engine::KeyCode::Z);
  EnterVehicle = Key(engine::KeyCode::E);

  const float stickX = MovementJoystick ? MovementJoystick->Horizontal() : 0.f;
  const float stickZ = MovementJoystick ? MovementJoystick->Vertical() : 0.f;
  // With an idle stick the engine axis is counted twice, so 0.3 gives 0.6 and 0.7 gives 1.4,
  // clamped to 1.
  MoveHorizontal = engine::math::Clamp(Input::GetAxis("Horizontal") + stickX, -1.f, 1.f);
  MoveVertical = engine::math::Clamp(Input::GetAxis("Vertical") + stickZ, -1.f, 1.f);
  if (mobile) {
    // Both drag areas add up without a clamp; as each stays within -1..1, the sum can reach -2..2.
    RotateHorizontal = (Touchfield ? Touchfield->DragHorizontal : 0.f) + (TouchfieldShot ? TouchfieldShot->DragHorizontal : 0.f);
    RotateVertical = (Touchfield ? Touchfield->DragVertical : 0.f) + (TouchfieldShot ? TouchfieldShot->DragVertical : 0.f);
  } else {
    RotateHorizontal = Input::GetAxis("Mouse X");
    RotateVertical = Input::GetAxis("Mouse Y");
  }
  // Crouch held and released come again from the "Crouch" axis; the press of the first
  // step stays, and toggles crouching.
  const float crouchAxis = Input::GetAxis("Crouch");
  PressedCrouch = crouchAxis < -0.9f && !PressedCrouch;
  PressedCrouchUp = crouchAxis > 0.9f && !PressedCrouch;
}

}  // namespace game
