/*
 * Answers game code's input queries by forwarding them to the InputSystem of the current runtime,
 * looked up anew on each call, so no input state is kept here. Key names and mouse buttons are
 * first turned into a KeyCode by two helpers, which then run the chosen InputState query on it.
 * Axes, buttons and the cursor go to the system itself, the rest to its State(). Each function
 * supplies its own answer for the case where no system exists.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Touches() returns a reference, so its answer without a system must be an object that outlives
// the call.
const std::vector<Touch> kNoTouches;

// The callers pass Key, KeyDown or KeyUp as query, so one lookup serves all three. The && keeps an
// empty key from being dereferenced.
bool NamedKey(std::string_view name, bool (InputState::*query)(KeyCode) const) {
  InputSystem* system = Input::System();
  if (!system) return false;
  const std::optional<KeyCode> key = KeyCodeFromName(name);
  return key && (system->State().*query)(*key);
}

bool MouseKey(int button, bool (InputState::*query)(KeyCode) const) {
  InputSystem* system = Input::System();
  const std::optional<KeyCode> key = MouseButtonKey(button);
  return system && key && (system->State().*query)(*key);
}

}  // namespace

// The pointer is not cached, so a change of the current runtime takes effect on the next call. It
// is null without a runtime as well as without a system, and callers must check it.
InputSystem* Input::System() {
  Runtime* runtime = Runtime::TryCurrent();
  // Found, never created here: creating a system from inside another system's phase
  // (a click handler reading a key) would change the list being walked.
  return runtime ? runtime->FindSystem<InputSystem>() : nullptr;
}

bool Input::GetKey(KeyCode key) {
  InputSystem* system = System();
  return system && system->State().Key(key);
}

bool Input::GetKeyDown(KeyCode key) {
  InputSystem* system = System();
  return system && system->State().KeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
  InputSystem* system = System();
  return system && system->State().KeyUp(key);
}

bool Input::GetKey(std::string_view name) { return NamedKey(name, &InputState::Key); }
bool Input::GetKeyDown(std::string_view name) { return NamedKey(name, &InputState::KeyDown); }
bool Input::GetKeyUp(std::string_view name) { return NamedKey(name, &InputState::KeyUp); }

bool Input::AnyKey() {
  InputSystem* system = System();
  return system && system->State().AnyKey();
}

bool Input::AnyKeyDown() {
  InputSystem* system = System();
  return system && system->State().AnyKeyDown();
}

bool Input::GetMouseButton(int button) { return MouseKey(button, &InputState::Key); }
bool Input::GetMouseButtonDown(int button) { return MouseKey(button, &InputState::KeyDown); }
bool Input::GetMouseButtonUp(int button) { return MouseKey(button, &InputState::KeyUp); }

Vec2 Input::MousePosition() {
  InputSystem* system = System();
  return system ? system->State().MousePosition() : Vec2(0.f);
}

Vec2 Input::MouseDelta() {
  InputSystem* system = System();
  return system ? system->State().MouseDelta() : Vec2(0.f);
}

Vec2 Input::MouseScrollDelta() {
  InputSystem* system = System();
  return system ? system->State().MouseScroll() : Vec2(0.f);
}

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

Touch Input::GetTouch(int index) {
  const std::vector<Touch>& touches = Touches();
  // The sign is tested before the cast to size_t below, which would turn -1 into a huge index.
  // With two touches, 0 and 1 pass and 2 is reported.
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Error(Str("Input: touch index ", index, " is out of range (", touches.size(), " touches)"));
    return Touch{0, TouchPhase::Canceled, Vec2(0.f), Vec2(0.f)};
  }
  return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() {
  InputSystem* system = System();
  return system ? system->State().Touches() : kNoTouches;
}

bool Input::TouchSupported() {
  InputSystem* system = System();
  return system && system->State().TouchSupported();
}

// Without a system this is a vector of length 1 along negative z, not zero.
Vec3 Input::Acceleration() {
  InputSystem* system = System();
  return system ? system->State().Acceleration() : Vec3(0.f, 0.f, -1.f);
}

float Input::GetAxis(std::string_view name) {
  InputSystem* system = System();
  return system ? system->Axis(name) : 0.f;
}

float Input::GetAxisRaw(std::string_view name) {
  InputSystem* system = System();
  return system ? system->AxisRaw(name) : 0.f;
}

bool Input::GetButton(std::string_view name) {
  InputSystem* system = System();
  return system && system->Button(name);
}

bool Input::GetButtonDown(std::string_view name) {
  InputSystem* system = System();
  return system && system->ButtonDown(name);
}

bool Input::GetButtonUp(std::string_view name) {
  InputSystem* system = System();
  return system && system->ButtonUp(name);
}

CursorLockMode Input::CursorLockState() {
  InputSystem* system = System();
  return system ? system->CursorLockState() : CursorLockMode::None;
}

// Without a system the mode is dropped, not kept for a system created later.
void Input::SetCursorLockState(CursorLockMode mode) {
  if (InputSystem* system = System()) system->SetCursorLockState(mode);
}

// Reads true without a system, unlike the other yes/no queries.
bool Input::CursorVisible() {
  InputSystem* system = System();
  return !system || system->CursorVisible();
}

void Input::SetCursorVisible(bool visible) {
  if (InputSystem* system = System()) system->SetCursorVisible(visible);
}

}  // namespace engine
