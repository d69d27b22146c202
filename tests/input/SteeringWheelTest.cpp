#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/VirtualSteeringWheel.h"

using engine::Vec2;
using engine::VirtualSteeringWheel;

namespace {

const Vec2 kCentre{400, 300};

Vec2 OnCircle(float degreesClockwiseFromTop, float radius = 100) {
  const float r = degreesClockwiseFromTop * engine::math::kDeg2Rad;
  return kCentre + Vec2(std::sin(r), std::cos(r)) * radius;
}

// Drags from the top of the wheel through the given clockwise angles.
VirtualSteeringWheel Dragged(std::initializer_list<float> path) {
  VirtualSteeringWheel wheel;
  wheel.Press(OnCircle(0), kCentre);
  for (float a : path) wheel.Drag(OnCircle(a), kCentre);
  return wheel;
}

TEST(SteeringWheelTest, AngleFollowsTheSweepAroundTheCentre) {
  struct Case {
    std::initializer_list<float> path;
    float angle;
  };
  const Case cases[] = {
      {{45, 90}, 90},                         // a quarter turn clockwise steers right
      {{-60}, -60},                           // counter-clockwise steers left
      {{90, 180, 270}, 270},                  // past half a turn
      {{90, 180, 270, 360, 450}, 270},        // held at the maximum
      {{90, 180, 270, 360, 450, 360}, 180},   // turning back works at once from the stop
      {{170, -170}, 190},                     // the short way across the bottom
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Dragged(c.path).Angle(), c.angle, 1e-3);
  }
}

TEST(SteeringWheelTest, InputIsTheAngleOverTheMaximum) {
  VirtualSteeringWheel wheel = Dragged({90, 135});
  EXPECT_NEAR(wheel.Input(), 135.f / 270.f, 1e-5);
  VirtualSteeringWheel narrow({.maximumAngle = 90.f});
  narrow.Press(OnCircle(0), kCentre);
  narrow.Drag(OnCircle(60), kCentre);
  narrow.Drag(OnCircle(120), kCentre);
  EXPECT_FLOAT_EQ(narrow.Input(), 1.f);
}

TEST(SteeringWheelTest, ThePointerNearTheCentreGivesNoDirection) {
  VirtualSteeringWheel wheel;
  wheel.Press(OnCircle(0), kCentre);
  wheel.Drag(kCentre + Vec2(2, -1), kCentre);  // inside the dead zone: ignored
  wheel.Drag(OnCircle(30), kCentre);
  EXPECT_NEAR(wheel.Angle(), 30.f, 1e-3);
}

TEST(SteeringWheelTest, ReleasedItTurnsBackToStraightAtItsReturnSpeed) {
  VirtualSteeringWheel wheel = Dragged({90, 180});
  wheel.Update(1.f);
  EXPECT_NEAR(wheel.Angle(), 180.f, 1e-3);  // held: stays
  wheel.Release();
  wheel.Update(0.25f);
  EXPECT_NEAR(wheel.Angle(), 80.f, 1e-3);
  wheel.Update(1.f);
  EXPECT_FLOAT_EQ(wheel.Angle(), 0.f);
  wheel.Drag(OnCircle(90), kCentre);  // drags without a press do nothing
  EXPECT_FLOAT_EQ(wheel.Angle(), 0.f);
}

TEST(SteeringWheelTest, ANewGrabContinuesFromTheCurrentAngle) {
  VirtualSteeringWheel wheel = Dragged({60});
  wheel.Release();
  wheel.Press(OnCircle(200), kCentre);  // grabbing elsewhere does not jump
  EXPECT_NEAR(wheel.Angle(), 60.f, 1e-3);
  wheel.Drag(OnCircle(230), kCentre);
  EXPECT_NEAR(wheel.Angle(), 90.f, 1e-3);
}

}  // namespace
