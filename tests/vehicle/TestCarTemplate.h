#pragma once
// The test car template with the controller's defaults: 1,200 kg, a 1.8 × 0.6 × 4.2 m body,
// four wheels of radius 0.35 m set up as the template tool sets them (suspension 40000 N/m,
// 1500 N·s/m, 0.2 m; tyres 0.3/1/0.8/0.6 forward and 0.3/1/0.5/0.8 sideways, stiffness 1.5).
// Its wheels rest on ground 0.45 m below its root.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"

namespace vehicle_test {

inline game::Dravik_CarControllerV3* MakeCarTemplate(engine::Scene& store, const std::string& tag = "Untagged") {
  using namespace engine;
  GameObject* root = store.CreateObject("TestCar");
  root->SetTag(tag);
  auto* box = root->AddComponent<BoxCollider>();
  box->center = {0, 0.55f, 0};
  box->size = {1.8f, 0.6f, 4.2f};
  auto* body = root->AddComponent<Rigidbody>();
  body->mass = 1200;
  body->drag = 0.01f;
  body->angularDrag = 0.05f;
  GameObject* com = store.CreateObject("COM", root);
  com->transform().SetLocalPosition({0, -0.1f, 0});  // at axle height, 0.35 m above the ground
  auto* car = root->AddComponent<game::Dravik_CarControllerV3>();
  car->COM = com;

  GameObject* holder = store.CreateObject("Wheel Colliders", root);
  const Vec3 places[4] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
  const char* names[4] = {"FL", "FR", "RL", "RR"};
  game::Dravik_WheelCollider* wheels[4];
  GameObject* models[4];
  for (int i = 0; i < 4; ++i) {
    models[i] = store.CreateObject(std::string(names[i]) + "_Model", root);
    models[i]->transform().SetLocalPosition(places[i] - Vec3(0, 0.1f, 0));
    GameObject* w = store.CreateObject(names[i], holder);
    w->transform().SetLocalPosition(places[i]);
    auto* collider = w->AddComponent<WheelCollider>();
    collider->radius = 0.35f;
    collider->suspensionSpring = {40000.f, 1500.f, 0.5f};
    collider->suspensionDistance = 0.2f;
    collider->forceAppPointDistance = 0;
    collider->mass = 40;
    collider->wheelDampingRate = 1;
    collider->forwardFriction = {0.3f, 1, 0.8f, 0.6f, 1.5f};
    collider->sidewaysFriction = {0.3f, 1, 0.5f, 0.8f, 1.5f};
    wheels[i] = w->AddComponent<game::Dravik_WheelCollider>();
  }
  car->FrontLeftWheelCollider = wheels[0];
  car->FrontRightWheelCollider = wheels[1];
  car->RearLeftWheelCollider = wheels[2];
  car->RearRightWheelCollider = wheels[3];
  car->FrontLeftWheelTransform = models[0];
  car->FrontRightWheelTransform = models[1];
  car->RearLeftWheelTransform = models[2];
  car->RearRightWheelTransform = models[3];
  return car;
}

}  // namespace vehicle_test
