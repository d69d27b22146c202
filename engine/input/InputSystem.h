#pragma once
// Turns the input events received since the last frame into this frame's input state,
// at the start of each frame. Events come from the window (HandleSdlEvent, for the
// window's event listener), from tests and headless runs (Push) and from an input script
// (Play); all take the same path: the queued events in arrival order, then the script's
// lines that have come due. Without a tilt sensor the keyboard tilts the device
// (KeyboardTilt: [ and ]). The static Input facade reads the current runtime's InputSystem.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/System.h"
#include "engine/input/CursorLockMode.h"
#include "engine/input/InputAxisMap.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyboardTilt.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/input/VirtualInput.h"

namespace engine {

class InputSystem : public System {
 public:
  InputSystem() = default;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Before any other system that reads input at frame start.
  int Order() const override { return -100; }
  void FrameStart() override;
  void FrameEnd() override { state_.EndFrame(); }
  // An app sent to the background never hears its keys and fingers come up.
  void Pause(bool paused) override;

  // The frame step FrameStart runs with the runtime's clock: real seconds since the
  // previous frame and since start.
  void BeginFrame(float realDeltaTime, double realTime);

  // Takes effect at the start of the next frame.
  void Push(InputEvent event);
  void HandleSdlEvent(const SDL_Event& event);
  // Plays the script by real time since start, from the next frame on; replaces any other.
  void Play(InputScript script);
  bool ScriptFinished() const { return !script_ || script_->Finished(); }

  InputState& State() { return state_; }
  const InputState& State() const { return state_; }
  VirtualInput& Virtual() { return virtual_; }
  InputAxisMap& Axes() { return axes_; }
  SdlInputTranslator& Translator() { return translator_; }

  // The keyboard map and the virtual axis of a name together: their sum, kept in -1..1
  // for key axes. A name neither knows reads 0 and is reported once.
  float Axis(std::string_view name);
  float AxisRaw(std::string_view name);
  // Held, went down or went up on the keyboard map or on the virtual button of the name.
  bool Button(std::string_view name);
  bool ButtonDown(std::string_view name);
  bool ButtonUp(std::string_view name);

  void SetCursorLockState(CursorLockMode mode) { cursorLock_ = mode; }
  CursorLockMode CursorLockState() const { return cursorLock_; }
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
  bool CursorVisible() const { return cursorVisible_; }

 private:
  void Apply(const InputEvent& event);
  bool Known(std::string_view name, bool known);
  float Combine(std::string_view name, std::optional<float> keyboard, std::optional<float> touch);
  bool Either(std::string_view name, std::optional<bool> keyboard, std::optional<bool> touch);
  void ApplyCursorToWindow();

  InputState state_;
  VirtualInput virtual_{state_};
  InputAxisMap axes_;
  KeyboardTilt keyboardTilt_;
  SdlInputTranslator translator_;
  std::vector<InputEvent> queue_;
  std::optional<InputScript> script_;
  std::set<std::string, std::less<>> reportedNames_;
  CursorLockMode cursorLock_ = CursorLockMode::None;
  bool cursorVisible_ = true;
  CursorLockMode appliedLock_ = CursorLockMode::None;
  bool appliedVisible_ = true;
};

}  // namespace engine
