#pragma once
// Small scenes of the game's flow built in code: "Loading" with the loader, its panel,
// bar and music; "Garage" with GoToCity and the developer mode; "City_v2" with the pause
// menu, the cover, tagged objects and a car spawner. Toasts are recorded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "shell/flow/FirstInitCity.h"
#include "shell/flow/GoToCity.h"
#include "shell/flow/LoadingScript.h"
#include "shell/devmode/SActiveDeveloperMode.h"
#include "shell/devmode/SDeveloperMode.h"
#include "shell/flow/SpawnCar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SceneLoadWait.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

class ShellTest : public EngineTest {
 protected:
  ShellTest() {
    engine::DeviceBridge::Active().SetToastListener([this](const engine::Toast& t) { toasts.push_back(t.text); });
    Dravik_Settings::SetInstance(std::make_shared<Dravik_Settings>());
  }

  // The running engine: the fixture's, or one a test starts for a later run of the game.
  static engine::Runtime& rt() { return engine::Runtime::Current(); }
  static engine::PreferenceStore& store() { return rt().GetSystem<engine::PreferenceSystem>().Store(); }
  static std::string ActiveScene() { return rt().Scenes().ActiveSceneName(); }
  template <class T>
  static T* Find() {
    return engine::FindObjectOfType<T>(true);
  }
  static engine::GameObject* Object(engine::Scene& scene, const std::string& name,
                                    engine::GameObject* parent = nullptr) {
    return scene.CreateObject(name, parent);
  }

  // "Loading": the loader on a root that also holds the panel (hidden) and the bar.
  void AddLoadingScene() {
    rt().Scenes().RegisterScene("Loading", [](engine::Scene& s) {
      engine::GameObject* root = Object(s, "Loader");
      auto* loader = root->AddComponent<LoadingScript>();
      engine::GameObject* panel = Object(s, "LoadingPanel", root);
      panel->SetActive(false);
      loader->LoadingPanel = panel;
      loader->loadingBar = Object(s, "Bar", panel)->AddComponent<engine::Slider>();
      loader->Audio = Object(s, "Music", root)->AddComponent<engine::AudioSource>();
      loader->VersionCode = Object(s, "Version", root)->AddComponent<engine::Text>();
    });
  }

  // "Garage": GoToCity with its UI root, and the developer mode with its hold element.
  // `onStart` runs when the garage's first object starts.
  void AddGarage(std::function<void()> onStart = {}) {
    rt().Scenes().RegisterScene("Garage", [this, onStart](engine::Scene& s) {
      engine::GameObject* ui = Object(s, "GarageUI");
      auto* city = Object(s, "GoToCity")->AddComponent<GoToCity>();
      city->GarageUI = ui;
      auto* dev = Object(s, "DeveloperMode", ui)->AddComponent<SDeveloperMode>();
      dev->DebugGamePanel = DevPanelTemplate();
      dev->Fieldd = Object(s, "MapName", ui)->AddComponent<engine::InputField>();
      Object(s, "Hold", ui)->AddComponent<SActiveDeveloperMode>()->DevMode = dev;
      if (onStart) Object(s, "Probe")->AddComponent<StartProbe>()->onStart = onStart;
    });
  }

  engine::GameObject* DevPanelTemplate() {
    if (!devPanel_) devPanel_ = rt().TemplateStore().CreateObject("DebugPanel");
    return devPanel_;
  }
  engine::GameObject* CarTemplate(int index) {
    while (static_cast<int>(cars_.size()) <= index) {
      cars_.push_back(rt().TemplateStore().CreateObject("Car" + std::to_string(cars_.size())));
    }
    return cars_[static_cast<size_t>(index)];
  }

  // Starts the run in "Loading" and steps until `scene` is active (at most 5 s).
  void StartIn(const std::string& scene) {
    ASSERT_TRUE(rt().Scenes().LoadScene("Loading"));
    RunUntilScene(scene);
  }
  // The usual start: the loader and an empty garage, with the start's toasts cleared.
  void StartInGarage() {
    AddLoadingScene();
    AddGarage();
    StartIn("Garage");
    toasts.clear();
  }
  // A reload of the active scene counts once the loader is done with it.
  void RunUntilScene(const std::string& scene) {
    ASSERT_TRUE(RunUntilSceneActive(rt(), scene)) << scene;
    for (int frame = 0; frame < kSceneLoadFrames && loader()->IsLoading(); ++frame) rt().RunFrames(1);
    ASSERT_EQ(ActiveScene(), scene);
  }
  LoadingScript* loader() { return Find<LoadingScript>(); }

  std::vector<std::string> toasts;

 private:
  // Calls onStart from its Start.
  class StartProbe final : public engine::Component {
    ENGINE_COMPONENT(StartProbe)

   public:
    std::function<void()> onStart;

   protected:
    void Start() override { onStart(); }
  };

  engine::GameObject* devPanel_ = nullptr;
  std::vector<engine::GameObject*> cars_;
};

}  // namespace game
