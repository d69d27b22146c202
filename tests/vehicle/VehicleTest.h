#pragma once
// A headless runtime with input and physics, fresh vehicle settings, no ground surfaces
// (wheels keep their own grip), a flat map and the test car template.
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
#include "tests/vehicle/TestCarTemplate.h"
#include "vehicle/registry/Dravik.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_GroundMaterials.h"
#include "vehicle/settings/Dravik_Settings.h"
#include "vehicle/car/Dravik_WheelCollider.h"

class VehicleTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  VehicleTest() {
    runtime().GetSystem<engine::InputSystem>();
    engine::PhysicsWorld::Current();
    game::Dravik_Settings::SetInstance(std::make_shared<game::Dravik_Settings>());
    game::Dravik_GroundMaterials::SetInstance(std::make_shared<game::Dravik_GroundMaterials>());
  }

  game::Dravik_Settings& settings() { return *game::Dravik_Settings::Instance(); }

  // A static slab, top face at y = 0, `size` metres square, centred on the origin.
  static void FlatMap(float size = 1000.f) {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {size, 1, size};
  }

  // The test car template (never live); see TestCarTemplate.h.
  game::Dravik_CarControllerV3* CarTemplate(const std::string& tag = "Untagged") {
    return vehicle_test::MakeCarTemplate(runtime().TemplateStore(), tag);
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
