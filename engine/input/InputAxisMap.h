#pragma once
// The named axes and buttons of the keyboard and mouse, with their smoothed values.
// The default map:
//   Horizontal         D, RightArrow / A, LeftArrow     gravity 3, sensitivity 3, snap
//   Vertical           W, UpArrow / S, DownArrow        gravity 3, sensitivity 3, snap
//   PilotRoll          as Horizontal (the aircraft and the parachute)
//   PilotPitch         as Vertical
//   Fire1              Mouse0, LeftControl
//   Fire2              Mouse1
//   Fire3              Mouse2
//   Jump               Space
//   Run                LeftShift, RightShift
//   Roll               Q
//   Crouch             - / C (the axis reads -1 while C is held)
//   Submit             Return, KeypadEnter
//   Cancel             Escape
//   Mouse X, Mouse Y   mouse motion × 0.1 per pixel (y up)
//   Mouse ScrollWheel  scroll × 0.1 per notch
// Buttons (every name but the first four and the mouse axes) move at 1000 units per
// second, so they read fully on in the frame their key goes down.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAxis.h"
#include "engine/input/InputState.h"

namespace engine {

class InputAxisMap {
 public:
  InputAxisMap();

  static std::vector<InputAxis> Defaults();

  // Adds an axis, or replaces the one of the same name (its value starts at 0).
  void Define(InputAxis axis);
  void Remove(std::string_view name);
  bool Has(std::string_view name) const;
  const InputAxis* Find(std::string_view name) const;

  // Advances every key axis by deltaTime (real seconds) and reads the mouse axes.
  void Update(const InputState& state, float deltaTime);

  // Unknown names give nullopt.
  std::optional<float> Value(std::string_view name) const;
  std::optional<float> RawValue(std::string_view name, const InputState& state) const;
  std::optional<bool> Held(std::string_view name, const InputState& state) const;
  std::optional<bool> WentDown(std::string_view name, const InputState& state) const;
  std::optional<bool> WentUp(std::string_view name, const InputState& state) const;

 private:
  struct Entry {
    InputAxis axis;
    float value = 0.f;
  };

  // Whether query holds for any of the named axis's keys; nullopt for an unknown name.
  std::optional<bool> AnyKeyOf(std::string_view name, const InputState& state,
                               bool (InputState::*query)(KeyCode) const) const;
  static float KeyDirection(const InputAxis& axis, const InputState& state);
  static float MouseValue(const InputAxis& axis, const InputState& state);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
