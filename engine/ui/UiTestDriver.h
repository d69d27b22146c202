#pragma once
// Drives the UI as a player would, for tests and scripted runs: presses,
// drags, typing and keys go through the input system, and each step runs one
// frame, so widgets see exactly what a real finger, mouse or keyboard gives
// them. Elements are named as GameObject::Find takes them ("Buy" or
// "GarageUI/DownPanel/Buy"). The actions return false, with the reason
// logged, when the element is missing or something else would take the press.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputSystem;
class Runtime;

class UiTestDriver {
 public:
  explicit UiTestDriver(Runtime& runtime, float frameSeconds = 1.f / 60.f);

  // The centre of an element's rectangle in screen pixels (origin lower left).
  static Vec2 ScreenCentre(const GameObject& object);
  // What a press at `screen` reaches first: the topmost raycast target, or null.
  GameObject* ObjectAt(Vec2 screen) const;

  // A finger down on the element's centre, and up again the next frame.
  bool Tap(std::string_view name, std::int64_t finger = 0);
  // The same with the left mouse button (the UI's pointer -1).
  bool Click(std::string_view name);
  // Presses the element's centre, moves to `to` over `steps` frames and lets go there.
  bool DragTo(std::string_view name, Vec2 to, int steps = 5, std::int64_t finger = 0);
  // Presses a slider where its value is and drags it to `normalizedValue` (0..1 of its range).
  bool DragSlider(std::string_view name, float normalizedValue, std::int64_t finger = 0);
  // Taps an input field to focus it, types `text` and, with `submit`, presses Return.
  bool Type(std::string_view name, std::string_view text, bool submit = true);
  // Down this frame, up the next.
  void PressKey(KeyCode key);

  // Single steps, each followed by one frame.
  void Down(std::int64_t finger, Vec2 at);
  void Move(std::int64_t finger, Vec2 to);
  void Up(std::int64_t finger, Vec2 at);
  void MouseDown(Vec2 at);
  void MouseUp(Vec2 at);
  void Frame(int count = 1);

 private:
  InputSystem& Input() const;
  // Down at `from`, `steps` moves to `to`, up there.
  void Drag(std::int64_t finger, Vec2 from, Vec2 to, int steps);
  // The named active element, when a press on `at` (its centre by default) would reach it.
  GameObject* Reachable(std::string_view name, const Vec2* at = nullptr) const;

  Runtime& runtime_;
  float frameSeconds_;
};

}  // namespace engine
