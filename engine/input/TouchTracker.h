#pragma once
// The fingers on the screen and the phase each is in this frame. A touch shows every
// phase it passes through, one per frame: a tap that starts and ends within one frame
// reads Began in that frame and Ended in the next, so no reader misses either edge.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  std::int64_t fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0.f};  // pixels, origin bottom left
  Vec2 deltaPosition{0.f};  // movement since the previous frame, pixels
};

class TouchTracker {
 public:
  // Drops the touches that ended last frame, marks the rest stationary and replays the
  // changes held back from last frame.
  void BeginFrame();

  void Down(std::int64_t finger, Vec2 position);
  void Move(std::int64_t finger, Vec2 position);
  void Up(std::int64_t finger, Vec2 position);
  void Cancel(std::int64_t finger);
  void CancelAll();

  // In the order the fingers went down.
  const std::vector<Touch>& Touches() const { return touches_; }
  // Touches that have not ended or been cancelled.
  int ActiveCount() const;

 private:
  enum class Change { Down, Move, Up, Cancel };
  struct Pending {
    Change change;
    std::int64_t finger;
    Vec2 position;
  };

  void Handle(const Pending& pending);
  bool HasPending(std::int64_t finger) const;
  Touch* Find(std::int64_t finger);

  std::vector<Touch> touches_;
  std::deque<Pending> heldBack_;  // changes that would make a touch skip a phase this frame
};

}  // namespace engine
