// The generated car that shows its running gear: brake calipers that ride with their
// wheels and turn with the steering without spinning, and suspension arms that swing with
// the wheels' travel; and the whole wheels any car's wheels can be changed for.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/content/ContentTest.h"
#include "tools/cargen/CarTemplate.h"
#include "tools/cargen/ChangableWheels.h"
#include "vehicle/car/Dravik_Caliper.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_SuspensionArm.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/customization/Dravik_Customization.h"
#include "vehicle/registry/Dravik.h"
#include "vehicle/settings/Dravik_ChangableWheels.h"

namespace {

using engine::Quat;
using engine::Vec3;
using game::Dravik_CarControllerV3;

constexpr int kShowsRunningGear = 11;
constexpr float kStep = 0.02f;

class SuspensionPartsTest : public ContentTest {
 protected:
  SuspensionPartsTest() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {2000, 1, 2000};
    prototype = engine::Templates::Load(cargen::CarTemplateName(kShowsRunningGear));
  }
  // Driven from the test, not the keyboard.
  Dravik_CarControllerV3* Spawn() {
    Dravik_CarControllerV3* car = game::Dravik::SpawnDravik(*prototype->GetComponent<Dravik_CarControllerV3>(),
                                                            {0, 0.3f, -800}, Quat(1, 0, 0, 0), false, true, true);
    car->externalController = true;
    return car;
  }
  // The arm's turn about its own z axis from its pose in the template (degrees).
  float ArmTurn(const game::Dravik_SuspensionArm& arm) const {
    const engine::Transform* posed = prototype->transform().Find("SuspensionArms/" + arm.gameObject().Name());
    const Quat delta = engine::math::Inverse(posed->LocalRotation()) * arm.transform().LocalRotation();
    return engine::math::SignedAngle({1, 0, 0}, delta * Vec3(1, 0, 0), {0, 0, 1});
  }
  // Height of the wheel's centre in its collider's frame (m).
  static float WheelHeight(const game::Dravik_WheelCollider& wheel) {
    const engine::WheelCollider* collider = const_cast<game::Dravik_WheelCollider&>(wheel).wheelCollider();
    Vec3 position;
    Quat rotation;
    collider->GetWorldPose(position, rotation);
    return collider->transform().InverseTransformPoint(position).y;
  }
  void Step(int n) { runtime().RunFrames(n, kStep); }

  engine::GameObject* prototype = nullptr;
};

TEST_F(SuspensionPartsTest, ArmsSwingWithTheirWheelsTravel) {
  ASSERT_NE(prototype, nullptr);
  Dravik_CarControllerV3* car = Spawn();
  Step(100);
  const auto arms = car->GetComponentsInChildren<game::Dravik_SuspensionArm>();
  ASSERT_EQ(arms.size(), 4u);
  // Settled: every arm lies level, out from under the body to its wheel.
  std::vector<float> restHeights, restTurns;
  for (const auto* arm : arms) {
    EXPECT_NEAR(std::asin(arm->transform().Right().y) * engine::math::kRad2Deg, 0.f, 2.f) << arm->gameObject().Name();
    EXPECT_LT(ArmTurn(*arm), -30.f);  // below the fixed 30 degrees down: the wheel sank from the top of its travel
    restHeights.push_back(WheelHeight(*arm->wheelcollider));
    restTurns.push_back(ArmTurn(*arm));
  }

  // Pressed down at the front: every arm turns 150 degrees per metre its wheel rose.
  for (int i = 0; i < 10; ++i) {
    car->Rigid()->AddForceAtPosition({0, -car->Rigid()->mass * 9.81f, 0}, car->transform().TransformPoint({0, 0, 1.2f}));
    Step(1);
  }
  float frontRise = 0;
  for (size_t i = 0; i < arms.size(); ++i) {
    const float rise = WheelHeight(*arms[i]->wheelcollider) - restHeights[i];
    EXPECT_NEAR(ArmTurn(*arms[i]) - restTurns[i], rise * 150.f, 0.05f) << arms[i]->gameObject().Name();
    if (i < 2) frontRise = std::max(frontRise, rise);
  }
  EXPECT_GT(frontRise, 0.01f);  // the front wheels really moved up into the body
  std::cout << "front wheel rise under load " << frontRise << " m\n";
}

TEST_F(SuspensionPartsTest, CalipersRideWithTheWheelsAndSteerButDoNotSpin) {
  ASSERT_NE(prototype, nullptr);
  Dravik_CarControllerV3* car = Spawn();
  Step(50);
  const auto calipers = car->GetComponentsInChildren<game::Dravik_Caliper>();
  ASSERT_EQ(calipers.size(), 4u);
  // Where each caliper stands from its wheel's centre, in the car's frame.
  auto offset = [car](const game::Dravik_Caliper& c) {
    return car->transform().InverseTransformDirection(c.transform().Position() -
                                                      c.wheelCollider->wheelModel->transform().Position());
  };
  std::vector<Vec3> rest;
  for (const auto* c : calipers) rest.push_back(offset(*c));

  car->gasInput = 1;
  float spun = 0;
  const Quat wheelBefore = calipers[2]->wheelCollider->wheelModel->transform().Rotation();
  for (int i = 0; i < 150; ++i) {
    car->gasInput = 1;
    Step(1);
    for (size_t k = 0; k < calipers.size(); ++k) {
      EXPECT_LT(engine::math::Distance(offset(*calipers[k]), rest[k]), 0.002f);
      const Quat relative = engine::math::Inverse(car->transform().Rotation()) * calipers[k]->transform().Rotation();
      EXPECT_LT(engine::math::Angle(relative, Quat(1, 0, 0, 0)), 0.5f);  // upright and straight
    }
  }
  spun = engine::math::Angle(wheelBefore, calipers[2]->wheelCollider->wheelModel->transform().Rotation());
  EXPECT_GT(car->speed, 20.f);
  EXPECT_GT(spun, 10.f);  // the wheel it rides on was turning all along

  car->gasInput = 0;
  car->steerInput = 1;
  Step(40);
  for (const auto* c : calipers) {
    const float steer = const_cast<game::Dravik_WheelCollider&>(*c->wheelCollider).wheelCollider()->steerAngle;
    const Vec3 forward = car->transform().InverseTransformDirection(c->transform().Forward());
    const float yaw = std::atan2(forward.x, forward.z) * engine::math::kRad2Deg;
    EXPECT_NEAR(yaw, steer, 0.5f) << c->gameObject().Name();
  }
  EXPECT_GT(std::abs(const_cast<game::Dravik_WheelCollider&>(*calipers[0]->wheelCollider).wheelCollider()->steerAngle),
            5.f);
}

TEST_F(SuspensionPartsTest, InTheGarageCalipersStayWhereTheTemplatePutThem) {
  ASSERT_NE(prototype, nullptr);
  runtime().Scenes().NewScene("Garage");
  Dravik_CarControllerV3* car = Spawn();
  Step(30);
  const auto calipers = car->GetComponentsInChildren<game::Dravik_Caliper>();
  ASSERT_EQ(calipers.size(), 4u);
  for (const auto* c : calipers) {
    const engine::Transform* wheel = c->transform().Parent();
    const engine::Transform* posed =
        prototype->transform().Find("WheelColliders/" + wheel->gameObject().Name() + "/Caliper");
    ASSERT_NE(posed, nullptr);
    EXPECT_EQ(&wheel->gameObject(), &c->wheelCollider->gameObject());
    EXPECT_LT(engine::math::Distance(c->transform().LocalPosition(), posed->LocalPosition()), 1e-5f);
  }
}

TEST_F(SuspensionPartsTest, AnyCarsWheelsChangeForTheListedWheels) {
  const game::Dravik_ChangableWheels* wheels = game::Dravik_ChangableWheels::Instance();
  ASSERT_NE(wheels, nullptr);
  ASSERT_EQ(wheels->wheels.size(), static_cast<size_t>(cargen::kChangableWheels));
  for (const auto& entry : wheels->wheels) ASSERT_TRUE(entry.wheel);
  engine::GameObject* sedan = engine::Templates::Load(cargen::CarTemplateName(1));
  ASSERT_NE(sedan, nullptr);
  Dravik_CarControllerV3* car = game::Dravik::SpawnDravik(*sedan->GetComponent<Dravik_CarControllerV3>(), {0, 0.3f, 0},
                                                          Quat(1, 0, 0, 0), false, true, true);
  Step(2);
  game::Dravik_Customization::ChangeWheels(car, *wheels->wheels[2].wheel);
  Step(1);
  for (const auto& collider : car->AllWheelColliders()) {
    const engine::Transform* changed = collider->wheelModel->transform().Find("ChangedWheel");
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed->Find("Tyre"), nullptr);
    EXPECT_NE(changed->Find("Rim"), nullptr);
  }
}

}  // namespace
