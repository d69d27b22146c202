#pragma once
// A motorbike and a bicycle from the game's templates, parked on a wide flat ground with
// the on-foot character beside them and the character UI canvas whose flags the boarding
// sets; ridden by the keys, the way a player rides.
#include <gtest/gtest.h>

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/assets/Templates.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "game/GameSetup.h"
#include "shell/save/FirstRunDefaults.h"
#include "tests/support/EngineTest.h"
#include "vehicles/bike/BikeControl.h"
#include "vehicles/boarding/EnterExitMotorbike.h"
#include "vehicles/boarding/EnterMotobikeButton.h"

class BikeFixture : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  BikeFixture() {
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
    engine::Screen::SetResolution(1280, 720, false);
  }

  // The ground, the character, the canvas and both bikes; false when a template is missing.
  bool Build() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {16000, 1, 16000};
    auto* canvasObject = engine::GameObject::Create("EnterExit");
    canvas = canvasObject->AddComponent<game::Zelmar_EnterExitCharacterUICanvas>();
    engine::GameObject* playerTemplate = engine::Templates::Load("Characters/ThirdPersonPlayer");
    engine::GameObject* motorbikeTemplate = engine::Templates::Load("Vehicles/Motorbike");
    engine::GameObject* bicycleTemplate = engine::Templates::Load("Vehicles/Bicycle");
    if (playerTemplate == nullptr || motorbikeTemplate == nullptr || bicycleTemplate == nullptr) return false;
    engine::GameObject* copy = engine::Instantiate(*playerTemplate, engine::Vec3(0, 0.05f, 0), engine::math::Identity());
    player = copy->GetComponentInChildren<game::ThirdPersonController>();
    if (player == nullptr) return false;
    abilities = player->GetComponent<game::PlayerAbillitys>();
    if (abilities != nullptr) abilities->ZelmarManager = canvas;
    motorbike = Park(*motorbikeTemplate, {2, 0.7f, 0});
    bicycle = Park(*bicycleTemplate, {-2, 0.7f, 0});
    runtime().RunSeconds(0.5f, kFrame);
    return motorbike != nullptr && bicycle != nullptr;
  }

  game::BikeControl* Park(const engine::GameObject& prototype, engine::Vec3 at) {
    engine::GameObject* bike = engine::Instantiate(prototype, at, engine::math::Identity());
    auto* zone = bike->GetComponent<game::EnterExitMotorbike>();
    if (zone == nullptr) return nullptr;
    zone->Player = &player->gameObject();
    zone->Zelmar = canvas;
    if (auto* enter = zone->MotorbikeEnterButton ? zone->MotorbikeEnterButton->GetComponent<game::EnterMotobikeButton>() : nullptr)
      enter->_bikeAnimation = player->GetComponent<game::BikeAnimation>();
    return bike->GetComponent<game::BikeControl>();
  }

  static game::EnterMotobikeButton* Button(game::BikeControl& bike, bool enter) {
    auto* zone = bike.GetComponent<game::EnterExitMotorbike>();
    engine::GameObject* button = enter ? zone->MotorbikeEnterButton.Get() : zone->MotorbikeExitButton.Get();
    return button ? button->GetComponent<game::EnterMotobikeButton>() : nullptr;
  }
  // Gets on as the player does: the enter button of the bike.
  void GetOn(game::BikeControl& bike) {
    game::EnterMotobikeButton* enter = Button(bike, true);
    ASSERT_NE(enter, nullptr);
    enter->Controller = bike.GetComponent<game::EnterExitMotorbike>();
    enter->Press();
    Run(0.2f);
  }
  void GetOff(game::BikeControl& bike) {
    game::EnterMotobikeButton* exit = Button(bike, false);
    ASSERT_NE(exit, nullptr);
    exit->Press();
    Run(0.2f);
  }
  bool Riding(const game::BikeControl& bike) const {
    return canvas->EnteredMotobike && bike.Enabled() && player->transform().IsChildOf(bike.transform()) &&
           !player->Enabled();
  }

  void Run(float seconds) { runtime().RunSeconds(seconds, kFrame); }
  void Key(engine::KeyCode key, bool down) { input().Push(engine::InputEvent::Key(key, down)); }
  engine::InputSystem& input() { return runtime().GetSystem<engine::InputSystem>(); }
  // Runs until `done` holds or `seconds` pass; true when it held.
  template <class F>
  bool RunUntil(float seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      runtime().RunFrames(1, kFrame);
    }
    return done();
  }
  static float Upright(const game::BikeControl& bike) { return bike.transform().Up().y; }

  game::Zelmar_EnterExitCharacterUICanvas* canvas = nullptr;
  game::ThirdPersonController* player = nullptr;
  game::PlayerAbillitys* abilities = nullptr;
  game::BikeControl* motorbike = nullptr;
  game::BikeControl* bicycle = nullptr;
};
