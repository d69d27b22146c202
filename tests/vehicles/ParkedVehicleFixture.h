#pragma once
// Vehicles from the game's templates on a wide flat ground whose top is at height 0, with
// the on-foot character at the origin and the character UI canvas whose flags the boarding
// sets; handled by the keys, the way a player handles them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "character/controller/ThirdPersonController.h"
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/assets/Templates.h"
#include "engine/core/Instantiate.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "game/GameSetup.h"
#include "shell/save/FirstRunDefaults.h"
#include "tests/support/EngineTest.h"

class ParkedVehicleFixture : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  ParkedVehicleFixture() {
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
    engine::Screen::SetResolution(1280, 720, false);
  }

  // The ground `groundSize` m across, the canvas and the character, and the vehicle
  // `templates` loaded in their order, not yet placed; none when a template is missing.
  std::vector<engine::GameObject*> Stage(float groundSize, std::initializer_list<const char*> templates) {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {groundSize, 1, groundSize};
    auto* canvasObject = engine::GameObject::Create("EnterExit");
    canvas = canvasObject->AddComponent<game::Zelmar_EnterExitCharacterUICanvas>();
    engine::GameObject* playerTemplate = engine::Templates::Load("Characters/ThirdPersonPlayer");
    std::vector<engine::GameObject*> loaded;
    for (const char* name : templates) loaded.push_back(engine::Templates::Load(name));
    if (playerTemplate == nullptr) return {};
    for (const engine::GameObject* vehicle : loaded)
      if (vehicle == nullptr) return {};
    engine::GameObject* copy = engine::Instantiate(*playerTemplate, engine::Vec3(0, 0.05f, 0), engine::math::Identity());
    player = copy->GetComponentInChildren<game::ThirdPersonController>();
    if (player == nullptr) return {};
    return loaded;
  }

  void Run(float seconds) { runtime().RunSeconds(seconds, kFrame); }
  void Key(engine::KeyCode key, bool down) { input().Push(engine::InputEvent::Key(key, down)); }
  engine::InputSystem& input() { return runtime().GetSystem<engine::InputSystem>(); }
  // Runs `seconds`, calling `each` after every frame.
  template <class F>
  void RunWatching(float seconds, F each) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      runtime().RunFrames(1, kFrame);
      each();
    }
  }
  // Runs until `done` holds or `seconds` pass; true when it held.
  template <class F>
  bool RunUntil(float seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      runtime().RunFrames(1, kFrame);
    }
    return done();
  }

  game::Zelmar_EnterExitCharacterUICanvas* canvas = nullptr;
  game::ThirdPersonController* player = nullptr;
};
