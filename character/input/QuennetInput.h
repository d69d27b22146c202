#pragma once
// The on-foot controls by number, as the scene's QuennetInputSystem merged them this
// frame; without an input system everything reads 0.
#include "character/input/QuennetInputSystem.h"

namespace game {

class QuennetInput {
 public:
  enum Axis { MoveHorizontal = 0, MoveVertical = 1, RotateHorizontal = 2, RotateVertical = 3 };
  enum Button {
    ShotButton = 0,
    AmingButton = 1,
    JumpButton = 2,
    RunButton = 3,
    RollButton = 4,
    CrouchButton = 5,
    ReloadButton = 6,
    PickupButton = 7,
    EnterVehicleButton = 8,
    PreviousWeaponButton = 9,
    NextWeaponButton = 10,
  };

  static float GetAxis(int axis);
  static bool GetButton(int button);
  static bool GetButtonDown(int button);
  static bool GetButtonUp(int button);

  // The scene's enabled input system, or none.
  static QuennetInputSystem* FindInputSystem();
};

}  // namespace game
