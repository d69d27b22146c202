/*
 * Applies input events to the records that the key, mouse, touch and tilt queries read. A key is
 * held by a device flag plus a count of virtual holds, and an edge is stamped with a frame number
 * only when the combined held state flips. BeginFrame must run before a frame's events are
 * applied, because it clears what they add up. The left mouse button also feeds a touch tracker of
 * its own, which Touches falls back on.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {
namespace {

bool Held(bool device, int virtualHolds) { return device || virtualHolds > 0; }

// Guards every use of a key as an index into keys_; None and Count are both refused.
bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }

}  // namespace

void InputState::BeginFrame() {
  // Edges made between frames were stamped frame_ + 1, so this step makes them current. Held keys
  // and the mouse position carry over.
  ++frame_;
  frameOpen_ = true;
  mouseDelta_ = Vec2(0.f);
  mouseScroll_ = Vec2(0.f);
  typedText_.clear();
  touches_.BeginFrame();
  mouseTouch_.BeginFrame();
}

void InputState::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::KeyDown:
      // The flag is tested before PressKey sets it, so a repeated down event does not start the
      // mouse touch again. KeyUp likewise tests it before ReleaseKey clears it.
      if (event.key == KeyCode::Mouse0 && !keys_[static_cast<int>(KeyCode::Mouse0)].device) {
        mouseTouch_.Down(kMouseFinger, mousePosition_);
      }
      PressKey(event.key, KeySource::Device);
      return;
    case InputEventType::KeyUp:
      if (event.key == KeyCode::Mouse0 && keys_[static_cast<int>(KeyCode::Mouse0)].device) {
        mouseTouch_.Up(kMouseFinger, mousePosition_);
      }
      ReleaseKey(event.key, KeySource::Device);
      return;
    case InputEventType::MouseMove:
      mousePosition_ = event.position;
      // Several moves in one frame add up, while the position keeps just the latest.
      mouseDelta_ += event.motion;
      mouseTouch_.Move(kMouseFinger, mousePosition_);
      return;
    case InputEventType::MouseWheel:
      mouseScroll_ += event.motion;
      return;
    case InputEventType::TouchDown:
      touchSupported_ = true;
      touches_.Down(event.finger, event.position);
      return;
    case InputEventType::TouchMove:
      touches_.Move(event.finger, event.position);
      return;
    case InputEventType::TouchUp:
      touches_.Up(event.finger, event.position);
      return;
    case InputEventType::TouchCancel:
      touches_.Cancel(event.finger);
      return;
    case InputEventType::Tilt:
      acceleration_ = event.acceleration;
      hasTiltSensor_ = true;
      return;
    case InputEventType::FocusLost:
      ReleaseAllDeviceKeys();
      touches_.CancelAll();
      return;
    case InputEventType::Text:
      typedText_ += event.name;
      return;
    case InputEventType::VirtualAxis:
    case InputEventType::VirtualButtonDown:
    case InputEventType::VirtualButtonUp:
      return;
  }
}

void InputState::PressKey(KeyCode key, KeySource source) {
  if (!Valid(key)) return;
  KeyRecord& record = keys_[static_cast<int>(key)];
  const bool wasHeld = Held(record.device, record.virtualHolds);
  if (source == KeySource::Device) {
    record.device = true;
  } else {
    // Device presses set a flag, so key repeat counts once; virtual presses are counted, and each
    // needs its own release.
    ++record.virtualHolds;
  }
  if (!wasHeld) record.downFrame = ChangeFrame();
}

void InputState::ReleaseKey(KeyCode key, KeySource source) {
  if (!Valid(key)) return;
  KeyRecord& record = keys_[static_cast<int>(key)];
  const bool wasHeld = Held(record.device, record.virtualHolds);
  if (source == KeySource::Device) {
    record.device = false;
  } else {
    // Stops at zero, so a release without a press cannot cancel out a later press.
    record.virtualHolds = std::max(0, record.virtualHolds - 1);
  }
  // If the device and one virtual button hold a key, the first release stamps nothing and the
  // second stamps upFrame.
  if (wasHeld && !Held(record.device, record.virtualHolds)) record.upFrame = ChangeFrame();
}

void InputState::ReleaseAllDeviceKeys() {
  for (int i = 0; i < kKeyCodeCount; ++i) {
    // Goes through Apply instead of ReleaseKey so that a held Mouse0 also ends its touch. Virtual
    // holds are left alone.
    if (keys_[i].device) Apply(InputEvent::Key(static_cast<KeyCode>(i), false));
  }
}

bool InputState::Key(KeyCode key) const {
  if (!Valid(key)) return false;
  const KeyRecord& record = keys_[static_cast<int>(key)];
  return Held(record.device, record.virtualHolds);
}

// A press and release within one frame make both KeyDown and KeyUp true while Key is already
// false.
bool InputState::KeyDown(KeyCode key) const {
  if (!Valid(key)) return false;
  return keys_[static_cast<int>(key)].downFrame == frame_;
}

bool InputState::KeyUp(KeyCode key) const {
  if (!Valid(key)) return false;
  return keys_[static_cast<int>(key)].upFrame == frame_;
}

bool InputState::AnyKey() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const KeyRecord& r) { return Held(r.device, r.virtualHolds); });
}

bool InputState::AnyKeyDown() const {
  return std::any_of(keys_.begin(), keys_.end(), [this](const KeyRecord& r) { return r.downFrame == frame_; });
}

// The two lists are never mixed: one real touch hides the mouse's.
const std::vector<Touch>& InputState::Touches() const {
  return touches_.Touches().empty() ? mouseTouch_.Touches() : touches_.Touches();
}

void InputState::SetSimulatedAcceleration(Vec3 acceleration) {
  if (!hasTiltSensor_) acceleration_ = acceleration;
}

}  // namespace engine
