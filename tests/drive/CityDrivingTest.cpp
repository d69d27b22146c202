// The game as a player gets it: City_v2 from its data file, the selected car spawned at
// the map's spawn point, driven 20 s with the HUD's pedal and steering buttons and 20 s
// with the keyboard, the chase camera behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>

#include "engine/assets/Templates.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "shell/save/FirstRunDefaults.h"
#include "game/GameSetup.h"
#include "tests/support/EngineTest.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/hud/Dravik_MobileButtons.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace {

using engine::Vec3;
namespace math = engine::math;

class CityDrivingTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  CityDrivingTest() {
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
    engine::Screen::SetResolution(1920, 1080, false);
  }

  // The map with its player car, and the HUD and camera rig the map places (made from
  // their templates, as the map is loaded, when the map has none).
  bool Enter(game::Dravik_Settings::ControllerType controls) {
    game::Dravik_Settings::Instance()->controllerType = controls;
    const auto placed = runtime().Scenes().sceneLoaded.Subscribe([](engine::Scene&) {
      if (engine::FindObjectOfType<game::Dravik_Camera>() == nullptr) {
        engine::Instantiate(*engine::Templates::Load("Dravik/DravikMainCamera"));
      }
      if (engine::FindObjectOfType<game::Dravik_MobileButtons>(true) == nullptr) {
        engine::Instantiate(*engine::Templates::Load("Dravik/DravikCanvas"));
      }
    });
    const bool loading = runtime().Scenes().LoadScene("City_v2");
    for (int i = 0; loading && i < 120 && Registry()->activePlayerVehicle == nullptr; ++i) runtime().RunFrames(1, kFrame);
    runtime().Scenes().sceneLoaded.Unsubscribe(placed);
    car = Registry()->activePlayerVehicle.Get();
    if (car == nullptr) return false;
    runtime().RunSeconds(2.5f, kFrame);  // the map's cover lifts after 2 s
    rig = Registry()->activePlayerCamera.Get();
    return rig != nullptr && rig->playerCar() == car;
  }
  static game::Dravik_SceneManager* Registry() { return game::Dravik_SceneManager::Instance(); }

  engine::Vec2 Centre(const std::string& path) {
    auto* hud = engine::FindObjectOfType<game::Dravik_MobileButtons>(true);
    const auto corners = hud->transform().Find(path)->gameObject().GetComponent<engine::RectTransform>()->WorldCorners();
    return engine::Vec2((corners[0] + corners[2]) * 0.5f);
  }
  void Touch(engine::InputEventType type, std::int64_t finger, const std::string& path) {
    runtime().GetSystem<engine::InputSystem>().Push(engine::InputEvent::Touch(type, finger, Centre(path)));
  }
  void Key(engine::KeyCode key, bool down) {
    runtime().GetSystem<engine::InputSystem>().Push(engine::InputEvent::Key(key, down));
  }

  struct Drive {
    float topSpeed = 0, turned = 0, nearest = 1e9f, farthest = 0;
  };
  // 20 s with the gas held: two short taps of `first` at 2 s, two of `second` at 3 s to come
  // back into the lane. `turned` is the largest heading change on the way.
  Drive Twenty(const std::function<void(bool)>& gas, const std::function<void(bool)>& first,
               const std::function<void(bool)>& second) {
    Drive d;
    gas(true);
    const float start = car->transform().EulerAngles().y;
    float heading = start;
    for (int frame = 0; frame < 60 * 20; ++frame) {
      for (int tap : {120, 150}) {
        if (frame == tap) first(true);
        if (frame == tap + 6) first(false);
        if (frame == tap + 60) second(true);
        if (frame == tap + 66) second(false);
      }
      runtime().RunFrames(1, kFrame);
      const float now = car->transform().EulerAngles().y;
      const float change = math::DeltaAngle(start, now);
      if (std::fabs(change) > std::fabs(d.turned)) d.turned = change;
      const float rate = std::fabs(math::DeltaAngle(heading, now)) / kFrame;
      heading = now;
      d.topSpeed = std::max(d.topSpeed, car->speed);
      // The view eases round after the car: only while it turns slower than 30 degrees a
      // second (not in the spin of a crash) does "behind" have to hold.
      if (frame < 60 || rate > 30.f) continue;
      const float behind = -math::Dot(rig->transform().Position() - car->transform().Position(), car->transform().Forward());
      d.nearest = std::min(d.nearest, behind);
      d.farthest = std::max(d.farthest, behind);
    }
    gas(false);
    return d;
  }

  game::Dravik_CarControllerV3* car = nullptr;
  game::Dravik_Camera* rig = nullptr;
};

TEST_F(CityDrivingTest, OnScreenButtonsThenKeyboardDriveTheCityCar) {
  ASSERT_TRUE(Enter(game::Dravik_Settings::ControllerType::Mobile));
  const Vec3 start = car->transform().Position();
  const auto press = [this](std::int64_t finger, const char* control) {
    return [this, finger, control](bool down) {
      Touch(down ? engine::InputEventType::TouchDown : engine::InputEventType::TouchUp, finger, control);
    };
  };
  const Drive touch = Twenty(press(0, "Gas"), press(1, "Right"), press(1, "Left"));
  std::cout << "touch: top " << touch.topSpeed << " km/h, turned " << touch.turned << " deg, camera " << touch.nearest
            << ".." << touch.farthest << " m behind, " << math::Distance(start, car->transform().Position())
            << " m from the start\n";
  EXPECT_GT(touch.topSpeed, 40.f);
  EXPECT_GT(touch.turned, 3.f);  // to the right first
  EXPECT_GT(touch.nearest, 1.f);  // walls may pull the view in
  EXPECT_LT(touch.farthest, 6.5f);

  ASSERT_TRUE(Enter(game::Dravik_Settings::ControllerType::Keyboard));
  const auto hold = [this](engine::KeyCode key) { return [this, key](bool down) { Key(key, down); }; };
  const Drive keys = Twenty(hold(engine::KeyCode::W), hold(engine::KeyCode::D), hold(engine::KeyCode::A));
  std::cout << "keyboard: top " << keys.topSpeed << " km/h, turned " << keys.turned << " deg, camera " << keys.nearest
            << ".." << keys.farthest << " m behind\n";
  EXPECT_GT(keys.topSpeed, 40.f);
  EXPECT_GT(keys.turned, 3.f);  // to the right first
  EXPECT_GT(keys.nearest, 1.f);
  EXPECT_LT(keys.farthest, 6.5f);
}

}  // namespace
