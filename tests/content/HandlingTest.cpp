// Every car the garage sells, with every assist on, on a flat test map: thrown into full
// lock at speed it stays on its wheels, put on its roof it rights itself after the reset
// time, and parked it stays where it stands.
#include <algorithm>
#include <iostream>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/content/ContentTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik.h"

namespace {

using engine::Vec3;
using game::Dravik_CarControllerV3;

constexpr float kStep = 0.02f;  // s, one physics step a frame

class Handling : public ContentTest, public ::testing::WithParamInterface<int> {
 protected:
  Handling() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {4000, 1, 4000};
  }

  // The car at `at`, turned by `rotation`, its engine running and every assist on.
  Dravik_CarControllerV3* Spawn(const Vec3& at, const engine::Quat& rotation = engine::Quat(1, 0, 0, 0)) {
    engine::GameObject* prototype = engine::Templates::Load("Cars/Car" + std::to_string(GetParam()));
    EXPECT_NE(prototype, nullptr);
    if (prototype == nullptr) return nullptr;
    Dravik_CarControllerV3* car =
        game::Dravik::SpawnDravik(*prototype->GetComponent<Dravik_CarControllerV3>(), at, rotation, false, true, true);
    car->externalController = true;
    EXPECT_TRUE(car->ABS && car->TCS && car->ESP && car->steeringHelper && car->tractionHelper);
    return car;
  }
  void Step(int n) { runtime().RunFrames(n, kStep); }
  static bool OnItsWheels(Dravik_CarControllerV3& car) {
    const auto wheels = car.gameObject().GetComponentsInChildren<engine::WheelCollider>();
    return car.transform().Up().y > 0.99f &&
           std::all_of(wheels.begin(), wheels.end(), [](engine::WheelCollider* w) { return w->isGrounded(); });
  }
};

TEST_P(Handling, FullLockFrom60KmhStaysOnItsWheels) {
  Dravik_CarControllerV3* car = Spawn({0, 0.1f, -1500});
  ASSERT_NE(car, nullptr);
  car->gasInput = 1;
  for (int i = 0; i < 3000 && car->speed < 60; ++i) Step(1);
  car->gasInput = 0.3f;
  float leastUp = 1;
  for (const float steer : {1.f, -1.f}) {
    car->steerInput = steer;
    for (int i = 0; i < 200; ++i) {
      Step(1);
      leastUp = std::min(leastUp, car->transform().Up().y);
    }
  }
  std::cout << "Car" << GetParam() << ": least up " << leastUp << "\n";
  EXPECT_GT(leastUp, 0.8f) << "rolled more than 37 degrees";
}

TEST_P(Handling, OnItsRoofRightsItselfAfterTheResetTime) {
  Dravik_CarControllerV3* car = Spawn({0, 2, 0}, engine::math::AngleAxis(180, engine::math::Forward()));
  ASSERT_NE(car, nullptr);
  Step(125);  // 2.5 s lying on the roof
  EXPECT_LT(car->transform().Up().y, -0.9f) << "righted before the reset time";
  Step(175);
  EXPECT_TRUE(OnItsWheels(*car));
  EXPECT_LT(engine::math::Magnitude(car->Rigid()->Velocity()), 0.1f);
}

TEST_P(Handling, ParkedStaysWhereItStands) {
  Dravik_CarControllerV3* car = Spawn({0, 0.1f, 0});
  ASSERT_NE(car, nullptr);
  Step(100);
  const Vec3 parked = car->transform().Position();
  const float heading = car->transform().EulerAngles().y;
  Step(500);
  EXPECT_LT(engine::math::Distance(car->transform().Position(), parked), 0.01f);
  EXPECT_NEAR(car->transform().EulerAngles().y, heading, 0.1f);
  EXPECT_TRUE(OnItsWheels(*car));
}

INSTANTIATE_TEST_SUITE_P(EveryCar, Handling, ::testing::Range(0, kCars),
                         [](const auto& info) { return "Car" + std::to_string(info.param); });

}  // namespace
