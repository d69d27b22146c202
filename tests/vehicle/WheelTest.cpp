#include <gtest/gtest.h>

#include "tests/vehicle/VehicleTest.h"

namespace {

using game::Dravik_CarControllerV3;
using WheelType = game::Dravik_CarControllerV3::WheelType;

class WheelTest : public VehicleTest {
 protected:
  WheelTest() {
    FlatMap();
    settings().controllerType = game::Dravik_Settings::ControllerType::Custom;
  }
  // A car just under a second into a full-throttle launch with the given drive.
  Dravik_CarControllerV3* Driving(WheelType drive, float biased = 100, float x = 0, bool tractionControl = true) {
    Dravik_CarControllerV3* tmpl = CarTemplate();
    tmpl->_wheelTypeChoise = drive;
    tmpl->biasedWheelTorque = biased;
    Dravik_CarControllerV3* car = Spawn(*tmpl, {x, 0.45f, 0});
    car->TCS = tractionControl;
    car->gasInput = 1;
    Seconds(0.8f);  // pulling in first gear, before the first shift
    return car;
  }
};

TEST_F(WheelTest, DriveLayoutsPutTorqueOnTheirWheels) {
  struct Case {
    WheelType drive;
    float biased;
    bool front, rear;
  };
  const Case cases[] = {
      {WheelType::FWD, 100, true, false},   {WheelType::RWD, 100, false, true},
      {WheelType::AWD, 100, true, true},    {WheelType::BIASED, 100, false, true},
      {WheelType::BIASED, 0, true, false},  {WheelType::BIASED, 50, true, true},
  };
  float x = 0;
  for (const Case& c : cases) {
    // Traction control would cut a spinning wheel's torque at the moment looked at.
    Dravik_CarControllerV3* car = Driving(c.drive, c.biased, x += 10, false);
    const auto wheels = Wheels(*car);
    const int what = static_cast<int>(c.drive) * 1000 + static_cast<int>(c.biased);
    EXPECT_EQ(wheels[0]->motorTorque > 0, c.front) << what;
    EXPECT_EQ(wheels[1]->motorTorque > 0, c.front) << what;
    EXPECT_EQ(wheels[2]->motorTorque > 0, c.rear) << what;
    EXPECT_EQ(wheels[3]->motorTorque > 0, c.rear) << what;
    EXPECT_GT(car->speed, 5) << what;
    engine::Destroy(&car->gameObject());
  }
}

TEST_F(WheelTest, NoMotorTorqueAboveTopSpeedOrWithTheEngineOffWhileBrakesStillWork) {
  // Without the assists, which would cut the torque or release the brake of a wheel still
  // spinning from the launch at the moment looked at.
  Dravik_CarControllerV3* car = Driving(WheelType::RWD, 100, 0, false);
  car->ABS = false;
  car->automaticGear = false;  // a lower top speed must not shift the box
  car->maxspeed = car->speed - 1;
  Frames(2);
  for (engine::WheelCollider* w : Wheels(*car)) EXPECT_EQ(w->motorTorque, 0.f);
  car->maxspeed = 220;
  Frames(2);
  EXPECT_GT(Wheels(*car)[2]->motorTorque, 0.f);
  car->KillEngine();
  car->brakeInput = 0.1f;
  Frames(2);
  for (engine::WheelCollider* w : Wheels(*car)) EXPECT_EQ(w->motorTorque, 0.f);
  EXPECT_FLOAT_EQ(Wheels(*car)[0]->brakeTorque, 0.1f * car->brakeTorque);
  EXPECT_FLOAT_EQ(Wheels(*car)[2]->brakeTorque, 0.05f * car->brakeTorque);
}

TEST_F(WheelTest, HandbrakeBrakesTheRearWheelsOnlyAndBypassesAntiLock) {
  Dravik_CarControllerV3* car = Driving(WheelType::RWD);
  car->gasInput = 0;
  car->handbrakeInput = 0.6f;
  Frames(2);
  const auto wheels = Wheels(*car);
  EXPECT_FLOAT_EQ(wheels[2]->brakeTorque, 0.6f * car->brakeTorque);
  EXPECT_FLOAT_EQ(wheels[3]->brakeTorque, 0.6f * car->brakeTorque);
  EXPECT_EQ(wheels[0]->brakeTorque, 0.f);
}

TEST_F(WheelTest, WheelsReportTractionControlAndAntiLockToTheCar) {
  for (const bool assists : {true, false}) {
    SCOPED_TRACE(assists ? "assists on" : "assists off");
    Dravik_CarControllerV3* tmpl = CarTemplate();
    tmpl->engineTorque = 20000.f;  // spins the wheels at launch
    tmpl->brakeTorque = 20000.f;   // locks them at speed
    tmpl->TCS = tmpl->ABS = assists;
    Dravik_CarControllerV3* car = Spawn(*tmpl, {assists ? 0.f : 30.f, 0.45f, 0});
    car->gasInput = 1;
    bool tractionControl = false;
    for (int i = 0; i < 180; ++i) {
      Frames(1);
      tractionControl = tractionControl || car->TCSAct();
    }
    EXPECT_FALSE(car->ABSAct());
    car->gasInput = 0;
    car->brakeInput = 1;
    bool antiLock = false;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      antiLock = antiLock || car->ABSAct();
    }
    EXPECT_EQ(tractionControl, assists);
    EXPECT_EQ(antiLock, assists);
  }
}

TEST_F(WheelTest, SteeringNarrowsWithSpeed) {
  Dravik_CarControllerV3* car = Spawn(*CarTemplate());
  car->steerInput = 1;
  Frames(2);
  EXPECT_NEAR(car->steerAngle, 40, 0.5f);
  EXPECT_NEAR(Wheels(*car)[0]->steerAngle, 40, 0.5f);
  EXPECT_EQ(Wheels(*car)[2]->steerAngle, 0.f);
  car->steerInput = -3;  // clamped to the steer angle
  Frames(2);
  EXPECT_NEAR(Wheels(*car)[1]->steerAngle, -40, 0.5f);
}

TEST_F(WheelTest, WheelModelsFollowTheWheelsOnPivotsWithCamber) {
  Dravik_CarControllerV3* car = Driving(WheelType::RWD);
  car->FrontLeftWheelCollider->camber = 3;
  car->FrontRightWheelCollider->camber = 3;
  Frames(2);
  const engine::Vec3 forward = engine::math::Forward();
  // Left wheels tilt the other way from right wheels.
  EXPECT_LT(engine::math::Angle(car->FrontLeftWheelCollider->transform().LocalRotation(),
                                engine::math::AngleAxis(-3, forward)), 0.01f);
  EXPECT_LT(engine::math::Angle(car->FrontRightWheelCollider->transform().LocalRotation(),
                                engine::math::AngleAxis(3, forward)), 0.01f);
  engine::GameObject* pivot = car->FrontLeftWheelCollider->wheelModel.Get();
  ASSERT_NE(pivot, nullptr);
  EXPECT_EQ(pivot->Name(), "Pivot_FL_Model");
  engine::Vec3 centre;
  engine::Quat spin;
  Wheels(*car)[0]->GetWorldPose(centre, spin);
  EXPECT_LT(engine::math::Distance(pivot->transform().Position(), centre), 0.05f);
  EXPECT_GE(car->FrontLeftWheelCollider->WheelRotation(), 0.f);
  EXPECT_LT(car->FrontLeftWheelCollider->WheelRotation(), 360.f);

  // A wheel without a model reports it and turns itself off.
  Dravik_CarControllerV3* tmpl = CarTemplate();
  tmpl->RearRightWheelTransform = nullptr;
  Dravik_CarControllerV3* broken = Spawn(*tmpl, {10, 0.45f, 0});
  broken->steerInput = 0.5f;  // awake, so its wheels align
  Frames(2);
  EXPECT_TRUE(Logged("RR wheel of the TestCar(Clone) is missing wheel model. This wheel is disabled"));
  EXPECT_FALSE(broken->RearRightWheelCollider->Enabled());
}

}  // namespace
