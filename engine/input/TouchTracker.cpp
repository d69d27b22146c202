/*
 * Keeps one entry per finger and queues changes that would hide a phase from this frame's readers.
 * The single-finger calls all go through Handle, which applies a change or puts it in heldBack_;
 * BeginFrame ages the entries, then feeds that queue to Handle again. It has to run once per frame
 * ahead of the frame's new changes, or ended touches linger and deltas keep adding up.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

void MoveTo(Touch& touch, Vec2 position) {
  if (position == touch.position) return;
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  // A new touch that moves stays Began, so its start is still seen; only its delta grows.
  if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
}

}  // namespace

void TouchTracker::BeginFrame() {
  std::erase_if(touches_, IsOver);
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0.f);
  }
  std::deque<Pending> replay;
  // The queue is emptied first, or HasPending would hold every replayed change back again. Two
  // taps of one finger within a frame thus read Began, Ended, Began, Ended over four frames.
  replay.swap(heldBack_);
  for (const Pending& pending : replay) Handle(pending);
}

void TouchTracker::Down(std::int64_t finger, Vec2 position) { Handle({Change::Down, finger, position}); }
void TouchTracker::Move(std::int64_t finger, Vec2 position) { Handle({Change::Move, finger, position}); }
void TouchTracker::Up(std::int64_t finger, Vec2 position) { Handle({Change::Up, finger, position}); }
void TouchTracker::Cancel(std::int64_t finger) { Handle({Change::Cancel, finger, Vec2(0.f)}); }

void TouchTracker::CancelAll() {
  // Dropping the queue also drops waiting downs, so no touch starts after the cancel.
  heldBack_.clear();
  for (Touch& touch : touches_) {
    if (IsOver(touch)) continue;
    if (touch.phase == TouchPhase::Began) {
      heldBack_.push_back({Change::Cancel, touch.fingerId, touch.position});
    } else {
      touch.phase = TouchPhase::Canceled;
    }
  }
}

int TouchTracker::ActiveCount() const {
  return static_cast<int>(std::count_if(touches_.begin(), touches_.end(), [](const Touch& t) { return !IsOver(t); }));
}

void TouchTracker::Handle(const Pending& pending) {
  // Later changes of a finger wait behind an earlier held-back one, to keep their order.
  if (HasPending(pending.finger)) {
    heldBack_.push_back(pending);
    return;
  }
  Touch* touch = Find(pending.finger);
  switch (pending.change) {
    case Change::Down:
      if (!touch) {
        touches_.push_back({pending.finger, TouchPhase::Began, pending.position, Vec2(0.f)});
      } else if (IsOver(*touch)) {
        heldBack_.push_back(pending);
      } else {
        MoveTo(*touch, pending.position);  // a repeated down of a held finger is only a move
      }
      return;
    case Change::Move:
      if (touch && !IsOver(*touch)) MoveTo(*touch, pending.position);
      return;
    case Change::Up:
    case Change::Cancel:
      if (!touch || IsOver(*touch)) return;
      if (touch->phase == TouchPhase::Began) {
        heldBack_.push_back(pending);
        return;
      }
      if (pending.change == Change::Up) {
        // The last movement is added before the phase is overwritten with Ended.
        MoveTo(*touch, pending.position);
        touch->phase = TouchPhase::Ended;
      } else {
        touch->phase = TouchPhase::Canceled;
      }
      return;
  }
}

bool TouchTracker::HasPending(std::int64_t finger) const {
  return std::any_of(heldBack_.begin(), heldBack_.end(), [&](const Pending& p) { return p.finger == finger; });
}

// The pointer is good only until touches_ next grows or shrinks.
Touch* TouchTracker::Find(std::int64_t finger) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
  return it == touches_.end() ? nullptr : &*it;
}

}  // namespace engine
