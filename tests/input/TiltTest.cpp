/*
 * Checks the acceleration that Input reports at rest, while the bracket keys roll a simulated
 * device, and after a sensor reading has arrived. Time advances in steps of a sixtieth of a
 * second, so each angle follows from how long a key was held.
 */
#include <gtest/gtest.h>

#include "tests/input/InputTest.h"

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

namespace {

class TiltTest : public InputTest {};

TEST_F(TiltTest, AtRestTheDeviceLiesFlat) {
  Frame();
  EXPECT_EQ(Input::Acceleration(), engine::Vec3(0, 0, -1));
}

TEST_F(TiltTest, HoldingATiltKeyRollsTheDeviceAndLettingGoRollsItBack) {
  Push(InputEvent::Key(KeyCode::RightBracket, true));
  Seconds(0.25f);  // 45 degrees at 180 degrees per second
  EXPECT_NEAR(Input::Acceleration().x, std::sin(45.f * engine::math::kDeg2Rad), 1e-3);
  // Another half second would reach 135 degrees, but the roll stops at 90, where x is 1 and z is
  // 0. The left key then needs the full second to swing 180 degrees to the other stop.
  Seconds(0.5f);
  EXPECT_NEAR(Input::Acceleration().x, 1.f, 1e-5);
  EXPECT_NEAR(Input::Acceleration().z, 0.f, 1e-5);
  Push(InputEvent::Key(KeyCode::RightBracket, false));
  Push(InputEvent::Key(KeyCode::LeftBracket, true));
  Seconds(1.f);
  EXPECT_NEAR(Input::Acceleration().x, -1.f, 1e-5);
  Push(InputEvent::Key(KeyCode::LeftBracket, false));
  Seconds(0.5f);
  EXPECT_NEAR(Input::Acceleration().x, 0.f, 1e-5);
  EXPECT_NEAR(Input::Acceleration().z, -1.f, 1e-5);
}

// After one reading the keys no longer have any effect, and the reading stays in force through
// frames that bring no new one.
TEST_F(TiltTest, ARealSensorTakesOverFromTheKeys) {
  Push(InputEvent::Tilt({0.3f, -0.1f, -0.9f}));
  Frame();
  EXPECT_TRUE(input().State().HasTiltSensor());
  EXPECT_EQ(Input::Acceleration(), engine::Vec3(0.3f, -0.1f, -0.9f));
  Push(InputEvent::Key(KeyCode::LeftBracket, true));
  Seconds(0.5f);
  EXPECT_EQ(Input::Acceleration(), engine::Vec3(0.3f, -0.1f, -0.9f));
}

}  // namespace
