// The lean build of the car body: the test car with a chassis object, driven on a flat map.
#include <gtest/gtest.h>

#include "tests/vehicle/VehicleTest.h"
#include "vehicle/car/Dravik_Chassis.h"

namespace {

using engine::KeyCode;
using game::Dravik_CarControllerV3;
using game::Dravik_Chassis;

class ChassisLeanTest : public VehicleTest {
 protected:
  ChassisLeanTest() { FlatMap(2000); }

  Dravik_CarControllerV3* Car() {
    Dravik_CarControllerV3* tpl = CarTemplate();
    tpl->chassis = runtime().TemplateStore().CreateObject("Chassis", &tpl->gameObject());
    Dravik_CarControllerV3* car = game::Dravik::SpawnDravik(*tpl, {0, 0.45f, -900}, {1, 0, 0, 0}, true, true, true);
    Seconds(1);
    chassis_ = car->chassis->GetComponent<Dravik_Chassis>();
    return car;
  }
  // How far the body's right side stands above its left, and its nose above its tail (m per m).
  float RightSideUp() const {
    const engine::Transform& t = chassis_->transform();
    return t.TransformDirection({1, 0, 0}).y;
  }
  float NoseUp() const { return chassis_->transform().TransformDirection({0, 0, 1}).y; }

  Dravik_Chassis* chassis_ = nullptr;
};

TEST_F(ChassisLeanTest, BodyLeansBackUnderAccelerationAndOutwardInATurn) {
  settings().dontUseChassisJoint = true;
  Dravik_CarControllerV3* car = Car();
  ASSERT_NE(chassis_, nullptr);
  EXPECT_FALSE(chassis_->UsesJoint());

  Key(KeyCode::W, true);
  float leastLean = 0, mostNoseUp = -1;
  for (float t = 0; t < 1.5f; t += kFrame) {
    Frames(1);
    leastLean = std::min(leastLean, chassis_->verticalLean);
    mostNoseUp = std::max(mostNoseUp, NoseUp() - car->transform().Forward().y);
  }
  EXPECT_LT(leastLean, -0.05f);  // degrees: the nose lifts as the car squats
  EXPECT_GE(leastLean, -5.f);
  EXPECT_GT(mostNoseUp, 0.f);

  Seconds(3);
  // A right turn at speed: the yaw rate is positive, the body rolls to the left (outward).
  Key(KeyCode::D, true);
  Seconds(1.5f);
  const float yawRate = car->transform().InverseTransformDirection(car->Rigid()->AngularVelocity()).y;
  ASSERT_GT(yawRate, 0.1f);
  EXPECT_GT(chassis_->horizontalLean, 0.5f * yawRate * car->chassisHorizontalLean);
  EXPECT_LE(chassis_->horizontalLean, 5.f);
  EXPECT_GT(RightSideUp() - car->transform().Right().y, 0.f);
  std::cout << "squat " << leastLean << " deg, roll " << chassis_->horizontalLean << " deg at " << car->speed
            << " km/h\n";
}

TEST_F(ChassisLeanTest, StandingStillTheBodyStaysUpright) {
  settings().dontUseChassisJoint = true;
  Car();
  Seconds(1);
  EXPECT_LT(engine::math::Angle(chassis_->transform().LocalRotation(), engine::Quat(1, 0, 0, 0)), 0.05f);
}

}  // namespace
