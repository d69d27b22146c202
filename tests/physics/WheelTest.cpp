/*
 * Runs the test car through the simulation and compares its wheels, suspension and body with
 * figures worked out by hand. A test places the car, usually lets it settle, then hands the driver
 * a callback that writes torques and steering in each fixed step, ahead of the wheels. Callbacks
 * capture the test's local car by reference, so the simulation must not run on once that car is
 * gone. Limits are mostly loose bands around the ideal result, leaving room for slip and losses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/physics/TestCar.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace physics_test;

namespace {

class WheelTest : public EngineTest {
 protected:
  // Brings the car up to `speed` (m/s) with its wheels rolling, then holds nothing.
  void LaunchAt(TestCar& car, float speed) {
    // This moves the body only. The wheels are still at rest, and the road has to spin them up
    // during the next half second, which costs the body some speed.
    car.body->SetVelocity(car.transform().Forward() * speed);
    runtime().RunSeconds(0.5f);
    // Gives back the speed lost to the wheels, so a measurement starts at exactly `speed`.
    car.body->SetVelocity(car.transform().Forward() * speed);
  }
  // Heading in degrees. Compare it through DeltaAngle, so that 359.9° counts as 0.1° off straight
  // ahead.
  float Yaw(const TestCar& car) const { return math::ToEuler(car.transform().Rotation()).y; }
};

}  // namespace

TEST_F(WheelTest, RestsAtItsTargetTravelWithoutCreeping) {
  Ground();
  TestCar car = MakeTestCar();
  runtime().RunSeconds(2.f);
  const Vec3 settled = car.Position();
  runtime().RunSeconds(10.f);
  EXPECT_LT(math::Distance(car.Position(), settled), 0.01f);
  EXPECT_NEAR(car.Position().y, 0.5f, 0.02f);  // target position 0.5 of the travel
  float sprung = 0;
  for (WheelCollider* w : car.wheels) {
    EXPECT_TRUE(w->isGrounded());
    // The car is symmetric, so each wheel should carry about 300 kg, or 2,943 N at rest; the 30 N
    // allowed below is about 1% of that.
    sprung += w->sprungMass();
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_NEAR(hit.force, w->sprungMass() * 9.81f, 30.f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
    EXPECT_NEAR(w->rpm(), 0.f, 0.5f);
  }
  EXPECT_NEAR(sprung, 1200.f, 1e-2f);
}

TEST_F(WheelTest, RearMotorTorqueAcceleratesStraightAhead) {
  Ground();
  TestCar car = MakeTestCar();
  runtime().RunSeconds(1.f);
  car.driver->step = [&] { car.Motor(0, 600); };
  runtime().RunSeconds(5.f);
  // 1,200 N·m over 0.35 m is 3.4 kN, about 2.9 m/s² before losses.
  EXPECT_GT(car.ForwardSpeed(), 10.f);
  // Without losses 2.86 m/s² for 5 s gives 14.3 m/s, so a higher speed would mean energy from
  // nowhere.
  EXPECT_LT(car.ForwardSpeed(), 15.f);
  EXPECT_LT(std::fabs(car.Position().x), 0.2f);
  EXPECT_LT(std::fabs(math::DeltaAngle(0, Yaw(car))), 1.f);
  EXPECT_GT(car.wheels[2]->rpm(), 0.f);
  // The front wheels are not driven and roll with the road: 12 m/s over 0.35 m is 34.3 rad/s, or
  // 327 rpm.
  EXPECT_NEAR(car.wheels[0]->rpm(), car.ForwardSpeed() / 0.35f * 60 / (2 * math::kPi), 5.f);
}

TEST_F(WheelTest, BrakesStopFromHundredWithinRange) {
  Ground();
  TestCar car = MakeTestCar();
  runtime().RunSeconds(1.f);
  LaunchAt(car, 100 / 3.6f);
  const Vec3 start = car.Position();
  // Both axles together give 3,300 N·m, or 9.4 kN at the road and 7.9 m/s². From 27.8 m/s that
  // stops the car in about 3.5 s and 49 m, the middle of the range below.
  car.driver->step = [&] { car.Brake(1200, 450); };  // front-biased, below the lock of either axle
  runtime().RunSeconds(8.f);
  const float distance = math::Distance(car.Position(), start);
  EXPECT_GE(distance, 35.f);
  EXPECT_LE(distance, 60.f);
  EXPECT_LT(math::Magnitude(car.body->Velocity()), 0.05f);
  EXPECT_LT(std::fabs(car.Position().x), 0.5f);
}

TEST_F(WheelTest, BrakesHoldTheCarOnAFifteenPercentSlope) {
  const float slope = std::atan(0.15f) * math::kRad2Deg;
  const Quat tilt = math::Euler(-slope, 0, 0);  // uphill towards +z
  GameObject* hill = StaticBox("Hill", {0, 0, 0}, {60, 1, 60});
  hill->transform().SetRotation(tilt);
  // The hill is 1 m thick and turns about its centre, so the middle of its top face lies half a
  // metre along the tilted up axis.
  TestCar car = MakeTestCar(tilt * Vec3(0, 0.5f, 0), tilt);
  // The slope pulls with about 1,750 N, which needs some 610 N·m over all wheels; 8,000 N·m leaves
  // the brakes far from their limit.
  car.driver->step = [&] { car.Brake(2000, 2000); };
  runtime().RunSeconds(2.f);
  const Vec3 parked = car.Position();
  runtime().RunSeconds(10.f);
  EXPECT_LT(math::Distance(car.Position(), parked), 0.02f);
  // Released, it rolls down.
  car.driver->step = [&] { car.Brake(0, 0); };
  runtime().RunSeconds(3.f);
  // Free rolling at 1.45 m/s² would cover about 6.5 m in 3 s.
  EXPECT_LT(car.Position().z, parked.z - 2.f);
  EXPECT_LT(car.wheels[0]->rpm(), 0.f);  // rolling backwards
}

TEST_F(WheelTest, SteadyTurnAtFiftyStaysStable) {
  Ground();
  TestCar car = MakeTestCar();
  runtime().RunSeconds(1.f);
  const float target = 50 / 3.6f;
  LaunchAt(car, target);
  // 4° of steer at 50 km/h: about 0.5 g, well inside the tyres' grip.
  car.driver->step = [&] {
    car.Steer(4);
    // Holds the speed with 800 N·m per m/s of error on each rear wheel: 0.5 m/s too slow gives 400
    // N·m, and from 1 m/s too slow the upper limit applies.
    const float torque = math::Clamp((target - car.ForwardSpeed()) * 800.f, -400.f, 800.f);
    car.Motor(0, torque);
  };
  // Lets the swing of turning in die away, since the samples below are compared with the first of
  // them.
  runtime().RunSeconds(6.f);
  std::vector<float> yawRates, rolls, speeds;
  for (int i = 0; i < 5; ++i) {
    runtime().RunSeconds(1.f);
    yawRates.push_back(car.body->AngularVelocity().y);
    rolls.push_back(std::fabs(math::DeltaAngle(0, math::ToEuler(car.transform().Rotation()).z)));
    speeds.push_back(math::Magnitude(car.body->Velocity()));
  }
  for (int i = 0; i < 5; ++i) {
    // A 2.6 m wheelbase at 4° turns on a radius of about 37 m, so 13.9 m/s gives 0.37 rad/s
    // without tyre slip.
    EXPECT_GT(yawRates[i], 0.25f);  // turning right
    EXPECT_NEAR(yawRates[i], yawRates[0], 0.05f * yawRates[0]);
    EXPECT_LT(rolls[i], 8.f);
    EXPECT_NEAR(speeds[i], target, 1.5f);
  }
  for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->isGrounded());
}

TEST_F(WheelTest, AirborneWheelReportsNoGround) {
  Ground();
  TestCar car = MakeTestCar({0, 10, 0});
  car.driver->step = [&] { car.Motor(100, 100); };
  // The car drops only about 0.44 m in this time, so it is still far above the ground.
  runtime().RunSeconds(0.3f);
  for (WheelCollider* w : car.wheels) {
    EXPECT_FALSE(w->isGrounded());
    WheelHit hit;
    // A leftover value, to show that a failed query clears the struct.
    hit.force = 1;
    EXPECT_FALSE(w->GetGroundHit(hit));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.normal, Vec3(0.f));
    EXPECT_EQ(hit.force, 0.f);
    EXPECT_GT(w->rpm(), 0.f);  // spun up by the motor in the air
    Vec3 position;
    Quat rotation;
    w->GetWorldPose(position, rotation);
    // Fully extended: the wheel centre hangs 0.3 m below the top of the travel.
    EXPECT_NEAR(math::Distance(position, w->transform().Position()), 0.3f, 1e-3f);
  }
  runtime().RunSeconds(3.f);
  for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->isGrounded());
}

TEST_F(WheelTest, RpmSignFollowsRollingDirection) {
  Ground();
  for (float speed : {5.f, -5.f}) {
    SCOPED_TRACE(speed);
    // The first car stays in the scene during the second pass, so the second one starts 20 m to
    // the side.
    TestCar car = MakeTestCar({speed > 0 ? 0.f : 20.f, 0, 0});
    runtime().RunSeconds(0.5f);
    car.body->SetVelocity({0, 0, speed});
    runtime().RunSeconds(0.5f);
    for (WheelCollider* w : car.wheels) EXPECT_EQ(std::signbit(w->rpm()), std::signbit(speed));
    WheelHit hit;
    ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
    // The contact directions follow the car's heading, not its motion: forward stays +z while it
    // reverses.
    EXPECT_NEAR(hit.forwardDir.z, 1.f, 1e-3f);
    EXPECT_NEAR(hit.sidewaysDir.x, 1.f, 1e-3f);
    EXPECT_LT(std::fabs(hit.forwardSlip), 0.05f);
  }
}

TEST_F(WheelTest, SubstepsAreSetForEveryWheelOfTheBody) {
  Ground();
  TestCar car = MakeTestCar();
  car.wheels[0]->ConfigureVehicleSubsteps(10, 1, 1);
  // One substep still holds the car at rest and drives it.
  runtime().RunSeconds(2.f);
  const Vec3 settled = car.Position();
  runtime().RunSeconds(3.f);
  EXPECT_LT(math::Distance(car.Position(), settled), 0.01f);
  car.driver->step = [&] { car.Motor(0, 600); };
  runtime().RunSeconds(3.f);
  EXPECT_GT(car.ForwardSpeed(), 6.f);
  // Comes from another wheel than the first call, with values that are refused. The motor keeps
  // pulling afterwards, so a NaN let through would reach the body's velocity.
  car.wheels[3]->ConfigureVehicleSubsteps(std::numeric_limits<float>::quiet_NaN(), 0, 500);
  EXPECT_TRUE(Logged("substeps need"));
  runtime().RunSeconds(1.f);
  EXPECT_TRUE(math::IsFinite(car.body->Velocity()));
}

TEST_F(WheelTest, TopSpeedLevelsOffWhereDriveMeetsDrag) {
  StaticBox("Runway", {0, -0.5f, 0}, {40, 1, 3000});
  // Starts 100 m from the runway's near end. Even 45 s at full speed is about 1,200 m, well short
  // of the far end.
  TestCar car = MakeTestCar({0, 0, -1400});
  car.body->drag = 0.1f;  // 1/s: a = drag · v
  car.driver->step = [&] { car.Motor(0, 600); };
  // Drag of 0.1 1/s gives a time constant of 10 s; after four of them the speed is within about 2%
  // of its limit.
  runtime().RunSeconds(40.f);
  const float first = car.ForwardSpeed();
  runtime().RunSeconds(5.f);
  const float later = car.ForwardSpeed();
  // (1,200 N·m − 4 wheels × 0.25 N·m·s/rad × 73 rad/s) / 0.35 m / 1,200 kg / 0.1 = 26.8 m/s;
  // the squat of the driven car takes a little more.
  EXPECT_NEAR(later, 26.8f, 1.5f);
  EXPECT_LT(std::fabs(later - first), 0.01f * later);
  EXPECT_LT(std::fabs(car.Position().x), 0.5f);
}

TEST_F(WheelTest, BadInputsAreClampedWithOneLogLine) {
  Ground();
  TestCar car = MakeTestCar();
  car.driver->step = [&] {
    // The callback repeats the bad values in every step, yet the count below allows one line per
    // wheel: the rear wheels get the NaN, the front ones the infinity.
    car.Motor(0, std::numeric_limits<float>::quiet_NaN());
    car.Brake(std::numeric_limits<float>::infinity(), 0);
  };
  car.wheels[1]->radius = 0;  // that corner sinks onto its tiny wheel
  runtime().RunSeconds(5.f);
  int lines = 0;
  for (const std::string& line : logLines()) lines += line.find("are not all usable") != std::string::npos;
  EXPECT_EQ(lines, 4);  // once for each wheel
  EXPECT_TRUE(math::IsFinite(car.Position()));
  EXPECT_LT(math::Magnitude(car.body->Velocity()), 0.05f);
  for (WheelCollider* w : car.wheels) EXPECT_TRUE(std::isfinite(w->rpm()));
  EXPECT_EQ(car.wheels[0]->rpm(), 0.f);  // an infinite brake locks the wheel
}

TEST_F(WheelTest, StiffLightSuspensionStaysStable) {
  // A tracked vehicle's road-wheel settings on a light car: far stiffer than the step allows.
  Ground();
  TestCar car = MakeTestCar();
  car.body->mass = 200;
  for (WheelCollider* w : car.wheels) {
    w->suspensionSpring = {500000, 10000, 0.25f};
    w->forceAppPointDistance = 0.1f;
  }
  runtime().RunSeconds(3.f);
  EXPECT_TRUE(math::IsFinite(car.Position()));
  EXPECT_LT(math::Magnitude(car.body->Velocity()), 0.05f);
  for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->isGrounded());
}

TEST_F(WheelTest, ParkedCarFallsAsleepAndWakesToItsInputs) {
  Ground();
  TestCar car = MakeTestCar();
  runtime().RunSeconds(5.f);
  EXPECT_TRUE(car.body->IsSleeping());
  const Vec3 parked = car.Position();
  for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->isGrounded());  // its state is kept
  runtime().RunSeconds(2.f);
  // Far tighter than the limit for an awake car, because a sleeping body should not move at all.
  EXPECT_LT(math::Distance(car.Position(), parked), 1e-4f);
  // Only the torque fields change; nothing here wakes the body directly.
  car.driver->step = [&] { car.Motor(0, 400); };
  runtime().RunSeconds(2.f);
  EXPECT_FALSE(car.body->IsSleeping());
  // 800 N·m gives about 1.9 m/s², or 3.8 m/s after 2 s without losses.
  EXPECT_GT(car.ForwardSpeed(), 2.f);
}

TEST_F(WheelTest, SleepingCarWakesWhenItsGroundGoes) {
  GameObject* ground = Ground();
  TestCar car = MakeTestCar();
  runtime().RunSeconds(5.f);
  // Must hold first, since an awake car would fall anyway and prove nothing about waking.
  ASSERT_TRUE(car.body->IsSleeping());
  runtime().Destroy(ground);
  runtime().RunSeconds(1.f);
  EXPECT_LT(car.Position().y, -1.f);  // fell
  WheelHit hit;
  EXPECT_FALSE(car.wheels[0]->GetGroundHit(hit));
  EXPECT_EQ(hit.collider, nullptr);
}
