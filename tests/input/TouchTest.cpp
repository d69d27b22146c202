/*
 * Checks how raw finger events become touches with a phase for each frame, first on TouchTracker
 * alone and then through Input. The tracker tests call BeginFrame themselves: it moves earlier
 * touches on to their next phase, drops finished ones and applies what had to wait from the frame
 * before. The runtime tests push events and let frames do this, and they add the mouse, which
 * stands in as finger -1 while no real touch is listed.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchTracker.h"
#include "tests/input/InputTest.h"

using engine::Input;
using engine::InputEvent;
using engine::InputEventType;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::TouchTracker;
using engine::Vec2;

namespace {

// "finger:phase" of every touch, in order.
std::string Phases(const std::vector<Touch>& touches) {
  // Indexed by the numeric value of the phase, so the order must match the TouchPhase enumeration.
  static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::string out;
  for (const Touch& t : touches) {
    if (!out.empty()) out += ' ';
    out += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)];
  }
  return out;
}

TEST(TouchTrackerTest, TwoFingersGoThroughTheirPhasesFrameByFrame) {
  TouchTracker tracker;
  tracker.BeginFrame();
  tracker.Down(1, {100, 100});
  EXPECT_EQ(Phases(tracker.Touches()), "1:Began");
  tracker.BeginFrame();
  tracker.Down(2, {500, 300});
  EXPECT_EQ(Phases(tracker.Touches()), "1:Stationary 2:Began");
  tracker.BeginFrame();
  tracker.Move(1, {110, 95});
  tracker.Move(1, {120, 90});
  EXPECT_EQ(Phases(tracker.Touches()), "1:Moved 2:Stationary");
  // Both moves of the frame are added up, from (100, 100) to (120, 90), and not just the last
  // step.
  EXPECT_EQ(tracker.Touches()[0].deltaPosition, Vec2(20, -10));
  tracker.BeginFrame();
  tracker.Up(1, {120, 90});
  tracker.Cancel(2);
  EXPECT_EQ(Phases(tracker.Touches()), "1:Ended 2:Canceled");
  // Finished touches are still listed for this one frame but no longer count as active.
  EXPECT_EQ(tracker.ActiveCount(), 0);
  tracker.BeginFrame();
  EXPECT_EQ(Phases(tracker.Touches()), "");
}

// A touch shows one phase per frame, so the lift waits until Began has been seen. The move is
// applied at once, giving x 12, and the next frame reports Ended at 14 with the remaining delta of
// 2.
TEST(TouchTrackerTest, ATapWithinOneFrameEndsInTheNext) {
  TouchTracker tracker;
  tracker.BeginFrame();
  tracker.Down(7, {10, 10});
  tracker.Move(7, {12, 10});
  tracker.Up(7, {14, 10});
  EXPECT_EQ(Phases(tracker.Touches()), "7:Began");
  EXPECT_EQ(tracker.Touches()[0].position, Vec2(12, 10));
  tracker.BeginFrame();
  EXPECT_EQ(Phases(tracker.Touches()), "7:Ended");
  EXPECT_EQ(tracker.Touches()[0].position, Vec2(14, 10));
  EXPECT_EQ(tracker.Touches()[0].deltaPosition, Vec2(2, 0));
  tracker.BeginFrame();
  EXPECT_EQ(Phases(tracker.Touches()), "");
}

// The new contact has the same finger ID, so it is held back until the old one has been reported
// as Ended. Otherwise readers would see the touch jump to (50, 50) without an end.
TEST(TouchTrackerTest, AFingerLiftedAndPutBackInOneFrameBeginsAgainNextFrame) {
  TouchTracker tracker;
  tracker.BeginFrame();
  tracker.Down(3, {10, 10});
  tracker.BeginFrame();
  tracker.Up(3, {10, 10});
  tracker.Down(3, {50, 50});
  EXPECT_EQ(Phases(tracker.Touches()), "3:Ended");
  tracker.BeginFrame();
  EXPECT_EQ(Phases(tracker.Touches()), "3:Began");
  EXPECT_EQ(tracker.Touches()[0].position, Vec2(50, 50));
}

// A finger is known only after a Down, and events for others must not create a touch.
TEST(TouchTrackerTest, StrayEventsOfUnknownFingersAreIgnored) {
  TouchTracker tracker;
  tracker.BeginFrame();
  tracker.Move(9, {1, 1});
  tracker.Up(9, {1, 1});
  tracker.Cancel(9);
  EXPECT_TRUE(tracker.Touches().empty());
}

// Touch 2 began in this very frame, so it keeps Began and turns Canceled in the next, the same
// delay a quick tap gets.
TEST(TouchTrackerTest, CancelAllReachesEvenATouchThatJustBegan) {
  TouchTracker tracker;
  tracker.BeginFrame();
  tracker.Down(1, {1, 1});
  tracker.BeginFrame();
  tracker.Down(2, {2, 2});
  tracker.CancelAll();
  EXPECT_EQ(Phases(tracker.Touches()), "1:Canceled 2:Began");
  tracker.BeginFrame();
  EXPECT_EQ(Phases(tracker.Touches()), "2:Canceled");
}

class TouchInputTest : public InputTest {};

TEST_F(TouchInputTest, TheMouseActsAsOneTouchWhenThereAreNoRealOnes) {
  std::vector<std::string> seen;
  // The lambda refers to a local vector, so frames may run only while this test body is active.
  ReadEachFrame([&] { seen.push_back(Phases(Input::Touches())); });
  Push(InputEvent::MouseMove({640, 360}, {0, 0}));
  Frame();
  Push(InputEvent::Key(KeyCode::Mouse0, true));
  Frame();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(640, 360));
  Push(InputEvent::MouseMove({650, 340}, {10, -20}));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, -20));
  // This frame has no event on purpose, so that the held mouse shows as Stationary.
  Frame();
  Push(InputEvent::Key(KeyCode::Mouse0, false));
  Frame(2);
  const std::vector<std::string> expected = {"", "-1:Began", "-1:Moved", "-1:Stationary", "-1:Ended", ""};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(Input::TouchSupported());
}

// Finger 5 is reported as Ended in the first of the last two frames, and the mouse touch returns
// in the second. It comes back as Stationary and not Began, since the button has been down all
// along.
TEST_F(TouchInputTest, RealTouchesHideTheMouseTouch) {
  Push(InputEvent::Key(KeyCode::Mouse0, true));
  Push(InputEvent::Touch(InputEventType::TouchDown, 4, {100, 100}));
  Push(InputEvent::Touch(InputEventType::TouchDown, 5, {200, 100}));
  Frame();
  EXPECT_EQ(Phases(Input::Touches()), "4:Began 5:Began");
  EXPECT_TRUE(Input::TouchSupported());
  Push(InputEvent::Touch(InputEventType::TouchMove, 5, {210, 120}));
  Push(InputEvent::Touch(InputEventType::TouchUp, 4, {100, 100}));
  Frame();
  EXPECT_EQ(Phases(Input::Touches()), "4:Ended 5:Moved");
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(10, 20));
  Push(InputEvent::Touch(InputEventType::TouchUp, 5, {210, 120}));
  Frame(2);
  EXPECT_EQ(Phases(Input::Touches()), "-1:Stationary");  // the held mouse shows again
}

TEST_F(TouchInputTest, LosingFocusCancelsTouches) {
  Push(InputEvent::Touch(InputEventType::TouchDown, 1, {100, 100}));
  Frame();
  Push(InputEvent::FocusLost());
  Frame();
  EXPECT_EQ(Phases(Input::Touches()), "1:Canceled");
}

// The caller gets a Canceled touch and a log message, so code that ignores the count reads a
// finished touch.
TEST_F(TouchInputTest, ATouchIndexOutOfRangeIsReportedNotACrash) {
  Frame();
  EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Logged("touch index 3 is out of range"));
}

}  // namespace
