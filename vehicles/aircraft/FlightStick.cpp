#include "vehicles/aircraft/FlightStick.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace game {

void FlightStick::OnEnable() {
  if (!stick) stick = GetComponent<Dravik_UIJoystick>();
  written_ = engine::Vec2(0.f);
  if (engine::InputSystem* input = engine::Input::System()) {
    input->Virtual().RegisterAxis(rollAxis);
    input->Virtual().RegisterAxis(pitchAxis);
  }
}

// Gone with its screen, the stick no longer holds the axes where it was let go.
void FlightStick::OnDisable() {
  if (engine::InputSystem* input = engine::Input::System()) {
    input->Virtual().UnregisterAxis(rollAxis);
    input->Virtual().UnregisterAxis(pitchAxis);
  }
}

// Written as the stick moves, so a stick left alone leaves the axes to any other touch source.
void FlightStick::Update() {
  engine::InputSystem* input = engine::Input::System();
  const Dravik_UIJoystick* s = stick.Get();
  if (input == nullptr || s == nullptr) return;
  const engine::Vec2 now(s->inputHorizontal(), s->inputVertical());
  if (now == written_) return;
  written_ = now;
  input->Virtual().SetAxis(rollAxis, now.x);
  input->Virtual().SetAxis(pitchAxis, now.y);
}

}  // namespace game
