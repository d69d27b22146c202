// The bike's gearbox, torque table, steering lock, lean and tachometer, case by case.
#include <gtest/gtest.h>

#include "vehicles/bike/BikeCamera.h"
#include "vehicles/bike/BikeControl.h"

namespace {

using game::BikeControl;

// The factor is read in steps with no blending: 249 rpm still gives 0.6 and 250 jumps to 0.65,
// where interpolating would give almost 0.65 for both. Negative revs take the first entry, and
// 5499 and 9000 share the last.
TEST(BikeArithmeticTest, TorqueFactorStepsEvery250RpmAndHoldsAtTheEnds) {
  const struct {
    float rpm, factor;
  } cases[] = {{-300, 0.6f}, {0, 0.6f}, {249, 0.6f}, {250, 0.65f}, {1900, 1.0f}, {2250, 0.95f},
               {4000, 0.36f}, {5400, 0.05f}, {5499, 0.05f}, {9000, 0.05f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(BikeControl::Efficiency(c.rpm), c.factor) << c.rpm << " rpm";
}

// The lock is divided by speed / 30, and only from 30 upward: at 60 it is 30 / 2 = 15. At 2000 the
// quotient would be 0.45, but the lock stops at 1 degree. A wheel whose maxSteer is 0 stays at 0,
// so that floor must not reach it.
TEST(BikeArithmeticTest, SteeringLockNarrowsWithSpeedAndTheRearNeverSteers) {
  const struct {
    float steer, maxSteer, speed, angle;
  } cases[] = {{1, 30, 0, 30},  {1, 30, 30, 30},   {1, 30, 60, 15}, {-1, 30, 60, -15},
               {1, 30, 300, 3}, {1, 30, 2000, 1}, {0.5f, 30, 90, 5}, {1, 0, 60, 0}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(BikeControl::SteerAngle(c.steer, c.maxSteer, c.speed, 30), c.angle)
        << "steer " << c.steer << " at " << c.speed;
}

// The target is steer2 × 1.5 × speed / 100, the last ratio capped at 1: -30 × 1.5 × 0.5 = -22.5 at
// 50, and 220 leans no further than 100.
TEST(BikeArithmeticTest, LeanGrowsWithSpeedUpToAHundredAndLeansIntoTheTurn) {
  const struct {
    float steer2, speed, lean;
  } cases[] = {{-30, 0, 0}, {-30, 50, -22.5f}, {-30, 100, -45}, {-30, 220, -45}, {20, 100, 30}, {0, 150, 0}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(BikeControl::LeanTarget(c.steer2, 1.5f, c.speed), c.lean) << c.steer2 << " at " << c.speed;
}

// The result is a change of gear, not a gear number. Neighbouring rows mostly differ in one input,
// so each pins one condition: speed 4 against 6 for leaving gear 0, 0.5 against 3 for dropping
// into it.
TEST(BikeArithmeticTest, AutomaticGearboxShiftsOnRevsAndIntoReverseFromRest) {
  const struct {
    const char* name;
    int gear;
    float accel, speed, rpm;
    bool brake;
    int shift;
  } cases[] = {
      {"off from neutral", 0, 1, 4, 700, false, 1},
      {"rolling back in reverse", 0, 1, 6, 700, false, 0},
      {"into reverse at rest", 1, -1, 0.5f, 700, false, -1},
      {"braking while rolling", 1, -1, 3, 700, false, 0},
      {"revs past 4000", 2, 1, 40, 4100, false, 1},
      {"revs past 4000 while braking", 2, 1, 40, 4100, true, 0},
      {"revs past 4000 at walking pace", 2, 1, 9, 4100, false, 0},
      {"revs past 4000 off the throttle", 2, 0, 40, 4100, false, 0},
      {"revs below 1500", 3, 0, 40, 1400, false, -1},
      {"revs below 1500 in first", 1, 0, 10, 1400, false, 0},
      {"in the band", 3, 1, 60, 3000, false, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BikeControl::AutoShift(c.gear, c.accel, c.speed, c.rpm, c.brake, 4000, 1500), c.shift) << c.name;
}

// The needle sits at rpm / 20 - 175, held between -180 and 90: 5200 gives 260 - 175 = 85, while
// -1000 would give -225 and stops at -180.
TEST(BikeArithmeticTest, TachometerNeedleFollowsRpmWithinItsDial) {
  const struct {
    float rpm, angle;
  } cases[] = {{-1000, -180}, {0, -175}, {3500, 0}, {5200, 85}, {5300, 90}, {9000, 90}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(game::BikeCamera::NeedleFor(c.rpm), c.angle) << c.rpm << " rpm";
}

}  // namespace
