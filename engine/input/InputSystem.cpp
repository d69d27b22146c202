/*
 * Runs the per-frame input step and answers axis and button queries by name. Events wait in a
 * queue until BeginFrame applies them, virtual ones to virtual_ and the rest to state_, after
 * which the tilt and the axes are updated from the result. Queries merge the keyboard map with the
 * virtual controls, where an empty optional means that the source does not know the name.
 */
#include "engine/input/InputSystem.h"

#include <utility>

#include "engine/core/EchoText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void InputSystem::FrameStart() {
  const TimeState& clock = Time::State();
  BeginFrame(clock.unscaledDeltaTime, clock.unscaledTime);
}

void InputSystem::BeginFrame(float realDeltaTime, double realTime) {
  // Must come first: it clears the motion, scroll and text that the events below add to.
  state_.BeginFrame();
  std::vector<InputEvent> events;
  // Swapping empties the queue before anything is applied, so an event pushed meanwhile waits for
  // the next frame.
  events.swap(queue_);
  for (const InputEvent& event : events) Apply(event);
  if (script_) {
    for (const InputEvent& event : script_->TakeDue(realTime)) Apply(event);
  }
  // Runs after all events so that it sees this frame's keys.
  keyboardTilt_.Update(state_, realDeltaTime);
  state_.SetSimulatedAcceleration(keyboardTilt_.Acceleration());
  axes_.Update(state_, realDeltaTime);
  ApplyCursorToWindow();
}

void InputSystem::Pause(bool paused) {
  // The event is only queued, so keys are released at the next BeginFrame. Resuming pushes
  // nothing.
  if (paused) Push(InputEvent::FocusLost());
}

void InputSystem::Push(InputEvent event) { queue_.push_back(std::move(event)); }

void InputSystem::HandleSdlEvent(const SDL_Event& event) { translator_.Translate(event, queue_); }

// Times count from the start of the run, not from this call: a fresh script played at 10 s
// delivers all its lines up to 10 s in the next frame.
void InputSystem::Play(InputScript script) { script_ = std::move(script); }

void InputSystem::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::VirtualAxis:
      // Registered before it is set, so a script can drive a name that no on-screen control has
      // created.
      virtual_.RegisterAxis(event.name);
      virtual_.SetAxis(event.name, event.value);
      return;
    case InputEventType::VirtualButtonDown:
      virtual_.RegisterButton(event.name);
      virtual_.PressButton(event.name);
      return;
    case InputEventType::VirtualButtonUp:
      virtual_.RegisterButton(event.name);
      virtual_.ReleaseButton(event.name);
      return;
    default:
      state_.Apply(event);
      return;
  }
}

bool InputSystem::Known(std::string_view name, bool known) {
  // emplace reports true just the first time, which limits the log to one error per name. Axes and
  // buttons share the set.
  if (!known && reportedNames_.emplace(name).second) {
    Log::Error(Str("Input: no axis or button named '", EchoText::Of(name), "'; it reads as 0"));
  }
  return known;
}

float InputSystem::Axis(std::string_view name) {
  return Combine(name, axes_.Value(name), virtual_.Axis(name));
}

float InputSystem::AxisRaw(std::string_view name) {
  return Combine(name, axes_.RawValue(name, state_), virtual_.Axis(name));
}

bool InputSystem::Button(std::string_view name) {
  return Either(name, axes_.Held(name, state_), virtual_.ButtonHeld(name));
}

bool InputSystem::ButtonDown(std::string_view name) {
  return Either(name, axes_.WentDown(name, state_), virtual_.ButtonDown(name));
}

bool InputSystem::ButtonUp(std::string_view name) {
  return Either(name, axes_.WentUp(name, state_), virtual_.ButtonUp(name));
}

float InputSystem::Combine(std::string_view name, std::optional<float> keyboard, std::optional<float> touch) {
  if (!Known(name, keyboard || touch)) return 0.f;
  if (!keyboard) return *touch;
  if (!touch) return *keyboard;
  const float sum = *keyboard + *touch;
  // For a key axis, 1 from the keyboard and 0.5 from touch give 1, not 1.5. Other sources keep the
  // plain sum. Find is dereferenced unchecked, relying on the map to hold any name it gave a value
  // for.
  return axes_.Find(name)->source == AxisSource::Keys ? math::Clamp(sum, -1.f, 1.f) : sum;
}

bool InputSystem::Either(std::string_view name, std::optional<bool> keyboard, std::optional<bool> touch) {
  // `keyboard || touch` asks whether a value is present, not whether it is true, so a known button
  // that is up is not reported.
  return Known(name, keyboard || touch) && (keyboard.value_or(false) || touch.value_or(false));
}

void InputSystem::ApplyCursorToWindow() {
  if (cursorLock_ == appliedLock_ && cursorVisible_ == appliedVisible_) return;
  // The applied values stay unchanged here, so the request is still pending if video starts later.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // headless: the state is all there is
  SDL_SetRelativeMouseMode(cursorLock_ == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
  if (SDL_Window* window = SDL_GetKeyboardFocus()) {
    SDL_SetWindowGrab(window, cursorLock_ == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  }
  // Locking hides the cursor whatever was asked for, while CursorVisible() still returns the
  // request.
  SDL_ShowCursor(cursorVisible_ && cursorLock_ != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
  appliedLock_ = cursorLock_;
  appliedVisible_ = cursorVisible_;
}

}  // namespace engine
