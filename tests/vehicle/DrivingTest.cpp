// The default test car driven with the keyboard on a long flat map.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/vehicle/VehicleTest.h"

namespace {

using engine::KeyCode;
using game::Dravik_CarControllerV3;

class DrivingTest : public VehicleTest {
 protected:
  DrivingTest() { FlatMap(6000); }

  // Spawns the car on the first call, near one end of the map and facing along +z, and lets it
  // settle for a second. Later calls return the same car until `car_` is set back to null.
  Dravik_CarControllerV3* Car() {
    if (car_ == nullptr) {
      car_ = game::Dravik::SpawnDravik(*CarTemplate(), {0, 0.45f, -2900}, {1, 0, 0, 0}, true, true, true);
      Seconds(1);
    }
    return car_;
  }
  // Signed speed along the car's nose in m/s, negative when it rolls backwards.
  float ForwardVelocity() {
    return engine::math::Dot(car_->Rigid()->Velocity(), car_->transform().Forward());
  }
  // Runs frames until `done` or `limit` seconds; returns the seconds it took.
  float RunUntil(const std::function<bool()>& done, float limit) {
    // The condition is tested before each frame, so one that already holds returns 0. Running out
    // of time is not reported as a failure: callers have to check the state they were waiting for.
    float t = 0;
    while (t < limit && !done()) {
      Frames(1);
      t += kFrame;
    }
    return t;
  }

  Dravik_CarControllerV3* car_ = nullptr;
};

TEST_F(DrivingTest, FullThrottleShiftsUpInOrderAndHoldsTopSpeed) {
  Dravik_CarControllerV3* car = Car();
  EXPECT_TRUE(car->engineRunning);
  Key(KeyCode::W, true);
  // Records each gear change, not just the highest gear. A skipped gear, or hunting such as 2, 3,
  // 2, would break the expected sequence.
  std::vector<int> gears = {car->currentGear};
  float t = 0, to100 = -1, top = 0;
  while (t < 90) {
    Frames(1);
    t += kFrame;
    if (car->currentGear != gears.back()) gears.push_back(car->currentGear);
    // Stays at -1 if the car never gets to 100 km/h, which then fails the lower bound.
    if (to100 < 0 && car->speed >= 100) to100 = t;
    // The first minute is left out, so `top` covers only the last 30 seconds; together with the
    // final speed it shows that the car holds its top speed and does not just touch it.
    if (t > 60) top = std::max(top, car->speed);
  }
  EXPECT_GE(to100, 4.f);
  EXPECT_LE(to100, 12.f);
  EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_NEAR(top, car->maxspeed, 0.1f * car->maxspeed);
  EXPECT_NEAR(car->speed, car->maxspeed, 0.1f * car->maxspeed);
  EXPECT_LT(std::abs(car->transform().Position().x), 5.f);  // straight on
  std::cout << "0-100 km/h " << to100 << " s, top " << top << " km/h\n";
}

TEST_F(DrivingTest, BrakesFrom100InUnder60MetresThenReversesWithTheBrakeHeld) {
  Dravik_CarControllerV3* car = Car();
  Key(KeyCode::W, true);
  RunUntil([&] { return car->speed >= 100; }, 20);
  // RunUntil may have timed out, and a braking distance from a lower speed would pass for the
  // wrong reason.
  ASSERT_GE(car->speed, 100);
  Key(KeyCode::W, false);
  Key(KeyCode::S, true);
  const engine::Vec3 from = car->transform().Position();
  // Stops counting at 0.05 m/s, before reverse engages and the car starts moving back towards
  // `from`.
  RunUntil([&] { return ForwardVelocity() <= 0.05f; }, 10);
  const float distance = engine::math::Distance(from, car->transform().Position());
  EXPECT_LT(distance, 60.f);
  std::cout << "100-0 km/h in " << distance << " m\n";

  // Still holding the brake: reverse engages and the car backs away.
  Seconds(3);
  EXPECT_EQ(car->direction, -1);
  EXPECT_LT(ForwardVelocity(), -1.f);
  // The gas pedal brakes it; once it has nearly stopped the box goes back to first gear.
  Key(KeyCode::S, false);
  Key(KeyCode::W, true);
  // Four seconds have to cover both halves: braking the backward roll to a near stop, then pulling
  // away forwards.
  Seconds(4);
  EXPECT_EQ(car->direction, 1);
  EXPECT_GT(ForwardVelocity(), 1.f);
}

TEST_F(DrivingTest, KillEngineStopsDriveAtOnceAndNeutralOpensTheClutch) {
  Dravik_CarControllerV3* car = Car();
  Key(KeyCode::W, true);
  Seconds(4);
  ASSERT_GT(car->speed, 40);

  Key(KeyCode::N, true);
  // The gas key is still down, so zero torque at the wheels comes from neutral and not from a
  // lifted pedal.
  Frames(2);
  EXPECT_TRUE(car->NGear);
  EXPECT_EQ(car->clutchInput, 1.f);
  for (engine::WheelCollider* w : Wheels(*car)) EXPECT_EQ(w->motorTorque, 0.f);
  Key(KeyCode::N, false);
  Seconds(1);
  EXPECT_FALSE(car->NGear);
  EXPECT_LT(car->clutchInput, 1.f);

  const float before = car->speed;
  car->KillEngine();
  // Torque must be gone within two frames, while the revs get a full second to run down to exactly
  // 0.
  Frames(2);
  for (engine::WheelCollider* w : Wheels(*car)) EXPECT_EQ(w->motorTorque, 0.f);
  Seconds(1);
  EXPECT_LT(car->speed, before);
  EXPECT_EQ(car->RawEngineRPM(), 0.f);

  // The start key brings it back after its second.
  Key(KeyCode::I, true);
  Frames(1);
  Key(KeyCode::I, false);
  // Outlasts the one-second start by 0.2 s.
  Seconds(1.2f);
  EXPECT_TRUE(car->engineRunning);
}

TEST_F(DrivingTest, SteeringKeysTurnTheCarTheirWay) {
  for (const auto& [key, sign] : {std::pair{KeyCode::D, 1.f}, std::pair{KeyCode::A, -1.f}}) {
    // Makes Car() spawn a fresh car, as the one from the previous pass was destroyed at the end of
    // the loop.
    car_ = nullptr;
    Dravik_CarControllerV3* car = Car();
    Key(KeyCode::W, true);
    RunUntil([&] { return car->speed >= 40; }, 10);
    const engine::Vec3 from = car->transform().Position();
    Key(key, true);
    Seconds(2);
    Key(key, false);
    Key(KeyCode::W, false);
    const engine::Vec3 heading = car->transform().Forward();
    // Multiplying by the sign lets one bound serve both directions: a left turn with heading x of
    // -0.5 gives -1 * -0.5 = 0.5, above 0.3.
    EXPECT_GT(sign * heading.x, 0.3f) << sign;
    EXPECT_GT(sign * (car->transform().Position().x - from.x), 2.f) << sign;
    EXPECT_GT(car->transform().Up().y, 0.9f) << sign;  // upright through the turn
    engine::Destroy(&car->gameObject());
    // Lets the destroyed car leave the scene before the next one spawns in the same place.
    Frames(1);
  }
}

}  // namespace
