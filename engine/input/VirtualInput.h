#pragma once
// The touch-input package's registry: named axes and buttons that on-screen widgets
// drive and game code reads, and key codes that on-screen buttons press. Widgets register
// a name when they come up and unregister it when they go; changes take effect at once,
// so a press in this frame's UI events reads as went-down in this frame's updates.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {

class VirtualInput {
 public:
  // Frame numbers and virtual keys live in the device state.
  explicit VirtualInput(InputState& state) : state_(state) {}

  // False (and no change) when the name is already registered.
  bool RegisterAxis(std::string_view name);
  void UnregisterAxis(std::string_view name);
  bool AxisExists(std::string_view name) const;
  // False for an unregistered name or a value that is not a finite number.
  bool SetAxis(std::string_view name, float value);
  std::optional<float> Axis(std::string_view name) const;

  bool RegisterButton(std::string_view name);
  // Reads of the name fall back to the keyboard map from then on.
  void UnregisterButton(std::string_view name);
  bool ButtonExists(std::string_view name) const;
  // False for an unregistered name.
  bool PressButton(std::string_view name);
  bool ReleaseButton(std::string_view name);
  std::optional<bool> ButtonHeld(std::string_view name) const;
  std::optional<bool> ButtonDown(std::string_view name) const;
  std::optional<bool> ButtonUp(std::string_view name) const;

  // An on-screen button bound to a key code; each press needs its own release.
  void PressKey(KeyCode key) { state_.PressKey(key, KeySource::Virtual); }
  void ReleaseKey(KeyCode key) { state_.ReleaseKey(key, KeySource::Virtual); }

 private:
  struct ButtonRecord {
    bool held = false;
    std::uint64_t downFrame = 0;
    std::uint64_t upFrame = 0;
  };

  ButtonRecord* FindButton(std::string_view name);
  const ButtonRecord* FindButton(std::string_view name) const;

  InputState& state_;
  std::map<std::string, float, std::less<>> axes_;
  std::map<std::string, ButtonRecord, std::less<>> buttons_;
};

}  // namespace engine
