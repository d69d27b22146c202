/*
 * Stores axis values and button records by name; a name that isn't registered gives false or an
 * empty optional. Pressing or releasing stamps the button with state_.ChangeFrame(), and
 * ButtonDown and ButtonUp compare the stamps with state_.Frame(), so an edge passes as the frame
 * number moves on and nothing here needs a reset each frame.
 */
#include "engine/input/VirtualInput.h"

#include <cmath>

namespace engine {

bool VirtualInput::RegisterAxis(std::string_view name) { return axes_.emplace(std::string(name), 0.f).second; }

void VirtualInput::UnregisterAxis(std::string_view name) {
  if (auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
}

bool VirtualInput::AxisExists(std::string_view name) const { return axes_.find(name) != axes_.end(); }

bool VirtualInput::SetAxis(std::string_view name, float value) {
  auto it = axes_.find(name);
  // A NaN or infinity leaves the last value in place. Finite values are stored without clamping to
  // a range.
  if (it == axes_.end() || !std::isfinite(value)) return false;
  it->second = value;
  return true;
}

std::optional<float> VirtualInput::Axis(std::string_view name) const {
  auto it = axes_.find(name);
  if (it == axes_.end()) return std::nullopt;
  return it->second;
}

bool VirtualInput::RegisterButton(std::string_view name) {
  return buttons_.emplace(std::string(name), ButtonRecord{}).second;
}

void VirtualInput::UnregisterButton(std::string_view name) {
  if (auto it = buttons_.find(name); it != buttons_.end()) buttons_.erase(it);
}

bool VirtualInput::ButtonExists(std::string_view name) const { return FindButton(name) != nullptr; }

bool VirtualInput::PressButton(std::string_view name) {
  ButtonRecord* button = FindButton(name);
  if (!button) return false;
  // A second press while held keeps the first stamp, so it makes no new down edge, and one release
  // ends the hold however many presses came before.
  if (!button->held) {
    button->held = true;
    button->downFrame = state_.ChangeFrame();
  }
  return true;
}

bool VirtualInput::ReleaseButton(std::string_view name) {
  ButtonRecord* button = FindButton(name);
  if (!button) return false;
  if (button->held) {
    button->held = false;
    button->upFrame = state_.ChangeFrame();
  }
  return true;
}

std::optional<bool> VirtualInput::ButtonHeld(std::string_view name) const {
  const ButtonRecord* button = FindButton(name);
  if (!button) return std::nullopt;
  return button->held;
}

std::optional<bool> VirtualInput::ButtonDown(std::string_view name) const {
  const ButtonRecord* button = FindButton(name);
  if (!button) return std::nullopt;
  // After a press and release stamped with the same frame, ButtonDown and ButtonUp are both true
  // in it while ButtonHeld is false.
  return button->downFrame == state_.Frame();
}

std::optional<bool> VirtualInput::ButtonUp(std::string_view name) const {
  const ButtonRecord* button = FindButton(name);
  if (!button) return std::nullopt;
  return button->upFrame == state_.Frame();
}

VirtualInput::ButtonRecord* VirtualInput::FindButton(std::string_view name) {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : &it->second;
}

const VirtualInput::ButtonRecord* VirtualInput::FindButton(std::string_view name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : &it->second;
}

}  // namespace engine
