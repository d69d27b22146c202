#pragma once
// Merges the on-foot controls, once per frame while the on-foot HUD is active, into plain
// values: the engine's named axes and buttons (keyboard, mouse) and the on-screen widgets.
// Move axes are the engine axis plus the stick (an idle stick itself reads the engine
// axis), clamped to -1..1; the look is the two drag areas on touch devices and the mouse
// otherwise. QuennetInput hands the values to the character, its camera and weapons.
//
// Engine names: axes "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Crouch"; buttons
// "Fire1", "Fire2" (aim), "Jump", "Run", "Roll", "Crouch"; keys R (reload), F (pick a weapon
// up), X and Z (next and previous weapon), E (get on or off the package's car and
// motorcycle, the key that boards the other cars too).
#include "character/input/ButtonVirtual.h"
#include "character/input/JoystickVirtual.h"
#include "character/input/NewTochfield.h"
#include "engine/core/Component.h"

namespace game {

class GameManagerAndUI;

class QuennetInputSystem final : public engine::Component {
  ENGINE_COMPONENT(QuennetInputSystem)

 public:
  engine::Ref<GameManagerAndUI> Game;
  engine::Ref<JoystickVirtual> MovementJoystick;
  engine::Ref<NewTochfield> Touchfield;
  engine::Ref<NewTochfield> TouchfieldShot;
  engine::Ref<ButtonVirtual> ShotButton;
  engine::Ref<ButtonVirtual> RunButtonRight;
  engine::Ref<ButtonVirtual> JumpButton;
  engine::Ref<ButtonVirtual> CrouchButton;
  engine::Ref<ButtonVirtual> RollButton;

  void Fields(engine::FieldVisitor& v) override;
  // Before the character and the camera read it.
  int ExecutionOrder() const override { return -50; }

  float MoveHorizontal = 0, MoveVertical = 0, RotateHorizontal = 0, RotateVertical = 0;
  bool PressedShooting = false, PressedShootingDown = false, PressedShootingUp = false;
  bool PressedRun = false, PressedRunDown = false, PressedRunUp = false;
  bool PressedJump = false, PressedJumpDown = false, PressedJumpUp = false;
  bool PressedCrouch = false, PressedCrouchDown = false, PressedCrouchUp = false;
  bool PressedRoll = false, PressedRollDown = false, PressedRollUp = false;
  // The weapon and vehicle controls; keyboard and mouse only.
  struct Press {
    bool held = false, down = false, up = false;
  };
  Press Aim, Reload, Pickup, NextWeapon, PreviousWeapon, EnterVehicle;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
