/*
 * Polls the bound keys on each physics step and hands the held ones to the listeners of
 * KeyPressed.
 */
#include "shell/ui/ControlPanel.h"

#include "engine/input/Input.h"

namespace game {

// The order must match PressedKeyCode, because FixedUpdate casts the index to it: index 2 is
// Forward and ForwardPressed.
void ControlPanel::Awake() { keys_ = {SpeedUp, SpeedDown, Forward, Back, Left, Right, TurnLeft, TurnRight}; }

void ControlPanel::FixedUpdate() {
  if (KeyPressed.HandlerCount() == 0) return;
  std::vector<PressedKeyCode> held;
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (engine::Input::GetKey(keys_[i])) held.push_back(static_cast<PressedKeyCode>(i));
  }
  KeyPressed.Invoke(held);
}

}  // namespace game
