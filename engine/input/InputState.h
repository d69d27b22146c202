#pragma once
// This frame's state of the keyboard, the mouse, the touch screen and the tilt sensor,
// built by applying the frame's input events in order. Went-down and went-up flags hold
// for the whole frame in which the change happened: they are frame numbers compared with
// the current one, so no one has to clear them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchTracker.h"

namespace engine {

// Who holds a key down. A key is held while anyone holds it, so letting go of the
// physical key does not release an on-screen button bound to the same key.
enum class KeySource { Device, Virtual };

class InputState {
 public:
  // The mouse's left button appears as this finger when there are no real touches.
  static constexpr std::int64_t kMouseFinger = -1;

  // Starts the next frame: clears this frame's edges, motion and scroll.
  void BeginFrame();
  // After the frame: changes from now on (virtual presses between frames) belong to the next one.
  void EndFrame() { frameOpen_ = false; }
  // Device events only; virtual axes and buttons are kept by VirtualInput.
  void Apply(const InputEvent& event);

  // Takes effect at once; made between frames, the edge belongs to the next frame.
  void PressKey(KeyCode key, KeySource source);
  void ReleaseKey(KeyCode key, KeySource source);

  std::uint64_t Frame() const { return frame_; }
  // The frame a change made now belongs to.
  std::uint64_t ChangeFrame() const { return frameOpen_ ? frame_ : frame_ + 1; }

  bool Key(KeyCode key) const;
  bool KeyDown(KeyCode key) const;
  bool KeyUp(KeyCode key) const;
  bool AnyKey() const;
  bool AnyKeyDown() const;

  Vec2 MousePosition() const { return mousePosition_; }
  Vec2 MouseDelta() const { return mouseDelta_; }
  Vec2 MouseScroll() const { return mouseScroll_; }
  // The characters typed this frame, UTF-8, for text fields.
  const std::string& TypedText() const { return typedText_; }

  // The real touches, or the mouse as one touch while there are none.
  const std::vector<Touch>& Touches() const;
  // True once a real touch has been seen.
  bool TouchSupported() const { return touchSupported_; }

  // Device acceleration in units of g; a phone lying face up reads (0, 0, -1).
  Vec3 Acceleration() const { return acceleration_; }
  // True once a tilt sensor (or an injected tilt) has reported.
  bool HasTiltSensor() const { return hasTiltSensor_; }
  // The desktop's stand-in for the sensor; ignored once a real sensor reports.
  void SetSimulatedAcceleration(Vec3 acceleration);

 private:
  struct KeyRecord {
    bool device = false;
    int virtualHolds = 0;  // on-screen buttons bound to the key that are pressed
    std::uint64_t downFrame = 0;
    std::uint64_t upFrame = 0;
  };

  void ReleaseAllDeviceKeys();

  std::uint64_t frame_ = 1;  // 0 marks "never"
  bool frameOpen_ = false;
  std::array<KeyRecord, kKeyCodeCount> keys_{};
  Vec2 mousePosition_{0.f};
  Vec2 mouseDelta_{0.f};
  Vec2 mouseScroll_{0.f};
  std::string typedText_;
  TouchTracker touches_;
  TouchTracker mouseTouch_;
  bool touchSupported_ = false;
  Vec3 acceleration_{0.f, 0.f, -1.f};
  bool hasTiltSensor_ = false;
};

}  // namespace engine
