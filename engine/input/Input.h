#pragma once
// What game code reads input through: the current runtime's InputSystem, which the app
// creates at start (Runtime::GetSystem<InputSystem>()). Without one every query reads as
// nothing pressed. Positions are screen pixels with the
// origin at the bottom left; went-down and went-up hold for the whole frame of the change.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/CursorLockMode.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchTracker.h"

namespace engine {

class InputSystem;

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // By key name ("page up", "left shift"; see KeyCodeFromName). An unknown name reads false.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool AnyKey();
  static bool AnyKeyDown();

  // 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 MousePosition();
  static Vec2 MouseDelta();        // pixels this frame
  static Vec2 MouseScrollDelta();  // notches this frame

  // The real touches, or the mouse's left button as one touch while there are none.
  static int TouchCount();
  // An index out of range is reported and reads as a cancelled touch.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();
  static bool TouchSupported();

  // In g; on the desktop [ and ] roll the device (see KeyboardTilt).
  static Vec3 Acceleration();

  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  static CursorLockMode CursorLockState();
  static void SetCursorLockState(CursorLockMode mode);
  static bool CursorVisible();
  static void SetCursorVisible(bool visible);

  // The current runtime's input system, or nullptr when there is none.
  static InputSystem* System();
};

}  // namespace engine
