// The aircraft's flight arithmetic, case by case: the throttle lever and its bleed, the
// engine's volume and the lift that ends at the ceiling.
#include <gtest/gtest.h>

#include "vehicles/aircraft/PilotController.h"

namespace {

using game::PilotController;

TEST(AircraftArithmeticTest, TheLeverSetsTheThrottleAboveOneFifthAndBleedsItOffBelow) {
  const struct {
    float throttle, lever, next;
  } cases[] = {
      {0, 0.5f, 50},     {80, 0.21f, 21},   {0, 1, 100},       // lever up: throttle = lever × 100
      {50, 0.2f, 49.9f}, {50, 0, 49.9f},    {0.05f, 0.1f, 0},  // at or below 0.2: down 0.1, never below 0
      {100, 0, 99.9f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "throttle " << c.throttle << ", lever " << c.lever);
    EXPECT_NEAR(PilotController::NextThrottle(c.throttle, c.lever, 0.1f), c.next, 1e-4f);
  }
}

TEST(AircraftArithmeticTest, EngineVolumeFollowsTheThrottleUpToTheEffectsVolume) {
  const struct {
    float throttle, effects, volume;
  } cases[] = {{0, 1, 0}, {50, 1, 0.5f}, {100, 1, 1}, {100, 0.3f, 0.3f}, {20, 0.3f, 0.2f}, {60, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "throttle " << c.throttle << ", effects " << c.effects);
    EXPECT_NEAR(PilotController::EngineVolume(c.throttle, c.effects), c.volume, 1e-5f);
  }
}

TEST(AircraftArithmeticTest, LiftIsSpeedTimesLiftOnlyBelowTheEffectiveHeight) {
  const struct {
    float speed, height, lift;
  } cases[] = {{0, 0, 0}, {40, 0, 5400}, {40, 119.9f, 5400}, {40, 120, 0}, {60, 300, 0}, {10, -5, 1350}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " m/s at " << c.height << " m");
    EXPECT_FLOAT_EQ(PilotController::Lift(c.speed, c.height, 120, 135), c.lift);
  }
}

}  // namespace
