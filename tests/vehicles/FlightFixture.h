#pragma once
// The helicopter and the jetpack from the game's templates, parked on a wide flat ground
// whose top is at height 0, with the on-foot character beside them and the character UI
// canvas whose flags the boarding sets; flown by the keys, the way a player flies.
#include <gtest/gtest.h>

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
#include "vehicles/boarding/EnterChoperButton.h"
#include "vehicles/boarding/EnterExitChoper.h"
#include "vehicles/boarding/EnterExitJectpack.h"
#include "vehicles/boarding/EnterJetpackButton.h"
#include "vehicles/flight/HelicopterController.h"
#include "vehicles/flight/JetpackController.h"

class FlightFixture : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  FlightFixture() {
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
    engine::Screen::SetResolution(1280, 720, false);
  }

  // The ground, the character, the canvas and both crafts; false when a template is missing.
  bool Build() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {4000, 1, 4000};
    auto* canvasObject = engine::GameObject::Create("EnterExit");
    canvas = canvasObject->AddComponent<game::Zelmar_EnterExitCharacterUICanvas>();
    engine::GameObject* playerTemplate = engine::Templates::Load("Characters/ThirdPersonPlayer");
    engine::GameObject* heliTemplate = engine::Templates::Load("Vehicles/Helicopter");
    engine::GameObject* jetpackTemplate = engine::Templates::Load("Vehicles/Jetpack");
    if (playerTemplate == nullptr || heliTemplate == nullptr || jetpackTemplate == nullptr) return false;
    engine::GameObject* copy = engine::Instantiate(*playerTemplate, engine::Vec3(0, 0.05f, 0), engine::math::Identity());
    player = copy->GetComponentInChildren<game::ThirdPersonController>();
    if (player == nullptr) return false;
    engine::GameObject* h = engine::Instantiate(*heliTemplate, engine::Vec3(8, 0.65f, 0), engine::math::Identity());
    engine::GameObject* j = engine::Instantiate(*jetpackTemplate, engine::Vec3(-4, 0.05f, 0), engine::math::Identity());
    heli = h->GetComponent<game::HelicopterController>();
    jetpack = j->GetComponent<game::JetpackController>();
    heliZone = h->GetComponent<game::EnterExitChoper>();
    jetpackZone = j->GetComponent<game::EnterExitJectpack>();
    if (heli == nullptr || jetpack == nullptr || heliZone == nullptr || jetpackZone == nullptr) return false;
    heliZone->Player = &player->gameObject();
    heliZone->Zelmar = canvas;
    jetpackZone->Player = &player->gameObject();
    jetpackZone->Zelmar = canvas;
    runtime().RunSeconds(0.5f, kFrame);
    return true;
  }

  void Board(game::FlightController& craft, bool enter) {
    if (&craft == heli) {
      engine::GameObject* button = enter ? heliZone->ChoperEnterButton.Get() : heliZone->ChoperExitButton.Get();
      ASSERT_NE(button, nullptr);
      button->GetComponent<game::EnterChoperButton>()->Press();
    } else {
      engine::GameObject* button = enter ? jetpackZone->JetpackEnterButton.Get() : jetpackZone->JetpackExitButton.Get();
      ASSERT_NE(button, nullptr);
      button->GetComponent<game::EnterJetpackButton>()->Press();
    }
    Run(0.2f);
  }

  float Height(const game::FlightController& craft) const { return craft.transform().Position().y; }
  float Yaw(const game::FlightController& craft) const { return craft.transform().EulerAngles().y; }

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
  game::HelicopterController* heli = nullptr;
  game::JetpackController* jetpack = nullptr;
  game::EnterExitChoper* heliZone = nullptr;
  game::EnterExitJectpack* jetpackZone = nullptr;
};
