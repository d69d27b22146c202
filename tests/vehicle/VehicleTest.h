#pragma once
// A headless runtime with input and physics, fresh vehicle settings, a flat map and a test
// car template with the controller's defaults: 1,200 kg, a 1.8 × 0.6 × 4.2 m body, four
// wheels of radius 0.35 m set up as the template tool sets them.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/support/EngineTest.h"
#include "vehicle/Dravik.h"
#include "vehicle/Dravik_CarControllerV3.h"
#include "vehicle/Dravik_SceneManager.h"
#include "vehicle/Dravik_Settings.h"
#include "vehicle/Dravik_WheelCollider.h"

class VehicleTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  VehicleTest() {
    runtime().GetSystem<engine::InputSystem>();
    engine::PhysicsWorld::Current();
    game::Dravik_Settings::SetInstance(std::make_shared<game::Dravik_Settings>());
  }
  ~VehicleTest() override { game::Dravik_Settings::SetInstance(nullptr); }

  game::Dravik_Settings& settings() { return *game::Dravik_Settings::Instance(); }

  // A static slab, top face at y = 0, `size` metres square, centred on the origin.
  static void FlatMap(float size = 1000.f) {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {size, 1, size};
  }

  // The car template (never live). Its wheels rest on ground 0.45 m below the root.
  game::Dravik_CarControllerV3* CarTemplate(const std::string& tag = "Untagged") {
    using namespace engine;
    Scene& store = runtime().TemplateStore();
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
    com->transform().SetLocalPosition({0, 0.2f, 0});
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

  // A live car resting on the ground at `position`, not registered as the player's.
  game::Dravik_CarControllerV3* Spawn(const game::Dravik_CarControllerV3& carTemplate,
                                      const engine::Vec3& position = {0, 0.45f, 0},
                                      const engine::Quat& rotation = engine::Quat(1, 0, 0, 0)) {
    return game::Dravik::SpawnDravik(carTemplate, position, rotation, false, true, true);
  }

  std::vector<engine::WheelCollider*> Wheels(const game::Dravik_CarControllerV3& car) {
    std::vector<engine::WheelCollider*> out;
    for (const auto* w : {&car.FrontLeftWheelCollider, &car.FrontRightWheelCollider, &car.RearLeftWheelCollider,
                          &car.RearRightWheelCollider}) {
      out.push_back((*w)->wheelCollider());
    }
    return out;
  }

  void Key(engine::KeyCode key, bool down) {
    runtime().GetSystem<engine::InputSystem>().Push(engine::InputEvent::Key(key, down));
  }
  void Frames(int n) { runtime().RunFrames(n, kFrame); }
  void Seconds(float s) { runtime().RunSeconds(s, kFrame); }
};
