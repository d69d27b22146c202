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
#include "engine/physics/BoxCollider.h"
#include "tests/support/PlayTest.h"

class ParkedVehicleFixture : public PlayTest {
 protected:
  // The ground `groundSize` m across, the canvas and the character, and the vehicle
  // `templates` loaded in their order, not yet placed; none when a template is missing.
  std::vector<engine::GameObject*> Stage(float groundSize, std::initializer_list<const char*> templates) {
    Ground(groundSize);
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

  // The flat ground `size` m across, its top at height 0.
  void Ground(float size) {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {size, 1, size};
  }

  game::Zelmar_EnterExitCharacterUICanvas* canvas = nullptr;
  game::ThirdPersonController* player = nullptr;
};
