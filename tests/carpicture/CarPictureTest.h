#pragma once
// The stage of the car pictures: the game installed on a flat ground whose top is at
// height 0, with a sun, a view and a car spawned from its template to be had on call.
#include <string>
#include <utility>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/GameSetup.h"
#include "shell/save/FirstRunDefaults.h"
#include "tests/support/PictureTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik.h"

class CarPictureTest : public PictureTest<> {
 protected:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 540;
  static constexpr float kStep = 0.02f;

  // `groundSize`: m across.
  CarPictureTest(std::string title, float groundSize)
      : PictureTest(std::move(title), kWidth, kHeight), groundSize_(groundSize) {}

  void SetUp() override {
    PictureTest::SetUp();
    if (!Opened()) return;
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
    ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {groundSize_, 1, groundSize_};
  }

  void Step(int n) { runtime().RunFrames(n, kStep); }
  // A directional light turned by `euler` degrees.
  void Sun(const engine::Vec3& euler) {
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform().SetRotation(engine::math::Euler(euler));
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
  }
  engine::Camera* View(const engine::Vec3& at, const engine::Vec3& lookAt, float fieldOfView = 50) {
    auto* view = engine::GameObject::Create("View");
    view->transform().SetPosition(at);
    view->transform().SetRotation(engine::math::LookRotation(lookAt - at));
    engine::Camera* camera = view->AddComponent<engine::Camera>();
    camera->fieldOfView = fieldOfView;
    return camera;
  }
  // A car of the template `name` at `at`, driven by the test alone; null (and a failure)
  // when the template is missing.
  game::Dravik_CarControllerV3* Spawn(const std::string& name, const engine::Vec3& at) {
    engine::GameObject* prototype = engine::Templates::Load(name);
    EXPECT_NE(prototype, nullptr);
    if (prototype == nullptr) return nullptr;
    auto* car = game::Dravik::SpawnDravik(*prototype->GetComponent<game::Dravik_CarControllerV3>(), at,
                                          engine::Quat(1, 0, 0, 0), false, true, true);
    car->externalController = true;
    return car;
  }

  engine::GameObject* ground = nullptr;

 private:
  float groundSize_;
};
