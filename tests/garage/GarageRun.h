#pragma once
// Runs the game's real "Loading" and "Garage" scenes headless, as a player starts them,
// with a UI driver pressing the garage's buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "game/GameSetup.h"
#include "garage/selection/CarSelectionV3.h"
#include "shell/flow/SpawnCar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SceneLoadWait.h"

namespace game {

class GarageRun : public EngineTest {
 protected:
  GarageRun() { Install(); }

  // Sets the runtime of this run up for the game (again for a second run).
  static void Install() {
    GameSetup::Install(engine::Runtime::Current());
    engine::Runtime::Current().GetSystem<engine::PreferenceSystem>();
  }
  static engine::Runtime& rt() { return engine::Runtime::Current(); }
  static bool RunUntilScene(const std::string& name) {
    const bool arrived = RunUntilSceneActive(rt(), name);
    rt().RunFrames(2);
    return arrived && rt().Scenes().ActiveSceneName() == name;
  }
  // From the loader to the garage, as the game starts.
  static void OpenGarage() {
    ASSERT_TRUE(rt().Scenes().LoadScene("Loading"));
    ASSERT_TRUE(RunUntilScene("Garage"));
    ASSERT_NE(Selection(), nullptr);
  }
  // From the loader to the customisation page opened by the button `page` of its menu.
  static void OpenCustomizationPage(const std::string& page) {
    OpenGarage();
    ASSERT_TRUE(Tap("DownPanel/CustomizeVehicle"));
    Settle();
    ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/" + page));
  }
  static CarSelectionV3* Selection() { return engine::FindObjectOfType<CarSelectionV3>(); }
  static engine::GameObject* Ui(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("GarageUI");
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* object = Ui(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // Taps the garage element at `path` under GarageUI and lets a frame pass.
  static bool Tap(const std::string& path) {
    engine::UiTestDriver driver(rt());
    return driver.Tap("GarageUI/" + path);
  }
  // Starts City_v2 with the garage's start button and returns the car the map spawned for
  // the player a second later (null when the map or the car did not come).
  static engine::GameObject* StartCityCar() {
    if (!Tap("DownPanel/StartButton") || !RunUntilScene("City_v2")) return nullptr;
    rt().RunSeconds(1);
    auto* spawner = engine::FindObjectOfType<SpawnCar>();
    return spawner ? spawner->SpawnedCar() : nullptr;
  }
  // Lets the garage camera finish its glide.
  static void Settle(float seconds = 2.5f) { rt().RunSeconds(seconds); }
};

}  // namespace game
