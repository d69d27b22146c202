// The skid-steer arithmetic: what each side's road wheels get from gas, steer and
// direction, with the engine on and off, above the top speed, and after the top speed
// changes.
#include <memory>

#include "engine/physics/WheelCollider.h"
#include "tests/tank/TankFixture.h"
#include "vehicles/tank/Tormund_Settings.h"

namespace {

struct Drive {
  float gas;
  int direction;
  float steer;
  float left, right;  // share of the full motor torque
};

TEST(TankSideDrive, GasTimesDirectionWithSteerAddedLeftAndTakenRight) {
  const Drive table[] = {
      {1, 1, 0, 1, 1},       {1, 1, 1, 1, 0},        {0, 1, 1, 1, -1},     {0, 1, 0, 0, 0},
      {1, -1, 0, -1, -1},    {0.5f, 1, -1, -0.5f, 1}, {1, -1, 1, 0, -1},   {0.3f, 1, 0.2f, 0.5f, 0.1f},
  };
  for (const Drive& d : table) {
    EXPECT_NEAR(game::Tormund_TankController::SideDrive(d.gas, d.direction, d.steer, true), d.left, 1e-6f)
        << d.gas << " " << d.direction << " " << d.steer;
    EXPECT_NEAR(game::Tormund_TankController::SideDrive(d.gas, d.direction, d.steer, false), d.right, 1e-6f)
        << d.gas << " " << d.direction << " " << d.steer;
  }
}

class TankTorqueTest : public TankFixture {
 protected:
  // Inputs set by hand, as other code would drive it.
  void SetUp() override {
    auto settings = std::make_shared<game::Tormund_Settings>();
    settings->controllerType = game::Tormund_Settings::ControllerType::Custom;
    game::Tormund_Settings::SetInstance(settings);
  }
  // Motor and brake torque of each side's wheels after one step with these inputs; the
  // wheels of a side agree or the result is NaN.
  struct Torques {
    float left, right, brake;
  };
  Torques Step(float gas, float brake, float steer) {
    tank->gasInput = gas;
    tank->brakeInput = brake;
    tank->steerInput = steer;
    runtime().RunFrames(1, 0.02f);
    const auto side = [](const game::Tormund_TankController::WheelList& wheels) {
      const float first = wheels.front()->wheelCollider()->motorTorque;
      for (const auto& w : wheels) {
        if (w->wheelCollider()->motorTorque != first) return std::nanf("");
      }
      return first;
    };
    return {side(tank->wheelColliders_L()), side(tank->wheelColliders_R()),
            tank->wheelColliders_L().front()->wheelCollider()->brakeTorque};
  }
};

TEST_F(TankTorqueTest, EachSideGetsItsShareOfTheEngineAndTheBrakesWorkWithTheEngineOff) {
  ASSERT_NE(Park(), nullptr);
  ASSERT_EQ(tank->wheelColliders_L().size(), 5u);
  ASSERT_EQ(tank->wheelColliders_R().size(), 5u);
  ASSERT_TRUE(tank->engineRunning);
  const float full = tank->engineTorque;
  struct Case {
    float gas, brake, steer;
    float left, right, brake_;
  };
  const Case cases[] = {{1, 0, 0, full, full, 0},  {1, 0, 1, full, 0, 0},        {0, 0, 1, full, -full, 0},
                        {0, 0, 0, 0, 0, 0},        {0, 0, -1, -full, full, 0},   {0, 0.5f, 0, 0, 0, 0.5f * full},
                        {0.5f, 0, 0, 0.5f * full, 0.5f * full, 0}};
  for (const Case& c : cases) {
    const Torques t = Step(c.gas, c.brake, c.steer);
    const float share = tank->engineTorqueCurve.Evaluate(tank->speed);
    EXPECT_GT(share, 0.9f) << "about at a standstill";
    EXPECT_NEAR(t.left, c.left * share, 1) << c.gas << " " << c.brake << " " << c.steer;
    EXPECT_NEAR(t.right, c.right * share, 1) << c.gas << " " << c.brake << " " << c.steer;
    EXPECT_NEAR(t.brake, c.brake_, 1) << c.gas << " " << c.brake << " " << c.steer;
  }

  tank->KillEngine();
  const Torques off = Step(1, 0, 1);
  EXPECT_EQ(off.left, 0);
  EXPECT_EQ(off.right, 0);
  EXPECT_NEAR(Step(0, 1, 0).brake, full, 1) << "brakes hold without the engine";
}

TEST_F(TankTorqueTest, NoMotorAboveTheTopSpeedAndANewTopSpeedRebuildsTheCurve) {
  ASSERT_NE(Park(), nullptr);
  tank->maxSpeed = 40;
  Step(0, 0, 0);
  EXPECT_NEAR(tank->engineTorqueCurve.Evaluate(0), 1, 1e-5f);
  EXPECT_NEAR(tank->engineTorqueCurve.Evaluate(20), 0.5f, 1e-5f);
  EXPECT_NEAR(tank->engineTorqueCurve.Evaluate(40), 0, 1e-5f);
  EXPECT_NEAR(tank->engineTorqueCurve.Evaluate(80), 0, 1e-5f) << "held beyond its end";

  // A top speed below the one it goes at cuts every wheel's motor.
  tank->maxSpeed = -1;
  const Torques cut = Step(1, 0, 0);
  EXPECT_EQ(cut.left, 0);
  EXPECT_EQ(cut.right, 0);
}

TEST_F(TankTorqueTest, AStartDuringTheStartIsIgnoredAndAStopDuringItHolds) {
  ASSERT_NE(Park(), nullptr);
  tank->KillEngine();
  tank->StartEngine();
  EXPECT_TRUE(tank->engineStarting);
  Run(0.5f);
  tank->StartEngine();
  Run(0.6f);
  EXPECT_TRUE(tank->engineRunning) << "running one second after the first start";
  Run(1);
  EXPECT_FALSE(tank->engineStarting);

  tank->KillEngine();
  tank->StartEngine();
  Run(0.3f);
  tank->KillEngine();
  Run(2);
  EXPECT_FALSE(tank->engineRunning) << "the stop is not undone when the start would have finished";
}

}  // namespace
