/*
 * Pushes raw key and mouse events, advances whole frames and reads the axes and buttons through
 * Input as game code does. An event counts from the next frame on, so each change is followed by
 * Frame before it is read. The raw value jumps with the key while the smoothed one moves towards
 * it frame by frame, and most expected numbers come from that rate times the time run.
 */
#include <gtest/gtest.h>

#include "tests/input/InputTest.h"

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

namespace {

class AxisTest : public InputTest {
 protected:
  void Hold(KeyCode key) { Push(InputEvent::Key(key, true)); }
  void Release(KeyCode key) { Push(InputEvent::Key(key, false)); }
};

TEST_F(AxisTest, KeyAxisEasesInAtItsSensitivityAndReachesOne) {
  Hold(KeyCode::D);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
  // The axis climbs by 3 per second, so one frame of 1/60 s gives 0.05.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.f * kFrame, 1e-5);
  Frame(11);  // 0.2 s held
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-4);
  // Now 22 frames have been held, which would make 1.1. The value stops at 1.
  Frame(10);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);
  Frame(30);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);
}

TEST_F(AxisTest, LetGoTheAxisFallsBackToZeroByGravity) {
  Hold(KeyCode::UpArrow);
  Frame(30);
  Release(KeyCode::UpArrow);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.f);
  // Letting go moves the value back at the same 3 per second: 0.95 after one frame, and 0 after 20
  // more without going below.
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.f - 3.f * kFrame, 1e-5);
  Frame(20);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);
}

TEST_F(AxisTest, ReversingSnapsThroughZero) {
  Hold(KeyCode::D);
  Frame(30);
  Release(KeyCode::D);
  Hold(KeyCode::A);
  Frame();
  // The old value is dropped to 0 before the new direction counts. Without the snap the axis would
  // still read 0.95 here instead of -0.05.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.f * kFrame, 1e-5);
}

TEST_F(AxisTest, OppositeKeysTogetherCancel) {
  Hold(KeyCode::W);
  Hold(KeyCode::S);
  Frame(10);
  // The two keys add up to 0, so the smoothed value has nothing to move towards.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);
}

TEST_F(AxisTest, DefaultMapBindsTheNamesTheGameReads) {
  struct Case {
    const char* name;
    KeyCode key;
    float raw;
  };
  const Case cases[] = {
      {"Horizontal", KeyCode::RightArrow, 1},  {"Horizontal", KeyCode::A, -1},      {"Vertical", KeyCode::W, 1},
      {"Vertical", KeyCode::DownArrow, -1},    {"PilotRoll", KeyCode::LeftArrow, -1}, {"PilotPitch", KeyCode::UpArrow, 1},
      {"Fire1", KeyCode::Mouse0, 1},           {"Fire1", KeyCode::LeftControl, 1},  {"Fire2", KeyCode::Mouse1, 1},
      {"Fire3", KeyCode::Mouse2, 1},           {"Jump", KeyCode::Space, 1},         {"Run", KeyCode::LeftShift, 1},
      {"Roll", KeyCode::Q, 1},                 {"Crouch", KeyCode::C, -1},          {"Submit", KeyCode::Return, 1},
      {"Cancel", KeyCode::Escape, 1},
  };
  // Each key is released and a frame run before the next row, because rows may share an axis. A
  // negative key such as A or C presses the button of its axis too.
  for (const Case& c : cases) {
    Hold(c.key);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.name), c.raw) << c.name << " " << engine::KeyCodeName(c.key);
    EXPECT_TRUE(Input::GetButton(c.name)) << c.name;
    EXPECT_TRUE(Input::GetButtonDown(c.name)) << c.name;
    Release(c.key);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp(c.name)) << c.name;
    EXPECT_FALSE(Input::GetButton(c.name)) << c.name;
  }
  EXPECT_FALSE(Logged("no axis or button"));
}

TEST_F(AxisTest, ButtonsReadFullyOnInTheirFirstFrame) {
  Hold(KeyCode::C);
  Frame();
  // A smoothed axis would read only -0.05 after one frame.
  EXPECT_FLOAT_EQ(Input::GetAxis("Crouch"), -1.f);
}

TEST_F(AxisTest, MouseAxesFollowThisFramesMotion) {
  Push(InputEvent::MouseMove({50, 60}, {20, -10}));
  Push(InputEvent::MouseWheel({0, -3}));
  Frame();
  // Motion and wheel are scaled by 0.1 with the sign kept: 20 gives 2, -10 gives -1 and -3 gives
  // -0.3. With no new motion the next frame reads 0.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 2.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.3f);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.f);
}

TEST_F(AxisTest, SmoothingRunsOnRealTimeInSlowMotion) {
  engine::Time::SetTimeScale(0.2f);
  Hold(KeyCode::D);
  Frame(10);
  // Ten real frames at 3 per second give 0.5. On scaled time it would be 0.1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4);
}

TEST_F(AxisTest, AnUnknownNameReadsZeroAndIsReportedOnce) {
  Frame();
  // The names are misspelt on purpose. The first is asked for as an axis and as a button, yet may
  // appear in one log line only.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizonal"), 0.f);
  EXPECT_FALSE(Input::GetButton("Horizonal"));
  EXPECT_FALSE(Input::GetButtonDown("Jmp"));
  int reports = 0;
  for (const std::string& line : logLines()) reports += line.find("'Horizonal'") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(Logged("'Jmp'"));
}

TEST_F(AxisTest, GameCodeCanDefineAndReplaceAxes) {
  engine::InputAxis throttle;
  throttle.name = "Throttle";
  throttle.positive = {KeyCode::Keypad8};
  throttle.sensitivity = 1.f;
  input().Axes().Define(throttle);
  Hold(KeyCode::Keypad8);
  Frame(30);
  // Half a second at a sensitivity of 1 per second.
  EXPECT_NEAR(Input::GetAxis("Throttle"), 0.5f, 1e-4);
  throttle.invert = true;
  // Defining a name again replaces the axis, so the key still held now reads -1.
  input().Axes().Define(throttle);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Throttle"), -1.f);
  input().Axes().Remove("Throttle");
  EXPECT_FALSE(input().Axes().Has("Throttle"));
}

}  // namespace
