#pragma once
// A map as the player gets it: the game installed, first-run defaults written, the map
// loaded from its data file with the selected car spawned and the map's cover lifted.
// Buttons are pressed with a touch at their centre, as the window would.
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/GameSetup.h"
#include "shell/flow/LoadingScript.h"
#include "shell/save/FirstRunDefaults.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SceneLoadWait.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_Settings.h"

class CityRun : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  CityRun() {
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
    engine::Screen::SetResolution(1280, 720, false);
  }

  bool answerHint = true;  // false: the test answers the maps' hints itself

  // Loads `scene` and waits for the player's car and the cover to lift.
  bool Enter(const std::string& scene = "City_v2") {
    game::Dravik_Settings::Instance()->controllerType = game::Dravik_Settings::ControllerType::Keyboard;
    if (!runtime().Scenes().LoadScene(scene)) return false;
    return Arrive();
  }
  // From the start of the game through the garage to `scene`, so the map's buttons that
  // change maps find the loader.
  bool EnterFromStart(const std::string& scene) {
    game::Dravik_Settings::Instance()->controllerType = game::Dravik_Settings::ControllerType::Keyboard;
    if (!runtime().Scenes().LoadScene("Loading")) return false;
    if (!RunUntilSceneActive(runtime(), "Garage", kFrame)) return false;
    Run(2);
    auto* loader = engine::FindObjectOfType<game::LoadingScript>();
    if (loader == nullptr || !loader->LoadLevel(scene)) return false;
    if (!RunUntilSceneActive(runtime(), scene, kFrame)) return false;
    return Arrive();
  }
  // Waits for the player's car and for the map's cover to lift.
  bool Arrive() {
    for (int i = 0; i < 120 && Car() == nullptr; ++i) Run(kFrame);
    if (Car() == nullptr) return false;
    Run(2.5f);
    // The maps' one-time hints stand over everything until a player answers them.
    if (answerHint && Shown("ActivitiesUI/HintPanel")) Tap("ActivitiesUI/HintPanel/OkButton");
    if (answerHint && Shown("ParkUI/HelpBox")) Tap("ParkUI/HelpBox/OkButton");
    return true;
  }
  void Run(float seconds) { runtime().RunSeconds(seconds, kFrame); }

  static game::Dravik_CarControllerV3* Car() {
    auto* registry = game::Dravik_SceneManager::Find();
    return registry ? registry->activePlayerVehicle.Get() : nullptr;
  }
  // The object at "Root/Child/..." of the scene, active or not.
  static engine::GameObject* At(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (root == nullptr || slash == std::string::npos) return root;
    engine::Transform* found = root->transform().Find(path.substr(slash + 1));
    return found ? &found->gameObject() : nullptr;
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* o = At(path);
    return o != nullptr && o->ActiveInHierarchy();
  }
  // A tap on the button at `path`, and a frame for the click to land.
  void Tap(const std::string& path) {
    const auto corners = At(path)->GetComponent<engine::RectTransform>()->WorldCorners();
    const engine::Vec2 centre((corners[0] + corners[2]) * 0.5f);
    auto& input = runtime().GetSystem<engine::InputSystem>();

    input.Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 1, centre));
    Run(kFrame);
    input.Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 1, centre));
    Run(kFrame);
  }
  void Key(engine::KeyCode key, bool down) {
    runtime().GetSystem<engine::InputSystem>().Push(engine::InputEvent::Key(key, down));
  }
  // Puts the car at `at` heading `yaw` degrees, moving at `velocity`.
  static void Place(game::Dravik_CarControllerV3& car, const engine::Vec3& at, float yaw,
                    const engine::Vec3& velocity = engine::Vec3(0.f)) {
    car.transform().SetPositionAndRotation(at, engine::math::Euler(0, yaw, 0));
    car.Rigid()->SetVelocity(velocity);
    car.Rigid()->SetAngularVelocity(engine::Vec3(0.f));
  }
};
