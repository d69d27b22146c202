#pragma once
// The plain test car: 1,200 kg with its centre of mass 0.5 m above the ground, a
// 1.8 × 0.6 × 4.2 m body, four wheels of radius 0.35 m
// 2.6 m apart along the car and 1.6 m across, torques set directly by a driver callback
// during FixedUpdate.
#include <array>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace physics_test {

class TestDriver : public engine::Component {
  ENGINE_COMPONENT(TestDriver)
 public:
  std::function<void()> step;
  int ExecutionOrder() const override { return -10; }  // the car before its wheels
  void FixedUpdate() override {
    if (step) step();
  }
};

struct TestCar {
  engine::Rigidbody* body = nullptr;
  // Front left, front right, rear left, rear right.
  std::array<engine::WheelCollider*, 4> wheels{};
  TestDriver* driver = nullptr;

  engine::Transform& transform() const { return body->transform(); }
  engine::Vec3 Position() const { return body->transform().Position(); }
  float ForwardSpeed() const { return engine::math::Dot(body->Velocity(), body->transform().Forward()); }
  void Motor(float front, float rear) {
    for (int i = 0; i < 4; ++i) wheels[i]->motorTorque = i < 2 ? front : rear;
  }
  void Brake(float front, float rear) {
    for (int i = 0; i < 4; ++i) wheels[i]->brakeTorque = i < 2 ? front : rear;
  }
  void Steer(float degrees) { wheels[0]->steerAngle = wheels[1]->steerAngle = degrees; }
};

// The car with its wheels resting on ground at height `groundY` below `position`'s x/z.
inline TestCar MakeTestCar(const engine::Vec3& position = {0, 0, 0}, const engine::Quat& rotation = engine::Quat(1, 0, 0, 0)) {
  using namespace engine;
  TestCar car;
  GameObject* root = GameObject::Create("TestCar");
  // Wheels rest half way down their 0.3 m travel: tops 0.15 + 0.35 m above the ground.
  root->transform().SetPositionAndRotation(position + rotation * Vec3(0, 0.5f, 0), rotation);
  auto* box = root->AddComponent<BoxCollider>();
  box->center = {0, 0.55f, 0};
  box->size = {1.8f, 0.6f, 4.2f};
  car.body = root->AddComponent<Rigidbody>();
  car.body->mass = 1200;
  car.body->SetCenterOfMass({0, 0, 0});  // 0.5 m above the ground
  const Vec3 places[4] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
  const char* names[4] = {"FL", "FR", "RL", "RR"};
  for (int i = 0; i < 4; ++i) {
    GameObject* w = GameObject::Create(names[i]);
    w->transform().SetParent(&root->transform(), false);
    w->transform().SetLocalPosition(places[i]);
    car.wheels[i] = w->AddComponent<WheelCollider>();
    car.wheels[i]->radius = 0.35f;
  }
  car.driver = root->AddComponent<TestDriver>();
  return car;
}

}  // namespace physics_test
