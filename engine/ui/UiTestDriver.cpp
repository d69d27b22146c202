/*
 * Plays scripted input against a running UI by queueing input events and running frames in
 * between. The named actions first resolve the element and raycast the press point, then go
 * through the same single steps that a test can call directly. Since these steps advance the whole
 * runtime, objects and layout can change between them, so positions and pointers should not be
 * kept for long. A failed lookup or raycast is logged before any press is queued.
 */
#include "engine/ui/UiTestDriver.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The object counts as within itself, and null is within nothing. A hit on a button's label
// therefore counts as a hit on the button.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  for (const Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->Parent()) {
    if (&t->gameObject() == &ancestor) return true;
  }
  return false;
}

std::string Where(Vec2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

}  // namespace

// Keeps a reference, so the runtime must outlive the driver.
UiTestDriver::UiTestDriver(Runtime& runtime, float frameSeconds) : runtime_(runtime), frameSeconds_(frameSeconds) {}

InputSystem& UiTestDriver::Input() const { return runtime_.GetSystem<InputSystem>(); }

void UiTestDriver::Frame(int count) { runtime_.RunFrames(count, frameSeconds_); }

Vec2 UiTestDriver::ScreenCentre(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) return Vec2(object.transform().Position());
  // Corners 0 and 2 are opposite, so their midpoint is the centre even of a rotated rectangle:
  // (100, 40) and (300, 80) give (200, 60).
  const auto corners = rect->WorldCorners();
  return Vec2((corners[0] + corners[2]) * 0.5f);
}

GameObject* UiTestDriver::ObjectAt(Vec2 screen) const {
  auto& ui = runtime_.GetSystem<UiSystem>();
  // Lays out first, so changes made since the last frame count in the raycast.
  ui.Layout();
  const EventSystem* events = EventSystem::current();
  if (events == nullptr) return nullptr;
  return events->RaycastTop(screen, ui.Graphics());
}

GameObject* UiTestDriver::Reachable(std::string_view name, const Vec2* at) const {
  GameObject* object = GameObject::Find(name);
  if (object == nullptr) {
    Log::Error("UI driver: no active object named '" + std::string(name) + "'");
    return nullptr;
  }
  // Without an event system ObjectAt finds nothing, hence the extra frame. The point is computed
  // after it, as that frame may move the element.
  if (EventSystem::current() == nullptr) runtime_.RunFrames(1, frameSeconds_);  // the UI makes one
  const Vec2 point = at ? *at : ScreenCentre(*object);
  GameObject* hit = ObjectAt(point);
  if (!IsWithin(hit, *object)) {
    Log::Error("UI driver: a press on '" + std::string(name) + "' at " + Where(point) + " reaches " +
               (hit ? "'" + hit->Name() + "'" : std::string("nothing")));
    return nullptr;
  }
  return object;
}

void UiTestDriver::Down(std::int64_t finger, Vec2 at) {
  Input().Push(InputEvent::Touch(InputEventType::TouchDown, finger, at));
  Frame();
}

void UiTestDriver::Move(std::int64_t finger, Vec2 to) {
  Input().Push(InputEvent::Touch(InputEventType::TouchMove, finger, to));
  Frame();
}

void UiTestDriver::Up(std::int64_t finger, Vec2 at) {
  Input().Push(InputEvent::Touch(InputEventType::TouchUp, finger, at));
  Frame();
}

void UiTestDriver::MouseDown(Vec2 at) {
  // The button event carries no position, so the move has to be queued ahead of it.
  Input().Push(InputEvent::MouseMove(at, Vec2(0.f)));
  Input().Push(InputEvent::Key(KeyCode::Mouse0, true));
  Frame();
}

void UiTestDriver::MouseUp(Vec2 at) {
  Input().Push(InputEvent::MouseMove(at, Vec2(0.f)));
  Input().Push(InputEvent::Key(KeyCode::Mouse0, false));
  Frame();
}

// Takes two frames, so that the press is seen in a frame of its own before the release arrives.
void UiTestDriver::PressKey(KeyCode key) {
  Input().Push(InputEvent::Key(key, true));
  Frame();
  Input().Push(InputEvent::Key(key, false));
  Frame();
}

bool UiTestDriver::Tap(std::string_view name, std::int64_t finger) {
  GameObject* object = Reachable(name);
  if (object == nullptr) return false;
  // Taken after Reachable, which may have run a frame and has laid out the UI.
  const Vec2 at = ScreenCentre(*object);
  Down(finger, at);
  Up(finger, at);
  return true;
}

bool UiTestDriver::Click(std::string_view name) {
  GameObject* object = Reachable(name);
  if (object == nullptr) return false;
  const Vec2 at = ScreenCentre(*object);
  MouseDown(at);
  MouseUp(at);
  return true;
}

bool UiTestDriver::DragTo(std::string_view name, Vec2 to, int steps, std::int64_t finger) {
  GameObject* object = Reachable(name);
  if (object == nullptr) return false;
  Drag(finger, ScreenCentre(*object), to, steps);
  return true;
}

void UiTestDriver::Drag(std::int64_t finger, Vec2 from, Vec2 to, int steps) {
  Down(finger, from);
  // At least one move is made, which also rules out a division by zero.
  steps = std::max(steps, 1);
  // The fraction ends at 1, so the last move is at `to`, where the finger then lifts. From x = 0
  // to 100 in 4 steps the moves go to 25, 50, 75 and 100.
  for (int i = 1; i <= steps; ++i) Move(finger, from + (to - from) * (static_cast<float>(i) / steps));
  Up(finger, to);
}

// Reachability is tested at the point of the current value rather than the centre, because that is
// where the press lands. With five moves the drag takes seven frames.
bool UiTestDriver::DragSlider(std::string_view name, float normalizedValue, std::int64_t finger) {
  GameObject* object = GameObject::Find(name);
  const Slider* slider = object ? object->GetComponent<Slider>() : nullptr;
  if (slider == nullptr) {
    Log::Error("UI driver: no active slider named '" + std::string(name) + "'");
    return false;
  }
  const Vec2 from = slider->ScreenPointOf(slider->normalizedValue());
  const Vec2 to = slider->ScreenPointOf(normalizedValue);
  if (Reachable(name, &from) == nullptr) return false;
  Drag(finger, from, to, 5);
  return true;
}

bool UiTestDriver::Type(std::string_view name, std::string_view text, bool submit) {
  if (!Tap(name)) return false;
  // Looked up again because the tap ran frames, in which the object may have gone or been
  // replaced.
  const GameObject* object = GameObject::Find(name);
  const auto* field = object ? object->GetComponent<InputField>() : nullptr;
  // The tap has already been delivered at this point, so a false result does not mean that nothing
  // happened.
  if (field == nullptr || !field->isFocused()) {
    Log::Error("UI driver: '" + std::string(name) + "' is no input field that takes focus");
    return false;
  }
  Input().Push(InputEvent::Text(std::string(text)));
  Frame();
  if (submit) PressKey(KeyCode::Return);
  return true;
}

}  // namespace engine
