#pragma once
// The game as it starts: "Loading" from its data file opens the "Garage", whose settings
// screen and music player come from their generated templates. A UI driver presses what a
// player presses.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "game/GameSetup.h"
#include "tests/shell/ShellTest.h"

namespace game {

class GarageTest : public ShellTest {
 protected:
  static constexpr const char* kWindow = "GarageSettings/Screen/Window";

  GarageTest() : ui(runtime()) {
    engine::Screen::SetResolution(1280, 720, false);
    GameSetup::Install(runtime());
  }

  void OpenGarage() {
    StartIn("Garage");
    toasts.clear();
  }
  void OpenSettings() { ASSERT_TRUE(ui.Tap("GarageSettings/SettingsButton")); }
  // The object at `path` below the settings window, shown or not; ".." is the screen.
  static engine::GameObject* InWindow(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("GarageSettings");
    if (root == nullptr) return nullptr;
    engine::Transform* found = root->transform().Find(path == ".." ? "Screen" : "Screen/Window/" + path);
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  static engine::Color ColourOf(const std::string& path) {
    engine::GameObject* object = InWindow(path);
    return object != nullptr ? object->GetComponent<engine::Image>()->color : engine::Color{};
  }
  bool Press(const std::string& path) { return ui.Tap(std::string(kWindow) + "/" + path); }

  engine::UiTestDriver ui;
};

}  // namespace game
